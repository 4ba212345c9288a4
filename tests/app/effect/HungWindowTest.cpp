/*
 * Checks that desktop capture copes with programs that stop serving their message queues. The
 * simulator counts any wait on a stopped window, and the tests expect none. A window stopped in
 * the default way is left untouched, while one stopped with false receives hide and show requests
 * that stay queued until it resumes. Each case ends by resuming the window and checking that every
 * window the capture hid is visible again.
 */
#include "EffectFixture.h"

#include <stdexcept>
#include <string>

namespace orvo::effect::test {

namespace {

// Other programs that stop serving their queues while the desktop is captured: nothing may wait for them,
// and every window hidden comes back.
class HungWindowTest : public EffectTest {
protected:
    // Under the first program's window only; the second one's is off to the right.
    void captureRegion(bool reflectIcons) {
        // The Screen page follows the settings' icon flag.
        host.page.IconChecked = reflectIcons;
        // For this region, snapshot pixel 10,10 is screen 110,130, under the first program's
        // window.
        EffectSettings s = settingsFor({100, 120, 356, 312});
        s.ReflectIcons = reflectIcons;
        ApplyEffectSettings(effect, s);
        ASSERT_TRUE(effect.Plan.Prepared);
    }

    // Tests pass 0 to check all four windows.
    void expectEveryOtherWindowShown(WindowHandle except) {
        for (WindowHandle w : {others[0], others[1], shell.desktop, host.window})
            if (w != except) {
                EXPECT_TRUE(sim.isWindowVisible(w)) << w;
            }
        EXPECT_TRUE(effect.Desktop.HiddenWindows.empty());
    }

    // Show requests sent to the window that it has not yet handled.
    std::vector<ShowMode> pendingShows(WindowHandle w) { return sim.window(w)->pendingShows; }
};

} // namespace

TEST_F(HungWindowTest, AHungProgramsWindowStaysWhereItIsAndTheCaptureGoesOn) {
    const struct {
        std::string what;
        WindowHandle hung;
        bool reflectIcons;
    } cases[] = {
        {"a program's window", others[1], false},
        {"a program's window, icons reflected", others[1], true},
        {"the desktop shell", shell.desktop, false},
        {"the desktop shell, icons reflected", shell.desktop, true},
    };
    // One fixture runs all four cases, resuming each window before the next case starts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.stopServing(c.hung);
        captureRegion(c.reflectIcons);
        EXPECT_EQ(sim.waitsOnStoppedWindows(), 0);
        EXPECT_TRUE(sim.isWindowVisible(c.hung));
        EXPECT_TRUE(pendingShows(c.hung).empty()) << "nothing is asked of a window that does not answer";
        EXPECT_EQ(effect.Shared.Snapshot.current().pixel(10, 10), asColor(wallpaperAt(110, 130)))
            << "the answering program's window was out of the way";
        expectEveryOtherWindowShown(c.hung);
        sim.resumeServing(c.hung);
    }
}

TEST_F(HungWindowTest, AWindowThatStoppedAnsweringUnnoticedIsAskedNotWaitedForAndComesBack) {
    sim.stopServing(others[1], false);
    captureRegion(true);
    EXPECT_EQ(sim.waitsOnStoppedWindows(), 0);
    // Both the hide and the later show sit in the window's queue, in that order.
    EXPECT_EQ(pendingShows(others[1]), (std::vector<ShowMode>{ShowMode::Hide, ShowMode::ShowNoActivate}))
        << "its show is queued after its hide";
    sim.resumeServing(others[1]);
    // Resuming lets the window handle both requests, so it ends visible.
    expectEveryOtherWindowShown(0);
}

TEST_F(HungWindowTest, EveryHiddenWindowComesBackWhenTheCaptureEndsEarly) {
    sim.stopServing(others[1], false);
    try {
        // Leaving the scope by the exception must send the show even to the window that does not
        // answer, without waiting on it.
        HiddenWindowsScope hidden(effect);
        EXPECT_FALSE(sim.isWindowVisible(others[0]));
        EXPECT_FALSE(sim.isWindowVisible(shell.desktop));
        throw std::runtime_error("capture failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(sim.waitsOnStoppedWindows(), 0);
    sim.resumeServing(others[1]);
    expectEveryOtherWindowShown(0);
}

} // namespace orvo::effect::test
