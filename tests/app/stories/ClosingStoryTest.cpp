/*
 * Checks what closing the program does to the startup entry under the Run key and to the option
 * file. The first test walks a table of earlier entries and Run settings, starting the program and
 * clicking Close for each case, then compares the entry left behind. The other tests show three
 * things: the startup box writes Run= the moment it is clicked, a second close keeps a current
 * entry, and a session-end query stops the effect, removes the hook, repaints and saves nothing.
 */
#include "StoryFixture.h"

#include "HookSim.h"
#include "app/StartupRegistration.h"

#include <optional>

using namespace orvo;

namespace {

using ClosingStory = orvo::stories::Story;

// The exact value a checked box must leave behind; the case table expects a value that differs
// from it only in letter case to be rewritten to it.
const std::string kWanted = "\"C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe\" -start";

// Gives nullopt when registryRead reports no value, so "no entry" compares unequal to every
// string, the empty one included.
std::optional<std::string> registration(sim::SimPort& sim) {
    std::string value;
    if (!sim.registryRead(kRunKey, kProgramTitle, value)) return std::nullopt;
    return value;
}

// One case: its trace label, whether the option file says Run=1, the entry before start and the
// entry expected after Close.
struct Registration {
    const char* name;
    bool checked;
    std::optional<std::string> before, after;
};

TEST_F(ClosingStory, CloseKeepsTheStartupRegistrationCurrent) {
    const std::string other = "\"D:\\Old\\OrvoDuzada.exe\" -start";
    const std::string otherCase = "\"c:\\program files\\orvo duzada\\orvoduzada.exe\" -start";
    const Registration cases[] = {
        {"checked, none yet", true, std::nullopt, kWanted},
        {"checked, another copy", true, other, kWanted},
        {"checked, differing only in case", true, otherCase, kWanted},
        {"checked, current", true, kWanted, kWanted},
        {"unchecked, none", false, std::nullopt, std::nullopt},
        {"unchecked, another copy", false, other, other},
    };
    for (const Registration& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes the case's own `before` the only entry, so one case never sees what
        // an earlier one wrote.
        sim.registry().clear();
        if (c.before) sim.registryWrite(kRunKey, kProgramTitle, *c.before);
        // Unchecked cases give an empty option file, not Run=0, so the box starts from its
        // default.
        sim.putFile(stories::kOptionFile, c.checked ? "[System]\r\nRun=1\r\n" : "");
        start();
        clickOn(form->skImageButton_Close);
        EXPECT_TRUE(app->terminated());
        EXPECT_EQ(registration(sim), c.after);
        // With no entry and the box unchecked, Close must not even create the key.
        if (!c.checked && !c.before) {
            EXPECT_TRUE(sim.registry().empty()) << "the registry is not touched";
        }
    }
}

TEST_F(ClosingStory, ALaterCloseLeavesTheRegistrationAsItIs) {
    start();
    form->skCheckBox_Run->setChecked(true);
    closeWindow();
    ASSERT_EQ(registration(sim), kWanted);
    start();
    EXPECT_TRUE(form->skCheckBox_Run->checked()) << "the box was saved the moment it was clicked";
    closeWindow();
    EXPECT_EQ(registration(sim), kWanted);
}

TEST_F(ClosingStory, TheStartupBoxWritesRunAtOnce) {
    start();
    clickOn(form->skImageButton_System);
    clickOn(form->skCheckBox_Run);
    EXPECT_TRUE(form->skCheckBox_Run->checked());
    EXPECT_EQ(optionText(), "[System]\r\nRun=1\r\n");
    clickOn(form->skCheckBox_Run);
    EXPECT_EQ(optionText(), "[System]\r\nRun=0\r\n");

    closeWindow();
    // The box was unchecked and there was no earlier entry, so closing leaves none.
    EXPECT_FALSE(registration(sim)) << "unchecked at close";
    form->skCheckBox_Run->setChecked(true);
    EXPECT_EQ(optionText(), "[System]\r\nRun=0\r\n") << "the file is released at close";
}

TEST_F(ClosingStory, LogoffEndsTheEffectRepaintsAndSavesNothing) {
    start();
    form->skCheckBox_MouseLeft->setChecked(true);
    clickRun();
    // Deleting the file that Run wrote lets the check below show that logoff writes nothing,
    // instead of finding the older file.
    sim.deleteFile(stories::kOptionFile);
    ASSERT_TRUE(effectRunning());
    ASSERT_TRUE(hooksim::installed());
    // An unsaved edit that logoff must not save.
    form->skTrackBar_Frequency->setPosition(90);
    const int repaintsBefore = sim.screenInvalidations();

    // A result of 1 lets the session end; handling this message alone is expected to terminate the
    // app.
    EXPECT_EQ(sim.sendMessage(form->handle(), msg::QueryEndSession, 0, 0), 1);
    EXPECT_TRUE(app->terminated());
    EXPECT_FALSE(form->Effect().RenderThread.joinable());
    EXPECT_FALSE(form->Effect().Shared.Running);
    EXPECT_FALSE(hooksim::installed());
    EXPECT_GT(sim.screenInvalidations(), repaintsBefore);
    EXPECT_FALSE(form->Timer_Ripple->enabled());
    EXPECT_FALSE(optionFileExists());
    EXPECT_FALSE(registration(sim));
}

} // namespace
