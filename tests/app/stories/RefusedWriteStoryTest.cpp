/*
 * Checks what happens when the option file cannot be written because its folder is read-only. Run
 * reports one error box and leaves the effect stopped, and a later Run succeeds once the folder is
 * writable again. The startup box keeps its new state even though its write is refused.
 */
#include "StoryFixture.h"

using namespace orvo;

namespace {

using RefusedWriteStory = orvo::stories::Story;

// The folder the test makes read-only; this blocks the option file writes.
const char* const kFolder = "C:\\Program Files\\Orvo Duzada";
const std::string kError = "Unable to write to " + stories::kOptionFile;

TEST_F(RefusedWriteStory, RunInAReadOnlyFolderReportsAndLeavesTheEffectStopped) {
    start();
    ASSERT_TRUE(effectRunning());
    sim.setFolderReadOnly(kFolder, true);
    clickRun();
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].first, kError);
    EXPECT_EQ(sim.messageBoxes()[0].second, "Orvo Duzada");
    EXPECT_EQ(sim.messageBoxIcons()[0], BoxIcon::Error);
    // Run stops the effect before it saves, and a failed save does not start it again.
    EXPECT_FALSE(form->Effect().RenderThread.joinable()) << "stopped before the save, not started again";
    EXPECT_FALSE(optionFileExists());

    // Once the folder is writable, Run works without adding a second box.
    sim.setFolderReadOnly(kFolder, false);
    clickRun();
    EXPECT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_TRUE(effectRunning());
}

TEST_F(RefusedWriteStory, TheStartupBoxKeepsItsStateWhenTheWriteIsRefused) {
    start();
    sim.setFolderReadOnly(kFolder, true);
    clickOn(form->skImageButton_System);
    clickOn(form->skCheckBox_Run);
    // The click still checks the box, even though its immediate write fails with one error box.
    EXPECT_TRUE(form->skCheckBox_Run->checked());
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].first, kError);
    EXPECT_FALSE(optionFileExists());
}

} // namespace
