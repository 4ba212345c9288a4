/*
 * Starts with no option file and checks that every edit, label, box and radio button shows its
 * default, that the first page is the visible one and that the automatic ripple runs. It also
 * checks that neither the start nor the close writes an option file or creates a startup key.
 */
#include "StoryFixture.h"

using namespace orvo;
namespace {

using FirstStartStory = orvo::stories::Story;

TEST_F(FirstStartStory, FirstStartWithoutAnOptionFileShowsTheDefaultsAndWritesNothing) {
    start();
    // Moves the simulated clock so that any timer work runs before the checks, and a save made by
    // a timer would show up too.
    sim.advance(500);

    // The plain edges cover the whole 1024 by 768 primary; the mirror edges take its bottom third,
    // from 512 to 768.
    const std::pair<TskSpinEdit*, int> edits[] = {
        {form->skSpinEdit_Left, 0},         {form->skSpinEdit_Right, 1024},
        {form->skSpinEdit_Top, 0},          {form->skSpinEdit_Bottom, 768},
        {form->skSpinEdit_Top_Mirror, 512}, {form->skSpinEdit_Bottom_Mirror, 768},
    };
    for (auto [edit, value] : edits) EXPECT_EQ(edit->value(), value) << edit->name();

    const std::pair<Label*, const char*> labels[] = {
        {form->Label_Frequency, "20"},    {form->Label_Amplitude, "20"}, {form->Label_Speed, "4"},
        {form->Label_Perspective, "1.0"}, {form->Label_Mirror, "1.0"},   {form->Label_MouseMove, "20"},
        {form->Label_MouseLeft, "100"},   {form->Label_MouseRight, "0"}, {form->Label_Refresh, "20"},
    };
    for (auto [label, text] : labels) EXPECT_EQ(label->caption(), text) << label->name();

    const std::pair<TskCheckBox*, bool> boxes[] = {
        {form->skCheckBox_Icon, true},        {form->skCheckBox_Mirror, true},
        {form->skCheckBox_MouseMove, false},  {form->skCheckBox_MouseLeft, false},
        {form->skCheckBox_MouseRight, false}, {form->skCheckBox_Ripple, true},
        {form->skCheckBox_Run, false},        {form->skCheckBox_ScreenSave, false},
        {form->skRadioButton_Auto, true},     {form->skRadioButton_Yes, false},
        {form->skRadioButton_No, false},
    };
    for (auto [box, checked] : boxes) EXPECT_EQ(box->checked(), checked) << box->name();
    EXPECT_EQ(form->Optimization, 0);
    EXPECT_EQ(form->skRadioGroup_Direction->itemIndex(), 0);

    // Mirroring is on by default, so the region takes its vertical edges from the mirror pair and
    // not from Top/Bottom 0..768.
    EXPECT_EQ(form->Geometry.regionRect, (Rect{0, 512, 1024, 768})) << "mirroring uses the mirror edges";
    EXPECT_TRUE(form->skSpinEdit_Top_Mirror->visible());
    EXPECT_FALSE(form->skSpinEdit_Top->visible());

    EXPECT_TRUE(sim.isWindowVisible(form->handle()));
    EXPECT_TRUE(form->Panel_Screen->visible());
    EXPECT_FALSE(form->Panel_Mouse->visible() || form->Panel_Ripple->visible() ||
                 form->Panel_System->visible());
    EXPECT_TRUE(form->Timer_Ripple->enabled());
    EXPECT_TRUE(effectRunning()) << "the automatic ripple is on by default";

    EXPECT_FALSE(optionFileExists());
    closeWindow();
    EXPECT_FALSE(optionFileExists()) << "closing does not save";
    // A count of zero means the Run key was never created, not just left empty.
    EXPECT_EQ(sim.registry().count("software\\microsoft\\windows\\currentversion\\run"), 0u);
}

} // namespace
