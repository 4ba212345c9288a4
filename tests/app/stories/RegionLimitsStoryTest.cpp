/*
 * Checks how the edge pairs limit each other. While the window is shown, an upper edge can never
 * equal or pass its lower one, and this holds after every keystroke. While the window is hidden,
 * nothing is corrected. Edits to the edges also update the drawn region.
 */
#include "StoryFixture.h"

using namespace orvo;

namespace {

using RegionLimitsStory = orvo::stories::Story;

// Member pointers let one loop run the same steps on each lower/upper pair of the form that
// start() made.
struct Pair {
    const char* name;
    TskSpinEdit* TMainForm::*lower;
    TskSpinEdit* TMainForm::*upper;
};

const Pair kPairs[] = {
    {"left/right", &TMainForm::skSpinEdit_Left, &TMainForm::skSpinEdit_Right},
    {"top/bottom", &TMainForm::skSpinEdit_Top, &TMainForm::skSpinEdit_Bottom},
    {"mirror top/bottom", &TMainForm::skSpinEdit_Top_Mirror, &TMainForm::skSpinEdit_Bottom_Mirror},
};

TEST_F(RegionLimitsStory, EdgesStayApartWhileTheWindowIsShown) {
    start();
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.name);
        TskSpinEdit* lower = form->*p.lower;
        TskSpinEdit* upper = form->*p.upper;
        lower->setValue(300);
        // Setting the upper edge to 300 pushes it to 301; setting the lower edge to 301 then holds
        // it back at 300 and leaves the upper at 301, so one pixel always separates them.
        upper->setValue(lower->value());
        EXPECT_EQ(upper->value(), 301);
        lower->setValue(upper->value());
        EXPECT_EQ(lower->value(), 300);
        EXPECT_EQ(upper->value(), 301);
    }
}

// Hidden, the reversed 300/200 and 250/200 values stay as set.
TEST_F(RegionLimitsStory, NothingIsCorrectedWhileHidden) {
    start(false);
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.name);
        TskSpinEdit* lower = form->*p.lower;
        TskSpinEdit* upper = form->*p.upper;
        lower->setValue(300);
        upper->setValue(200);
        EXPECT_EQ(upper->value(), 200);
        lower->setValue(250);
        EXPECT_EQ(lower->value(), 250);
    }
}

// Left is 100; typing '1' over the selected Right gives 1, which is raised to 101 straight after
// the keystroke.
TEST_F(RegionLimitsStory, TypingIsCheckedAfterEachKeystroke) {
    start();
    form->skSpinEdit_Left->setValue(100);
    clickOn(form->skSpinEdit_Right);
    form->skSpinEdit_Right->selectAll();
    sim.sendMessage(form->handle(), msg::Char, '1', 0);
    EXPECT_EQ(form->skSpinEdit_Right->value(), 101);
}

TEST_F(RegionLimitsStory, EdgesChangedOnThePageRedrawTheRegion) {
    start();
    // With mirroring off, the region uses Top/Bottom, so the new Left 200 and Bottom 600 show up
    // directly.
    form->skCheckBox_Mirror->setChecked(false);
    form->skSpinEdit_Left->setValue(200);
    form->skSpinEdit_Bottom->setValue(600);
    EXPECT_EQ(form->Geometry.regionRect, (Rect{200, 0, 1024, 600}));
}

} // namespace
