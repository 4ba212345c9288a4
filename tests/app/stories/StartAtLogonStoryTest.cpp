/*
 * Runs the whole program as a logon start launches it, with "-start" on the command line and Run=1
 * stored, on a simulated 1024x768 desktop. Callbacks scheduled at virtual times read the main form
 * while runProgram runs, then post a close so runProgram returns. The fixture installs the
 * simulated port before each test and removes it afterwards.
 */
#include "app/MainForm.h"
#include "app/Startup.h"
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

void orvoRegisterEmbeddedResources();

using namespace orvo;

namespace {

const std::string kIni = "C:\\Program Files\\Orvo Duzada\\Option.ini";
const std::string kExe = "\"C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe\"";

class StartAtLogonStory : public ::testing::Test {
protected:
    StartAtLogonStory() {
        orvoRegisterEmbeddedResources();
        setPort(&sim);
        // Caps the simulated clock at 60 000 ms; the scheduled checks at 100 and 200 fall well
        // inside it.
        sim.setVirtualTimeLimit(60'000);
    }
    ~StartAtLogonStory() override { setPort(nullptr); }

    sim::SimPort sim{1024, 768};
};

TEST_F(StartAtLogonStory, RunsHiddenWithOnlyTheTrayIcon) {
    sim.putFile(kIni, "[System]\r\nRun=1\r\n");
    sim.setCommandLine(kExe + " -start");
    struct Seen {
        bool window = false, visible = true, timer = false, effect = false;
        size_t trayIcons = 0;
        std::string hint;
    } seen;
    // Values are copied into Seen inside the callback because MainForm is null once runProgram has
    // returned, as the last check shows.
    sim.schedule(200, [&] {
        ASSERT_NE(MainForm, nullptr);
        seen.window = sim.isWindow(MainForm->handle());
        seen.visible = sim.isWindowVisible(MainForm->handle());
        seen.timer = MainForm->Timer_Ripple->enabled();
        seen.effect = MainForm->Effect().RenderThread.joinable();
        seen.trayIcons = sim.trayIcons().size();
        if (!sim.trayIcons().empty()) seen.hint = sim.trayIcons()[0].hint;
        sim.postMessage(MainForm->handle(), msg::Close, 0, 0);
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(seen.window);
    EXPECT_FALSE(seen.visible);
    EXPECT_TRUE(seen.timer) << "only minimising stops the banner";
    EXPECT_TRUE(seen.effect) << "the stored settings run the effect at once";
    EXPECT_EQ(seen.trayIcons, 1u);
    EXPECT_EQ(seen.hint, "Orvo Duzada");
    EXPECT_TRUE(sim.trayIcons().empty()) << "the icon leaves with the program";
    EXPECT_EQ(MainForm, nullptr);
}

TEST_F(StartAtLogonStory, OpeningFromTheTrayShowsTheFileAsItIsNow) {
    sim.putFile(kIni, "[System]\r\nRun=1\r\n");
    sim.setCommandLine(kExe + " -start");
    bool shown = false;
    int frequency = -1;
    sim.schedule(100, [&] {
        // The file is rewritten after the hidden start has already loaded it, so a frequency of 66
        // at 200 shows that opening from the tray reads the file again. Choice 0 picks the menu's
        // first entry.
        sim.putFile(kIni, "[System]\r\nRun=1\r\n[Duzada]\r\nFrequency=66\r\n");
        sim.setNextPopupChoice(0);
        sim.sendMessage(MainForm->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::RButtonUp);
    });
    sim.schedule(200, [&] {
        shown = sim.isWindowVisible(MainForm->handle());
        frequency = MainForm->skTrackBar_Frequency->position();
        sim.postMessage(MainForm->handle(), msg::Close, 0, 0);
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(frequency, 66);
}

} // namespace
