/*
 * Runs the effect with a real render thread against the simulated desktop and hook, and checks
 * through composed screens that ripples change only the chosen region. The fixture keeps the
 * screen as composed before the start and compares later compositions with it pixel by pixel,
 * inside and outside the region. The tests cover mouse and automatic drops, a wallpaper change
 * during a run, stopping with and without a repaint, restarting with unchanged settings, and a
 * render step that throws, whose single report must not disturb a run started after it.
 */
#include "EffectFixture.h"
#include "hook/sim/HookSim.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace orvo::effect::test {

namespace {

const Rect kRegion{200, 200, 456, 392};

class RenderThreadTest : public EffectTest {
protected:
    // The reference screen is taken before any effect runs; a test that changes the wallpaper must
    // take it again.
    RenderThreadTest() { original = sim.composeScreen(); }

    void startWith(bool mouse, bool automatic) {
        EffectSettings s = autoWaveSettingsFor(kRegion);
        s.MouseLeft = s.MouseMove = mouse;
        s.MouseLeftPosition = 100;
        s.MouseMovePosition = 20;
        s.AutoRipple = automatic;
        ApplyEffectSettings(effect, s);
        StartEffect(effect);
    }

    bool regionChanged() {
        const std::vector<uint32_t> seen = sim.composeScreen();
        for (int y = kRegion.top; y < kRegion.bottom; ++y)
            for (int x = kRegion.left; x < kRegion.right; ++x) {
                // Composed screens are row-major with one uint32_t per pixel and screenWidth
                // pixels to a row.
                const size_t i = static_cast<size_t>(y) * sim.screenWidth() + x;
                if (seen[i] != original[i]) return true;
            }
        return false;
    }
    bool outsideUnchanged() {
        const std::vector<uint32_t> seen = sim.composeScreen();
        for (int y = 0; y < sim.screenHeight(); ++y)
            for (int x = 0; x < sim.screenWidth(); ++x) {
                // Region pixels are skipped, so only pixels outside the region must match the
                // reference.
                if (kRegion.contains({x, y})) continue;
                const size_t i = static_cast<size_t>(y) * sim.screenWidth() + x;
                if (seen[i] != original[i]) return false;
            }
        return true;
    }
    bool wavesAtRest() {
        // Only the current wave buffer is read; every cell at zero means no ripple is left.
        const int16_t* w = effect.Render.Water.buffers().waveCurrent;
        return std::all_of(w, w + effect.Render.Water.cellCount(), [](int16_t v) { return v == 0; });
    }

    std::vector<uint32_t> original;
};

} // namespace

TEST_F(RenderThreadTest, AClickRipplesTheRegionOnTheDesktopAndNothingElse) {
    startWith(true, false);
    ASSERT_TRUE(effect.RenderThread.joinable());
    ASSERT_TRUE(hooksim::installed());
    EXPECT_EQ(hooksim::target(), host.window);

    // The click lands at the centre of the region: (200 + 456) / 2 = 328 and (200 + 392) / 2 =
    // 296.
    hooksim::injectLeft(328, 296);
    // Lets it run a few hundred milliseconds, with a drop now and then.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    ASSERT_TRUE(pumpUntil([&] {
        // Moves sweep x from 260 to 359 as painted frames go up, always inside the region, so move
        // drops keep arriving during the wait.
        hooksim::injectMove(260 + host.framesPainted % 100, 300);
        // The wait ends only once all three hold: 300 ms have passed, at least 20 frames are
        // painted, and the region shows a change.
        return std::chrono::steady_clock::now() >= until && host.framesPainted >= 20 && regionChanged();
    }));
    EXPECT_TRUE(outsideUnchanged());

    // A new wallpaper while running: the snapshot is handed over between steps.
    std::fill(sim.wallpaper().begin(), sim.wallpaper().end(), 0x204060);
    // The reference is taken again with the new wallpaper, so the checks outside the region now
    // compare against it.
    original = sim.composeScreen();
    sim.registryWrite(kDesktopKey, "Wallpaper", "C:\\Windows\\new.bmp");
    OpenDesktopKey(effect);
    sim.registryWrite(kDesktopKey, "Wallpaper", "C:\\Windows\\newer.bmp");
    WallpaperCheck(effect, false, false, {});
    hooksim::injectLeft(300, 250);
    const int frames = host.framesPainted;
    // Twenty more frames are painted after the wallpaper change before the outside of the region
    // is checked again.
    ASSERT_TRUE(pumpUntil([&] { return host.framesPainted >= frames + 20; }));
    EXPECT_TRUE(outsideUnchanged());

    StopEffect(effect, true);
    // A stop with repaint joins the thread and removes the hook.
    EXPECT_FALSE(effect.RenderThread.joinable());
    EXPECT_FALSE(hooksim::installed());
    pump(); // frame messages still queued paint nothing now
}

TEST_F(RenderThreadTest, TheAutomaticRippleRunsWithoutTheHook) {
    startWith(false, true);
    ASSERT_TRUE(effect.RenderThread.joinable());
    // With mouse drops off no hook is installed, yet the automatic ripple still paints frames.
    EXPECT_FALSE(hooksim::installed());
    ASSERT_TRUE(pumpUntil([&] { return host.framesPainted >= 10 && regionChanged(); }));
    EXPECT_TRUE(outsideUnchanged());
    StopEffect(effect, false);
    EXPECT_FALSE(effect.RenderThread.joinable());
    EXPECT_NE(effect.Render.AutoPhase, 0); // the render thread's own, read once it ended
}

TEST_F(RenderThreadTest, StopWithRepaintInvalidatesTheWholeScreen) {
    startWith(true, true);
    ASSERT_TRUE(effect.RenderThread.joinable());
    const int invalidations = sim.screenInvalidations();
    StopEffect(effect, true);
    // Stopping with repaint invalidates the whole screen exactly once and clears both steps of the
    // plan; the second stop below must leave the count where it is.
    EXPECT_EQ(sim.screenInvalidations(), invalidations + 1);
    EXPECT_EQ(effect.Plan.WaveStep, nullptr);
    EXPECT_EQ(effect.Plan.RenderStep, nullptr);
    StopEffect(effect, true); // nothing left to stop
    EXPECT_EQ(sim.screenInvalidations(), invalidations + 1);
}

TEST_F(RenderThreadTest, RunWithUnchangedSettingsRestartsFromRestWithoutRecapturing) {
    startWith(true, false);
    hooksim::injectLeft(328, 296);
    ASSERT_TRUE(pumpUntil([&] { return host.framesPainted >= 4; }));
    // geometryUpdates counts the captures, and a restart with the same settings must not add one.
    const int captures = host.geometryUpdates;

    // The Run button: stop without repaint, apply, start.
    StopEffect(effect, false);
    // Stopping leaves the water at rest, so the restart begins from still water.
    EXPECT_TRUE(wavesAtRest());
    EXPECT_FALSE(hooksim::installed());
    startWith(true, false);
    EXPECT_EQ(host.geometryUpdates, captures);
    EXPECT_TRUE(effect.RenderThread.joinable());
    EXPECT_TRUE(hooksim::installed());
    StopEffect(effect, false);
}

namespace {
// Takes the place of the render step, so that the first render throws on the render thread.
void failingRender(RenderThreadContext&) {
    throw std::runtime_error("no memory for the frame");
}
} // namespace

TEST_F(RenderThreadTest, AStepThatThrowsStopsTheEffectAndReportsOnce) {
    startWith(true, true);
    ASSERT_TRUE(pumpUntil([&] { return host.framesPainted >= 2; }));
    StopEffect(effect, false);
    EffectSettings s = settingsFor(kRegion);
    s.MouseLeft = s.AutoRipple = true;
    ApplyEffectSettings(effect, s);
    // The render step is replaced after ApplyEffectSettings, which sets the plan's steps, so
    // StartEffect runs the throwing one.
    effect.Plan.RenderStep = failingRender;
    const int invalidations = sim.screenInvalidations();
    StartEffect(effect);

    // The report reaches host.reports only through the message pump on this thread.
    ASSERT_TRUE(pumpUntil([&] { return !host.reports.empty(); }));
    // The report is a fixed prefix followed by the exception's message.
    EXPECT_EQ(host.reports, std::vector<std::string>{"The effect stopped: no memory for the frame"});
    EXPECT_FALSE(effect.RenderThread.joinable()) << "ended by the main thread";
    EXPECT_FALSE(effect.Shared.Running);
    EXPECT_FALSE(hooksim::installed());
    EXPECT_TRUE(wavesAtRest());
    EXPECT_EQ(sim.screenInvalidations(), invalidations + 1) << "the real desktop shows again";
    // A further pump must not deliver a second report.
    pump();
    EXPECT_EQ(host.reports.size(), 1u);

    // A fresh start after the failure runs normally and adds no report.
    startWith(true, true);
    ASSERT_TRUE(effect.RenderThread.joinable());
    const int frames = host.framesPainted;
    ASSERT_TRUE(pumpUntil([&] { return host.framesPainted >= frames + 4; }));
    EXPECT_EQ(host.reports.size(), 1u);
}

// A failure whose message arrives after the effect was started again leaves the new run alone.
TEST_F(RenderThreadTest, AFailureReportedAfterARestartLeavesTheNewRunGoing) {
    startWith(false, true);
    StopEffect(effect, false);
    EffectSettings s = settingsFor(kRegion);
    s.AutoRipple = true;
    ApplyEffectSettings(effect, s);
    effect.Plan.RenderStep = failingRender;
    StartEffect(effect);
    // The loop sleeps without pumping, so the failure's message stays queued while Running turns
    // false; the 20 seconds only bound the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (effect.Shared.Running && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(effect.Shared.Running);
    // The Run button before the message is handled: stop, apply, start.
    StopEffect(effect, false);
    startWith(false, true);
    // Pumping now delivers the old failure's message, and the new run must keep its thread, its
    // Running flag and its frames.
    ASSERT_TRUE(pumpUntil([&] { return !host.reports.empty(); }));
    EXPECT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(effect.RenderThread.joinable());
    EXPECT_TRUE(effect.Shared.Running);
    const int frames = host.framesPainted;
    ASSERT_TRUE(pumpUntil([&] { return host.framesPainted >= frames + 4; }));
}

} // namespace orvo::effect::test
