/*
 * Checks that a running effect holds its water while nobody can see the region and goes on once
 * someone can. Each entry of kUnseen pairs an action that hides the region with one that shows it
 * again: covering windows followed by CheckWaterSeen, a session locked or disconnected, and the
 * display switched off. While held, the render thread finishes the cycle under way, then makes no
 * frame and paints no row, and clicks post no drop. Further tests show what covers nothing, namely
 * cloaked windows, a desktop manager's window and the shell's rearranged windows, and that two
 * reasons must both end before the hold lifts.
 */
#include "EffectFixture.h"

#include "platform/Messages.h"

#include <chrono>
#include <functional>
#include <thread>

namespace orvo::effect::test {

namespace {

const Rect kRegion{104, 400, 904, 700};

struct Unseen {
    const char* name;
    std::function<void(sim::SimPort&, EffectContext&)> hide, show;
};

// Shared by a case's hide and show, so the show action can move or minimise the window its hide
// added.
WindowHandle coveringWindow = 0;

const Unseen kUnseen[] = {
    {"a window maximised over the region",
     [](sim::SimPort& sim, EffectContext& c) {
         // The bounds reach down to y 738, past the region's bottom at 700, so the whole region is
         // covered.
         coveringWindow = sim.addForeignWindow("Notepad", "big", {0, 0, 1024, 738});
         CheckWaterSeen(c);
     },
     [](sim::SimPort& sim, EffectContext& c) {
         // Shrunk to 500 by 300 it no longer reaches the region's top at 400.
         sim.window(coveringWindow)->bounds = {0, 0, 500, 300};
         CheckWaterSeen(c);
     }},
    {"two windows side by side over the region",
     [](sim::SimPort& sim, EffectContext& c) {
         // The left window covers x 0 to 520 and the right x 500 to 1024; they overlap and both
         // reach below 700 from above 400, so together they cover the region.
         coveringWindow = sim.addForeignWindow("Notepad", "left", {0, 350, 520, 768});
         sim.addForeignWindow("Notepad", "right", {500, 380, 1024, 768});
         CheckWaterSeen(c);
     },
     [](sim::SimPort& sim, EffectContext& c) {
         // Minimising the left window leaves x 104 to 500 of the region bare.
         sim.window(coveringWindow)->minimized = true;
         CheckWaterSeen(c);
     }},
    {"a full-screen program in front",
     [](sim::SimPort& sim, EffectContext& c) {
         sim.setFullScreenProgram(true);
         CheckWaterSeen(c);
     },
     [](sim::SimPort& sim, EffectContext& c) {
         sim.setFullScreenProgram(false);
         CheckWaterSeen(c);
     }},
    {"the session locked", [](sim::SimPort&, EffectContext& c) { SessionChanged(c, msg::SessionLock); },
     [](sim::SimPort&, EffectContext& c) { SessionChanged(c, msg::SessionUnlock); }},
    {"the session disconnected",
     [](sim::SimPort&, EffectContext& c) { SessionChanged(c, msg::SessionRemoteDisconnect); },
     [](sim::SimPort&, EffectContext& c) { SessionChanged(c, msg::SessionRemoteConnect); }},
    {"the display off", [](sim::SimPort&, EffectContext& c) { DisplayPowerChanged(c, msg::DisplayOff); },
     [](sim::SimPort&, EffectContext& c) { DisplayPowerChanged(c, msg::DisplayOn); }},
};

class UnseenTest : public EffectTest {
protected:
    void start() {
        EffectSettings s = autoWaveSettingsFor(kRegion);
        s.MouseLeft = true;
        s.MouseLeftPosition = 100;
        ApplyEffectSettings(effect, s);
        StartEffect(effect);
    }
    bool framesGoOn() {
        // Waits for three frames more than are painted now.
        const int until = host.framesPainted + 3;
        return pumpUntil([&] { return host.framesPainted >= until; });
    }
    // The render thread does nothing for a while: no frame is made, none is painted.
    bool idleFor(std::chrono::milliseconds span) {
        // Pumps first, so frame messages already queued are painted before the counters are read.
        pump();
        const uint64_t made = effect.Shared.Frame.generation();
        const long painted = sim.paintedRows();
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Idle means that neither the frame generation nor the count of painted rows moved during
        // the span.
        return effect.Shared.Frame.generation() == made && sim.paintedRows() == painted;
    }
};

} // namespace

TEST_F(UnseenTest, EachWayOfBeingUnseenHoldsTheWaterAndItsEndLetsItGoOn) {
    for (const Unseen& u : kUnseen) {
        SCOPED_TRACE(u.name);
        start();
        ASSERT_TRUE(framesGoOn());
        u.hide(sim, effect);
        // held is set as soon as hide runs; waiting turns true only once the render thread reaches
        // the pause.
        EXPECT_TRUE(effect.Shared.Pause.held());
        // The cycle under way ends; then nothing more is made.
        ASSERT_TRUE(pumpUntil([&] { return effect.Shared.Pause.waiting(); }));
        EXPECT_TRUE(idleFor(std::chrono::milliseconds(150)));
        // A click nobody sees raises nothing, then or later.
        LeftButtonDrop(effect, 300, 500);
        // The click is dropped while held, so nothing is left pending for after the show.
        EXPECT_FALSE(effect.Shared.Drop.DropPending());
        u.show(sim, effect);
        EXPECT_FALSE(effect.Shared.Pause.held());
        EXPECT_TRUE(framesGoOn());
        StopEffect(effect, true);
        // Windows added by a case are removed by title, so the next case starts with the region in
        // view.
        for (WindowHandle w : sim.topLevelWindows())
            if (sim.windowTitle(w) == "big" || sim.windowTitle(w) == "left" || sim.windowTitle(w) == "right")
                sim.destroyWindow(w);
    }
}

TEST_F(UnseenTest, WindowsTheSystemKeepsOffTheScreenCoverNothing) {
    start();
    ASSERT_TRUE(framesGoOn());
    const WindowHandle other = sim.addForeignWindow("Notepad", "another desktop's", {0, 0, 1024, 768});
    // The cloaked window spans the whole screen, yet the water must go on.
    sim.window(other)->cloaked = true;
    CheckWaterSeen(effect);
    EXPECT_FALSE(effect.Shared.Pause.held());
    EXPECT_TRUE(framesGoOn());
}

TEST_F(UnseenTest, ADesktopManagersWindowCoversNothing) {
    sim.addDesktopManager(); // shown, over the whole screen, under every other window
    start();
    ASSERT_TRUE(framesGoOn());
    CheckWaterSeen(effect);
    EXPECT_FALSE(effect.Shared.Pause.held());
    EXPECT_TRUE(framesGoOn());
}

TEST_F(UnseenTest, TwoReasonsHoldUntilBothAreGone) {
    start();
    ASSERT_TRUE(framesGoOn());
    SessionChanged(effect, msg::SessionLock);
    DisplayPowerChanged(effect, msg::DisplayOff);
    SessionChanged(effect, msg::SessionUnlock);
    EXPECT_TRUE(effect.Shared.Pause.held());
    // DisplayDimmed ends the display-off reason, and with the lock already gone the hold lifts.
    DisplayPowerChanged(effect, msg::DisplayDimmed);
    EXPECT_FALSE(effect.Shared.Pause.held());
    EXPECT_TRUE(framesGoOn());
}

TEST_F(UnseenTest, AStopWhileHeldEndsTheThread) {
    start();
    ASSERT_TRUE(framesGoOn());
    DisplayPowerChanged(effect, msg::DisplayOff);
    // Stopping must end the thread even while it waits in the pause.
    StopEffect(effect, true);
    EXPECT_FALSE(effect.RenderThread.joinable());
}

TEST_F(UnseenTest, TheShellsOwnWindowsCoverNothingEvenWhenItRearrangesThemWhileHeld) {
    start();
    ASSERT_TRUE(framesGoOn());
    DisplayPowerChanged(effect, msg::DisplayOff);
    // Another program asks for the layer behind the icons: the shell's new full-screen windows lie under
    // the water, not over it.
    sim.switchShellLayout(sim::ShellLayout::Worker);
    // With the display still off, the check must not count the shell's new windows as covering, so
    // DisplayOn alone lifts the hold.
    CheckWaterSeen(effect);
    DisplayPowerChanged(effect, msg::DisplayOn);
    EXPECT_FALSE(effect.Shared.Pause.held());
    EXPECT_TRUE(framesGoOn());
}

} // namespace orvo::effect::test
