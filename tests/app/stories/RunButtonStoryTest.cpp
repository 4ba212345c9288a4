/*
 * Checks Save & Run. Every control is edited, partly by clicks, then Run must write each key in
 * file order and start the effect with a plan built from the edits. The plan covers the mouse
 * hook, the region and the step delay. Closing must stop the thread and remove the hook. A second
 * test shows that Run with nothing enabled stops the effect, repaints and saves Enabled=0.
 */
#include "StoryFixture.h"

#include "HookSim.h"

#include <algorithm>

using namespace orvo;

namespace {

using RunButtonStory = orvo::stories::Story;

// Every control edited, partly by clicks as a user would, then Save & Run.
TEST_F(RunButtonStory, SavesEveryKeyInFileOrderAndRunsTheEditedEffect) {
    start();
    form->skSpinEdit_Left->setValue(100);
    form->skSpinEdit_Right->setValue(900);
    form->skSpinEdit_Top->setValue(10);
    form->skSpinEdit_Bottom->setValue(700);
    form->skSpinEdit_Top_Mirror->setValue(400);
    form->skSpinEdit_Bottom_Mirror->setValue(760);
    // Icon starts checked, so this click gives Icon=0; Mirror keeps its default and is saved as 1.
    clickOn(form->skCheckBox_Icon);
    form->skTrackBar_Mirror->setPosition(60);

    clickOn(form->skImageButton_Mouse);
    // Both mouse boxes start unchecked, so these clicks turn them on; the right one stays off.
    clickOn(form->skCheckBox_MouseMove);
    clickOn(form->skCheckBox_MouseLeft);
    form->skTrackBar_MouseMove->setPosition(30);
    form->skTrackBar_MouseLeft->setPosition(50);
    form->skTrackBar_MouseRight->setPosition(10);

    clickOn(form->skImageButton_Ripple);
    form->skTrackBar_Frequency->setPosition(30);
    form->skTrackBar_Amplitude->setPosition(40);
    form->skTrackBar_Perspective->setPosition(70);
    form->skTrackBar_Speed->setPosition(8);
    form->skRadioGroup_Direction->setItemIndex(2);

    clickOn(form->skImageButton_System);
    clickOn(form->skCheckBox_ScreenSave);
    // The Yes button moves Optimization from its default 0 to the 1 expected below.
    clickOn(form->skRadioButton_Yes);
    form->skTrackBar_Refresh->setPosition(10);
    ASSERT_FALSE(optionFileExists()) << "editing alone writes nothing";

    clickRun();
    // Perspective appears twice: in [Screen] it comes from the mirror bar (60), in [Duzada] from
    // the ripple bar (70).
    const std::vector<std::string> expected = {
        "[Screen]",       "Left=100",          "Right=900",       "Top=10",      "Bottom=700",
        "Mirror Top=400", "Mirror Bottom=760", "Icon=0",          "Mirror=1",    "Perspective=60",
        "[Mouse]",        "MouseMove=1",       "MoveStrength=30", "MouseLeft=1", "LeftStrength=50",
        "MouseRiht=0",    "RightStrength=10",  "[Duzada]",        "Enabled=1",   "Frequency=30",
        "Amplitude=40",   "Perspective=70",    "Speed=8",         "Direction=2", "[System]",
        "Run=0",          "ScreenSaver=1",     "Optimization=1",  "Refresh=10",
    };
    EXPECT_EQ(optionLines(), expected);

    effect::EffectContext& e = form->Effect();
    EXPECT_TRUE(effectRunning());
    EXPECT_TRUE(e.Plan.MouseMoveOn && e.Plan.MouseLeftOn && e.Plan.AutoRippleOn);
    EXPECT_FALSE(e.Plan.MouseRightOn);
    // Both strengths are 20 times their bar positions: 30 gives 600 and 50 gives 1000. A frequency
    // of 30 becomes 31, and a perspective of 70 becomes 70 / 50 = 1.4.
    EXPECT_EQ(e.Plan.MouseMoveStrength, 600);
    EXPECT_EQ(e.Plan.MouseLeftStrength, 1000);
    EXPECT_EQ(e.Plan.AutoFrequency, 31);
    EXPECT_EQ(e.Plan.AutoAmplitude, 40);
    EXPECT_EQ(e.Plan.AutoSpeed, 8);
    EXPECT_DOUBLE_EQ(e.Plan.AutoPerspective, 1.4);
    EXPECT_EQ(e.Plan.AutoDirection, 2);
    EXPECT_EQ(e.Plan.StepDelay, 6) << "(10 + 3) / 2 with a mouse effect";
    // Mirroring is on, so the region uses the mirror edges 400..760, not Top/Bottom 10..700.
    EXPECT_EQ(e.Plan.PreparedRegion, (Rect{100, 400, 900, 760}));
    EXPECT_FALSE(e.Desktop.AppliedIcons);
    // Mouse effects are on, so the hook sends its messages to the form's window.
    EXPECT_EQ(hooksim::target(), form->handle());
    EXPECT_TRUE(waitFor([&] { return e.Shared.FramePosted.load(); })) << "the render thread delivers frames";

    closeWindow();
    EXPECT_FALSE(form->Effect().RenderThread.joinable());
    EXPECT_FALSE(hooksim::installed());
}

TEST_F(RunButtonStory, RunWithNothingEnabledStopsTheEffectAndRepaints) {
    start();
    ASSERT_TRUE(effectRunning());
    // The mouse boxes are unchecked by default, so this leaves no effect enabled.
    form->skCheckBox_Ripple->setChecked(false);
    const int repaintsBefore = sim.screenInvalidations();
    clickRun();
    EXPECT_FALSE(form->Effect().RenderThread.joinable());
    EXPECT_GT(sim.screenInvalidations(), repaintsBefore);
    const auto lines = optionLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Enabled=0"), lines.end()) << optionText();
}

} // namespace
