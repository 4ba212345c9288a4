/*
 * Tests how the program starts. decideStart is checked on its own with fake settings readers;
 * runProgram is run whole on a simulated port with virtual time, scheduled actions, and foreign
 * windows standing for another running instance.
 */
#include "app/Startup.h"
#include "app/MainForm.h"
#include "effect/RippleMessages.h"
#include "framework/Resources.h"
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

void orvoRegisterEmbeddedResources();

using namespace orvo;

namespace {

const std::string kIni = "C:\\Program Files\\Orvo Duzada\\Option.ini";
const std::string kExe = "\"C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe\"";

// These replace the settings-file Run value; runFlagMustNotBeRead fails the test when called,
// which shows the file is read only for a lone "-start".
bool runFlagTrue() {
    return true;
}
bool runFlagFalse() {
    return false;
}
bool runFlagMustNotBeRead() {
    ADD_FAILURE() << "the settings file was read";
    return true;
}

TEST(DecideStart, CommandLineForms) {
    struct Case {
        std::vector<std::string> args;
        bool (*runFlag)();
        StartMode expected;
    };
    // Only exactly one argument, "-start" in that case, consults the flag; an upper-case,
    // unprefixed, suffixed, doubled, extra or empty argument ends at once.
    const Case cases[] = {
        {{}, runFlagMustNotBeRead, StartMode::Shown},
        {{"-start"}, runFlagTrue, StartMode::Hidden},
        {{"-start"}, runFlagFalse, StartMode::EndNow},
        {{"-START"}, runFlagMustNotBeRead, StartMode::EndNow},
        {{"start"}, runFlagMustNotBeRead, StartMode::EndNow},
        {{"-startx"}, runFlagMustNotBeRead, StartMode::EndNow},
        {{"-start", "-start"}, runFlagMustNotBeRead, StartMode::EndNow},
        {{"a", "b", "c"}, runFlagMustNotBeRead, StartMode::EndNow},
        {{""}, runFlagMustNotBeRead, StartMode::EndNow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decideStart(c.args, c.runFlag), c.expected) << ::testing::PrintToString(c.args);
}

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        orvoRegisterEmbeddedResources();
        setPort(&sim);
        // Bounds virtual time at 60 000 ms, so a run that never ends stops the test.
        sim.setVirtualTimeLimit(60'000);
    }
    ~StartupTest() override { setPort(nullptr); }

    // Our window is a top-level window of our own process with the program's title; 0 when none
    // exists.
    WindowHandle ourWindow() {
        for (WindowHandle h : sim.topLevelWindows())
            if (sim.windowProcessId(h) == sim::SimPort::kOwnProcess && sim.windowTitle(h) == kProgramTitle)
                return h;
        return 0;
    }
    // Closes the program's window after `ms` of virtual time, noting whether it was visible then.
    void closeAfter(unsigned ms, bool* visibleThen = nullptr) {
        // Runs at that virtual time inside the running message loop.
        sim.schedule(ms, [this, visibleThen] {
            WindowHandle w = ourWindow();
            ASSERT_NE(w, 0u);
            if (visibleThen) *visibleThen = sim.isWindowVisible(w);
            sim.postMessage(w, msg::Close, 0, 0);
        });
    }

    sim::SimPort sim{1024, 768};
};

TEST_F(StartupTest, ArgumentsThatEndAtOnceCreateNothing) {
    sim.putFile(kIni, "[System]\r\nRun=1\r\n");
    // Each argument text starts with a space and is appended to the quoted program path.
    for (const char* args : {" -START", " start", " -start -start", " \"-start\" x"}) {
        sim.setCommandLine(kExe + args);
        EXPECT_EQ(runProgram(), 0) << args;
        EXPECT_EQ(ourWindow(), 0u) << args;
    }
}

TEST_F(StartupTest, StartArgumentEndsWhenRunIsOffOrMissing) {
    sim.setCommandLine(kExe + " -start");
    for (const char* file :
         {"", "[System]\r\nRun=0\r\n", "[System]\r\nRun=maybe\r\n", "[Screen]\r\nRun=1\r\n"}) {
        sim.putFile(kIni, file);
        EXPECT_EQ(runProgram(), 0);
        EXPECT_EQ(ourWindow(), 0u) << file;
    }
    EXPECT_EQ(sim.foreignMessages().size(), 0u);
}

TEST_F(StartupTest, RunningInstanceGetsTheHandOver) {
    // The other instance's window is hidden (the last argument). Each of the three starts posts it
    // exactly one show request with zero parameters and creates no window of its own.
    WindowHandle other = sim.addForeignWindow("TMainForm", kProgramTitle, {0, 0, 679, 398}, false);
    for (const char* args : {"", " -start", " \"-start\""}) {
        sim.putFile(kIni, "[System]\r\nRun=1\r\n");
        sim.setCommandLine(kExe + args);
        EXPECT_EQ(runProgram(), 0);
    }
    auto posted = sim.foreignMessages();
    ASSERT_EQ(posted.size(), 3u);
    for (const auto& m : posted) {
        EXPECT_EQ(m.window, other);
        EXPECT_EQ(m.message, WM_RIPPLE_SHOWWINDOW);
        EXPECT_EQ(m.wParam, 0u);
        EXPECT_EQ(m.lParam, 0);
    }
    EXPECT_EQ(ourWindow(), 0u);
}

TEST_F(StartupTest, AnInstanceStillStartingIsWaitedForThenGetsTheHandOver) {
    // The instance lock is held elsewhere, so this start waits and then still hands over exactly
    // once.
    sim.holdLockElsewhere(kInstanceLockName);
    sim.addForeignWindow("TMainForm", kProgramTitle, {0, 0, 679, 398});
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(sim.foreignMessages().size(), 1u);
}

TEST_F(StartupTest, NoArgumentShowsTheWindowUntilClosed) {
    bool visible = false;
    closeAfter(100, &visible);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(visible);
    EXPECT_EQ(ourWindow(), 0u) << "the window is gone after the loop";
    EXPECT_TRUE(sim.messageBoxes().empty());
}

TEST_F(StartupTest, StartAtLogonRunsHiddenUntilAnotherInstanceAsks) {
    sim.putFile(kIni, "[System]\r\nRun=1\r\n");
    sim.setCommandLine(kExe + " -start");
    bool hiddenAtFirst = false, shownAfterHandOver = false;
    // At 50 ms the window exists but is hidden and is sent a show request; at 100 ms it is
    // expected to be visible; at 150 ms it is closed.
    sim.schedule(50, [&] {
        hiddenAtFirst = ourWindow() && !sim.isWindowVisible(ourWindow());
        sim.postMessage(ourWindow(), WM_RIPPLE_SHOWWINDOW, 0, 0);
    });
    sim.schedule(100, [&] { shownAfterHandOver = sim.isWindowVisible(ourWindow()); });
    closeAfter(150);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(hiddenAtFirst);
    EXPECT_TRUE(shownAfterHandOver);
}

TEST_F(StartupTest, LogoffClosesTheProgram) {
    // The end-session query is answered 1 and the program ends by itself, leaving no window.
    sim.schedule(50, [&] { EXPECT_EQ(sim.sendMessage(ourWindow(), msg::QueryEndSession, 0, 0), 1); });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(ourWindow(), 0u);
}

TEST_F(StartupTest, AFailingStartShowsTheErrorAndEndsWithZero) {
    // A form description with a property the form does not have, registered in place of the real
    // one.
    static const char broken[] = "object MainForm: TMainForm\n  Nonsense = 1\nend\n";
    // sizeof broken - 1 leaves out the terminating null.
    const ResourceEntry entry{"MainForm.form", reinterpret_cast<const unsigned char*>(broken),
                              reinterpret_cast<const unsigned char*>(broken) + sizeof broken - 1};
    registerResources(&entry, 1);
    EXPECT_EQ(runProgram(), 0);
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    // The message box names the bad property and carries "OrvoDuzada" as its caption; runProgram
    // still returns 0.
    EXPECT_NE(sim.messageBoxes()[0].first.find("Nonsense"), std::string::npos);
    EXPECT_EQ(sim.messageBoxes()[0].second, "OrvoDuzada");
    EXPECT_EQ(ourWindow(), 0u);
}

} // namespace
