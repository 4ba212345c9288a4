// A program installed where the user cannot write, with "Run at Windows Startup" stored: a read-only
// Option.ini holding Run=1.
#include "StoryFixture.h"
#include "effect/RippleMessages.h"

using namespace orvo;

namespace {

// The exact stored text; tests compare the file against it to show that nothing was written.
const std::string kStored = "[System]\r\nRun=1\r\n";
// The message box text expected for each refused write.
const std::string kError = "Unable to write to " + stories::kOptionFile;

class StartFromProtectedFolderStory : public orvo::stories::Story {
protected:
    // Every test here starts with the option file present and read-only.
    StartFromProtectedFolderStory() {
        sim.putFile(stories::kOptionFile, kStored);
        sim.setFileReadOnly(stories::kOptionFile, true);
    }
};

// The window is read at 200 and reopened with the show message, then at 400 visibility, the Run
// box and the message box count are read before closing.
TEST_F(StartFromProtectedFolderStory, ALogonStartRunsHiddenWritesNothingAndStaysUntilClosed) {
    sim.setCommandLine("\"C:\\Program Files\\Orvo Duzada\\OrvoDuzada.exe\" -start");
    struct Seen {
        bool window = false, effect = false, reopened = false, boxChecked = false;
        // Starts at 99 so that a callback which never ran cannot pass the zero check.
        size_t boxes = 99;
    } seen;
    sim.schedule(200, [&] {
        ASSERT_NE(MainForm, nullptr);
        seen.window = sim.isWindow(MainForm->handle());
        seen.effect = MainForm->Effect().RenderThread.joinable();
        // Opening it from the tray loads the file again.
        sim.postMessage(MainForm->handle(), WM_RIPPLE_SHOWWINDOW, 0, 0);
    });
    sim.schedule(400, [&] {
        seen.reopened = MainForm && sim.isWindowVisible(MainForm->handle());
        seen.boxes = sim.messageBoxes().size();
        seen.boxChecked = MainForm && MainForm->skCheckBox_Run->checked();
        sim.postMessage(MainForm->handle(), msg::Close, 0, 0);
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(seen.window);
    EXPECT_TRUE(seen.effect) << "the stored settings run the effect";
    EXPECT_TRUE(seen.reopened);
    EXPECT_TRUE(seen.boxChecked);
    EXPECT_EQ(seen.boxes, 0u) << "loading never writes, so nothing is refused";
    EXPECT_EQ(optionText(), kStored);
}

// The Run box click and then the Run button each raise one error box and leave the file and the
// program as they were; once read-only is lifted, the same Run click saves Run=0.
TEST_F(StartFromProtectedFolderStory, WritesTheUserAsksForAreRefusedOnceEachAndTheProgramGoesOn) {
    start();
    EXPECT_TRUE(sim.messageBoxes().empty());
    EXPECT_TRUE(form->skCheckBox_Run->checked());
    ASSERT_TRUE(effectRunning());

    clickOn(form->skImageButton_System);
    clickOn(form->skCheckBox_Run);
    EXPECT_FALSE(form->skCheckBox_Run->checked()) << "the box keeps its new state";
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].first, kError);

    clickRun();
    ASSERT_EQ(sim.messageBoxes().size(), 2u);
    EXPECT_EQ(sim.messageBoxes()[1].first, kError);
    EXPECT_EQ(sim.messageBoxIcons()[1], BoxIcon::Error);
    EXPECT_FALSE(app->terminated());
    EXPECT_EQ(optionText(), kStored);

    // Once the file may be written again, the same clicks save.
    sim.setFileReadOnly(stories::kOptionFile, false);
    clickRun();
    // Still two: the successful save adds no box.
    EXPECT_EQ(sim.messageBoxes().size(), 2u);
    EXPECT_TRUE(effectRunning());
    EXPECT_NE(optionText().find("Run=0"), std::string::npos);
}

} // namespace
