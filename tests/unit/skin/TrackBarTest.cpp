/*
 * Exercises the skinned track bar on the fixture's form. The constructor builds a 120 x 20 bar
 * with a 0..100 range, and its onChange handler records each reported position in changes. Tests
 * drive the bar with simulated press, move, release and key input and the simulated clock, then
 * compare the position, the slider's placement and the reports. The slider is 11 pixels wide, so
 * it travels 109 pixels, and most expected numbers follow from that: position p puts the slider at
 * p * 109 / 100, and a pointer x maps back to a rounded position.
 */
#include "SkinFixture.h"
#include "framework/Canvas.h"
#include "skin/Sktrackbar.h"

#include <vector>

namespace {

using namespace orvo;
using namespace orvo::skin;

// The settings window's track bars: 120 x 20, MacOS, 0..100, page size 1.
class TrackBarTest : public SkinFixture {
protected:
    TrackBarTest() {
        bar = new TskTrackBar(form);
        bar->setParent(form);
        bar->setBounds(20, 30, 120, 20);
        bar->setUIStyle(TskUIStyle::MacOS);
        bar->setShowTick(false);
        bar->setMax(100);
        bar->setPageSize(1);
        // The handler reads position() inside the call, so each entry is the value after the
        // change; tests clear the vector after setup calls that would also report.
        bar->onChange = [this](Component*) { changes.push_back(bar->position()); };
    }
    TskTrackBar* bar = nullptr;
    std::vector<int> changes;
};

TEST_F(TrackBarTest, PositionToPixelAndBack) {
    // Every expected x below depends on the travel of 120 - 11 = 109 pixels.
    ASSERT_EQ(bar->slider()->width(), 11);
    ASSERT_EQ(bar->height(), 20);
    struct Case {
        int position, x;
    };
    // Position to pixel truncates: 50 gives 54.5 -> 54, and 99 gives 107.91 -> 107.
    for (const Case& c : {Case{0, 0}, Case{50, 54}, Case{100, 109}, Case{1, 1}, Case{99, 107}}) {
        bar->setPosition(c.position);
        EXPECT_EQ(bar->getSliderPosFromPosition().x, c.x) << c.position;
        EXPECT_EQ(bar->slider()->left(), c.x);
    }
    // The reverse mapping is not clamped to the range: x = 0 yields -5, and x = 200 yields 195 *
    // 100 / 109 = 178.9 -> 179.
    struct Back {
        int x, position;
    };
    // (x - 5) * 100 / 109 rounded to the nearest, ties to even.
    for (const Back& b : {Back{60, 50}, Back{5, 0}, Back{0, -5}, Back{114, 100}, Back{200, 179}})
        EXPECT_EQ(bar->getPositionFromFromSliderPos(b.x, 0), b.position) << b.x;
}

TEST_F(TrackBarTest, TiesRoundToTheEvenValue) {
    bar->setBounds(20, 30, 15, 20); // length 4 for the slider's travel
    bar->setMax(2);
    // (x - 5) * 2 / 4: x = 6 gives 0.5 -> 0, x = 8 gives 1.5 -> 2.
    EXPECT_EQ(bar->getPositionFromFromSliderPos(6, 0), 0);
    EXPECT_EQ(bar->getPositionFromFromSliderPos(8, 0), 2);
}

// At position 10 the slider sits at x = 10, so a press at its own (5, 5) grabs it. The pointer at
// 60 maps to 55 * 100 / 109 = 50.46 -> 50, and 500 lies far past the range, so the position is
// held at 100.
TEST_F(TrackBarTest, DraggingFollowsThePointerInValueSteps) {
    bar->setPosition(10);
    changes.clear();
    press(bar->slider(), 5, 5);
    EXPECT_TRUE(bar->dragging());
    // Pressing the slider also makes the bar the form's active control.
    EXPECT_EQ(form->activeControl(), bar);
    moveTo(bar, 60, 5);
    EXPECT_EQ(bar->position(), 50);
    EXPECT_EQ(bar->slider()->left(), 54);
    moveTo(bar, 59, 5); // nearest(49.5...) is still 50: no report
    moveTo(bar, 500, 5);
    EXPECT_EQ(bar->position(), 100);
    release(bar, 500, 5);
    EXPECT_FALSE(bar->dragging());
    EXPECT_EQ(changes, (std::vector<int>{50, 100}));
    EXPECT_EQ(bar->lastChange(), 50);
}

// A press to the right of the slider pages toward the pointer at once (0 -> 1), and the timer then
// adds 3 every 100 ms. That gives 1 + 3 = 4, twenty more ticks give 64, and the next ten stop at
// 69, the value (80 - 5) * 100 / 109 = 68.8 -> 69 under the pointer.
TEST_F(TrackBarTest, PagingTowardThePointerRepeatsEvery100Milliseconds) {
    press(bar, 80, 10);
    EXPECT_EQ(bar->position(), 1);
    sim.advance(100);
    EXPECT_EQ(bar->position(), 4);
    sim.advance(2000);
    EXPECT_EQ(bar->position(), 64);
    sim.advance(1000);
    EXPECT_EQ(bar->position(), 69); // never beyond the value under the pointer
    release(bar, 80, 10);
    EXPECT_FALSE(bar->paging());
}

// While vertical, the same press moves 1 per 100 ms: 1 at the press plus three ticks gives 4.
TEST_F(TrackBarTest, VerticalPagingStepsByOnePageSize) {
    bar->setOrientation(TskProgressBarOrientation::skVertical);
    bar->setBounds(20, 30, 20, 120);
    ASSERT_EQ(bar->slider()->height(), 11);
    press(bar, 10, 80);
    sim.advance(300);
    EXPECT_EQ(bar->position(), 4);
    release(bar, 10, 80);
}

TEST_F(TrackBarTest, LeavingTheControlStopsPagingForGood) {
    press(bar, 80, 10);
    sim.advance(100);
    // y = 40 lies outside the 20-pixel-high bar; coming back inside does not restart paging, so
    // the position stays at 4.
    moveTo(bar, 80, 40);
    moveTo(bar, 80, 10);
    sim.advance(500);
    EXPECT_EQ(bar->position(), 4);
    release(bar, 80, 10);
}

TEST_F(TrackBarTest, MinAndMaxKeepTheRangeAndThePosition) {
    bar->setMax(10);
    bar->setPosition(2);
    changes.clear();
    // Raising min above the position pulls the position up and reports it once.
    bar->setMin(5);
    EXPECT_EQ(bar->position(), 5);
    EXPECT_EQ(changes, std::vector<int>{5});
    // A max below min is raised to min, which leaves the empty range 5..5; in it any position
    // becomes 5 and the slider rests at 0.
    bar->setMax(3);
    EXPECT_EQ(bar->max(), 5);
    EXPECT_EQ(bar->min(), 5);
    bar->setPosition(-100);
    EXPECT_EQ(bar->position(), 5);
    EXPECT_EQ(bar->slider()->left(), 0);
}

TEST_F(TrackBarTest, PageAndLineSizesAreComparedWithMax) {
    // A page size above max (100) is refused and the old 1 is kept, while 100 itself is accepted;
    // a negative line size is refused too.
    bar->setPageSize(150);
    EXPECT_EQ(bar->pageSize(), 1);
    bar->setPageSize(100);
    EXPECT_EQ(bar->pageSize(), 100);
    bar->setLineSize(-1);
    EXPECT_EQ(bar->lineSize(), 1);
}

TEST_F(TrackBarTest, SameValueRepositionsWithoutReporting) {
    bar->setPosition(30);
    changes.clear();
    bar->slider()->setLeft(0);
    // Setting the current value again still moves the slider back to 30 * 109 / 100 = 32, but
    // onChange does not fire.
    bar->setPosition(30);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(bar->slider()->left(), 32);
}

TEST_F(TrackBarTest, MacOSStyleTurnsTransparencyOn) {
    EXPECT_TRUE(bar->transparent());
    // Transparency turned off stays off under WinXP, but switching back to MacOS turns it on
    // again.
    bar->setTransparent(false);
    bar->setUIStyle(TskUIStyle::WinXP);
    EXPECT_FALSE(bar->transparent());
    bar->setUIStyle(TskUIStyle::MacOS);
    EXPECT_TRUE(bar->transparent());
}

TEST_F(TrackBarTest, KeysStepThroughTheRange) {
    bar->setLineSize(10);
    bar->setPageSize(25);
    form->focusControl(bar);
    struct Step {
        int key, position;
    };
    // With line size 10 and page size 25, Right adds a line (10), Next adds a page (35), Up takes
    // a line off (25), End and Home jump to 100 and 0, and Prior at 0 stays at 0.
    for (const Step& s : {Step{vk::Right, 10}, Step{vk::Next, 35}, Step{vk::Up, 25}, Step{vk::End, 100},
                          Step{vk::Home, 0}, Step{vk::Prior, 0}}) {
        key(s.key);
        EXPECT_EQ(bar->position(), s.position) << s.key;
    }
    // Prior left the value unchanged, so only five changes are reported.
    EXPECT_EQ(changes, (std::vector<int>{10, 35, 25, 100, 0}));
}

TEST_F(TrackBarTest, TicksMarkEveryFrequencyAndMax) {
    bar->setMax(10);
    bar->setFrequency(3);
    bar->setShowTick(true);
    bar->setTransparent(false);
    bar->setColor(clWhite);
    Bitmap b(bar->width(), bar->height(), 32);
    bar->paint(b.canvas());
    // Ticks fall at 0, 3, 6 and 9 and at max itself: 3 * 109 / 10 = 32, plus 5 gives 37, and 10
    // gives 114.
    std::vector<int> ticks;
    for (int x = 0; x < b.width(); ++x)
        if (b.pixel(x, b.height() - 1) == clBlack) ticks.push_back(x);
    // x = i * 109 / 10 + 5
    EXPECT_EQ(ticks, (std::vector<int>{5, 37, 70, 103, 114}));
}

TEST_F(TrackBarTest, TheThemeBarReplacesAnAssignedOneAndIsCachedAtFullLength) {
    Bitmap other(30, 9, 24);
    // The assigned 30 x 9 picture gives way to the theme's 45 x 5 bar, and the cache is stretched
    // to the control's full 120-pixel length; turning vertical swaps the cache to 5 x 120.
    bar->setBarImage(other);
    EXPECT_EQ(bar->barImage().width(), 45);
    EXPECT_EQ(bar->barImage().height(), 5);
    EXPECT_EQ(bar->barCache().width(), 120);
    bar->setOrientation(TskProgressBarOrientation::skVertical);
    bar->setBounds(20, 30, 20, 120);
    EXPECT_EQ(bar->barCache().width(), 5);
    EXPECT_EQ(bar->barCache().height(), 120);
    EXPECT_EQ(bar->width(), 19); // the vertical slider is 19 wide
}

} // namespace
