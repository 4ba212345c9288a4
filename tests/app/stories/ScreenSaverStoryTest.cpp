/*
 * Checks that, with the screen-saver box ticked, system commands to start the screen saver or
 * power down the monitor never reach the main window, while a neighbouring command and every
 * command with the box unticked arrive once each. Toggling the box writes no option file.
 */
#include "StoryFixture.h"

using namespace orvo;

namespace {

using ScreenSaverStory = orvo::stories::Story;

struct Command {
    bool disabled;
    uintptr_t command;
    bool reachesTheWindow;
};

TEST_F(ScreenSaverStory, DisableScreenSaverSwallowsExactlyTheScreenSaverCommands) {
    const Command cases[] = {
        {true, msg::ScScreenSave, false},    {true, msg::ScMonitorPower, false},
        {true, msg::ScScreenSave + 1, true}, {false, msg::ScScreenSave, true},
        {false, msg::ScMonitorPower, true},
    };
    start();
    int seen = 0;
    app->hookMainWindow([&](uint32_t message, uintptr_t, intptr_t) {
        if (message == msg::SysCommand) ++seen;
        return false;
    });
    clickOn(form->skImageButton_System);
    for (const Command& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "disabled " << c.disabled << ", command 0x" << std::hex << c.command);
        // Clicks only when the box differs from the case, so each case starts from its wanted
        // state whatever the previous case left.
        if (form->skCheckBox_ScreenSave->checked() != c.disabled) clickOn(form->skCheckBox_ScreenSave);
        ASSERT_EQ(form->skCheckBox_ScreenSave->checked(), c.disabled);
        seen = 0;
        sim.postMessage(form->handle(), msg::SysCommand, c.command, 0);
        app->processMessages();
        EXPECT_EQ(seen, c.reachesTheWindow ? 1 : 0);
    }
    EXPECT_FALSE(optionFileExists()) << "the box acts without saving";
}

} // namespace
