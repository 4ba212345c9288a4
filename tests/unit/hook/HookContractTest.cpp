/*
 * Checks the mouse hook through SetMouseEnabled and SetMouseDisabled against a simulated port that
 * holds two foreign windows. Each injected left click, right click or move becomes one posted
 * message to the target window, carrying x as wParam and y as lParam. The fixture's helpers check
 * two states: a hook running on a thread other than the test's and aimed at a given window, or no
 * hook at all, in which case an injected event posts nothing. The destructor disables the hook
 * before clearing the port, so no hook thread outlives the simulated port it posts through.
 */
#include "HookSim.h"
#include "RippleMessages.h"
#include "platform/sim/SimPort.h"
#include "zuduvive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace orvo::hooksim {
namespace {

class HookContractTest : public ::testing::Test {
protected:
    HookContractTest() {
        setPort(&sim);
        first = sim.addForeignWindow("Target", "first", {0, 0, 10, 10});
        second = sim.addForeignWindow("Target", "second", {0, 0, 10, 10});
    }
    // Disables first, so no hook thread is left posting through the port being cleared.
    ~HookContractTest() override {
        SetMouseDisabled();
        setPort(nullptr);
    }

    void expectHookOnItsOwnThreadAimedAt(WindowHandle window) {
        EXPECT_TRUE(installed());
        EXPECT_EQ(target(), window);
        EXPECT_NE(hookThread(), std::thread::id());
        EXPECT_NE(hookThread(), std::this_thread::get_id());
    }

    // A default thread id means no hook thread exists. An injected click must also post nothing.
    void expectNothingInstalled() {
        EXPECT_FALSE(installed());
        EXPECT_EQ(hookThread(), std::thread::id());
        const size_t before = sim.foreignMessages().size();
        injectLeft(1, 2);
        EXPECT_EQ(sim.foreignMessages().size(), before) << "an event with no hook posts nothing";
    }

    sim::SimPort sim;
    WindowHandle first = 0, second = 0;
};

TEST_F(HookContractTest, EnablingTwiceKeepsOneHookAimedAtTheLatestWindow) {
    // The second enable must aim the one existing hook at the new window, not add a second hook.
    SetMouseEnabled(ZUDUVIVE_CODE, first);
    expectHookOnItsOwnThreadAimedAt(first);
    SetMouseEnabled(ZUDUVIVE_CODE, second);
    expectHookOnItsOwnThreadAimedAt(second);

    // Each event posts wParam x and lParam y: (30,40), (50,60), (70,80), that is 30 + 20i and 40 +
    // 20i.
    injectLeft(30, 40);
    injectRight(50, 60);
    injectMove(70, 80);
    const std::vector<sim::PostedMessage> posted = sim.foreignMessages();
    ASSERT_EQ(posted.size(), 3u) << "each event posted once, by one hook";
    const uint32_t messages[] = {hook::RippleLeftButton, hook::RippleRightButton, hook::RippleMouseMove};
    for (size_t i = 0; i < posted.size(); ++i) {
        EXPECT_EQ(posted[i].window, second);
        EXPECT_EQ(posted[i].message, messages[i]);
        EXPECT_EQ(posted[i].wParam, 30u + 20 * i);
        EXPECT_EQ(posted[i].lParam, static_cast<intptr_t>(40 + 20 * i));
    }
}

TEST_F(HookContractTest, DisablingIsHarmlessHoweverOftenAndWhateverIsInstalled) {
    // Each case has a setup and a count of disables. After each case nothing may be installed,
    // which also leaves a clean state for the next case.
    const struct {
        std::string what;
        std::function<void(WindowHandle)> before;
        int disables;
    } cases[] = {
        {"nothing installed", [](WindowHandle) {}, 1},
        {"installed, disabled once", [](WindowHandle w) { SetMouseEnabled(ZUDUVIVE_CODE, w); }, 1},
        {"installed, disabled twice", [](WindowHandle w) { SetMouseEnabled(ZUDUVIVE_CODE, w); }, 2},
        {"installed twice, disabled twice",
         [](WindowHandle w) {
             SetMouseEnabled(ZUDUVIVE_CODE, w);
             SetMouseEnabled(ZUDUVIVE_CODE, w);
         },
         2},
        {"the wrong code installs nothing", [](WindowHandle w) { SetMouseEnabled(ZUDUVIVE_CODE + 1, w); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before(first);
        for (int i = 0; i < c.disables; ++i) SetMouseDisabled();
        expectNothingInstalled();
    }
}

TEST_F(HookContractTest, EnablingAgainAfterDisablingServesAgain) {
    SetMouseEnabled(ZUDUVIVE_CODE, first);
    SetMouseDisabled();
    // Enabling after disabling installs a hook again, aimed at the new window.
    SetMouseEnabled(ZUDUVIVE_CODE, second);
    expectHookOnItsOwnThreadAimedAt(second);
    injectLeft(5, 6);
    ASSERT_EQ(sim.foreignMessages().size(), 1u);
    EXPECT_EQ(sim.foreignMessages()[0].window, second);
}

TEST_F(HookContractTest, EventsFromAnotherThreadDuringDisablingArePostedWholeOrNotAtAll) {
    SetMouseEnabled(ZUDUVIVE_CODE, first);
    // Moves are injected from another thread while the hook is being disabled.
    std::thread mouse([] {
        for (int i = 0; i < 200; ++i) injectMove(i, i);
    });
    SetMouseDisabled();
    const size_t afterDisabling = sim.foreignMessages().size();
    mouse.join();
    // Once SetMouseDisabled has returned, the number of posted messages stays the same.
    EXPECT_EQ(sim.foreignMessages().size(), afterDisabling) << "nothing is posted once disabling returned";
    for (const sim::PostedMessage& m : sim.foreignMessages()) {
        EXPECT_EQ(m.window, first);
        // Each move was injected as (i, i), so a message whose wParam and lParam differ would be a
        // mixed or torn post.
        EXPECT_EQ(m.wParam, static_cast<uintptr_t>(m.lParam));
    }
}

} // namespace
} // namespace orvo::hooksim
