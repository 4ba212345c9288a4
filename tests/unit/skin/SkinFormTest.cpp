/*
 * Tests the skinned-form control, which shapes its form's window to a picture. BitmapRegionRects
 * turns each row of a picture into rectangles covering the runs that are not in the key colour.
 * TskSkinForm sizes itself and the form to the picture and hands those rectangles to the simulated
 * window as its region. Further tests cover the outline painted when there is no picture, a window
 * move started by any mouse button, doing nothing when the owner is not a form, and choosing the
 * work area of the monitor that holds most of the form.
 */
#include "SkinFixture.h"

#include "skin/BitmapRegion.h"
#include "skin/ControlHelpers.h"
#include "skin/SkinPictures.h"
#include "skin/Skskinform.h"

using namespace orvo;
using namespace orvo::skin;

namespace {

// Builds a one-row 24-bit picture with one pixel per colour, in the order given.
Bitmap row(std::initializer_list<Color> pixels) {
    Bitmap b(static_cast<int>(pixels.size()), 1, 24);
    int x = 0;
    for (Color c : pixels) b.setPixel(x++, 0, c);
    return b;
}

TEST(SetBitmapWindow, OneRectanglePerRunAndNeverTheLastColumn) {
    const Color k = clFuchsia, o = 0x336699;
    struct Case {
        Bitmap picture;
        std::vector<Rect> rects;
    };
    // Each run stops at a key pixel or before the last column. For {o,o,k,o,o}, the first run is
    // columns 0 and 1; the second starts at 3 and stops at 4, which leaves column 4 out.
    const Case cases[] = {
        {row({o, o, o, o}), {{0, 0, 3, 1}}},
        {row({o, o, k, o, o}), {{0, 0, 2, 1}, {3, 0, 4, 1}}},
        {row({k, k, k}), {}},
        {row({k, o, o}), {{1, 0, 2, 1}}},
        {row({o}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BitmapRegionRects(c.picture, k), c.rects);
    // A colour that never occurs (a system colour code) keeps all but the last column.
    EXPECT_EQ(BitmapRegionRects(row({k, o, k}), 0x8000000F), (std::vector<Rect>{{0, 0, 2, 1}}));
}

class SkinForm : public SkinFixture {
protected:
    SkinForm()
        : SkinFixture(darkHiddenForm()) {}
    // Every new skin control counts its region changes, so a test can see whether an assignment
    // rebuilt the region.
    TskSkinForm* makeSkin() {
        auto* skin = new TskSkinForm(form);
        skin->setParent(form);
        skin->onRegionChanged = [this](Component*) { ++regionChanges; };
        return skin;
    }
    // A reference to the region the simulated system holds for the form's window, so it shows
    // every later change.
    std::vector<Rect>& region() { return sim.window(form->handle())->region; }
    int regionChanges = 0;
};

TEST_F(SkinForm, SettingsSkinHasTheRoundedOutline) {
    Bitmap skin;
    // The fuchsia corners of the embedded MAIN_SKIN picture leave a rounded outline, with two
    // narrowed rows at the top and two at the bottom.
    ASSERT_TRUE(LoadSkinPicture("MAIN_SKIN", skin));
    ASSERT_EQ(skin.width(), 679);
    ASSERT_EQ(skin.height(), 398);
    std::vector<Rect> expected;
    expected.push_back({3, 1, 676, 2});
    expected.push_back({2, 2, 677, 3});
    // Rows 3 to 394 keep columns 1 to 677; the last column, 678, is left out as in every run.
    for (int y = 3; y <= 394; ++y) expected.push_back({1, y, 678, y + 1});
    expected.push_back({2, 395, 677, 396});
    expected.push_back({3, 396, 676, 397});
    EXPECT_EQ(BitmapRegionRects(skin, clFuchsia), expected);

    TskSkinForm* control = makeSkin();
    // Assigning the picture sets the window region to the same rectangles and the form to the
    // picture's size.
    control->setPicture(&skin);
    EXPECT_EQ(region(), expected);
    EXPECT_EQ(form->width(), 679);
    EXPECT_EQ(form->height(), 398);
}

TEST_F(SkinForm, PictureSizesControlAndFormAndEveryAssignmentReshapes) {
    TskSkinForm* skin = makeSkin();
    EXPECT_EQ(skin->width(), 200);
    EXPECT_EQ(skin->height(), 100);
    EXPECT_EQ(skin->transparentColor(), clFuchsia);

    skin->setPicture(nullptr); // empty: nothing changes
    EXPECT_EQ(regionChanges, 0);
    EXPECT_EQ(form->width(), 200);

    // Bounds set by hand are replaced by the next picture, which puts the control at 0,0 at the
    // picture's size.
    skin->setBounds(5, 6, 10, 10);
    Bitmap picture(100, 50, 24);
    picture.fill(0x445566);
    // One key pixel at the top-left makes the first row start at column 1, giving {1,0,99,1}.
    picture.setPixel(0, 0, clFuchsia);
    skin->setPicture(&picture);
    EXPECT_EQ(skin->boundsRect(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(form->width(), 100);
    EXPECT_EQ(form->height(), 50);
    EXPECT_EQ(regionChanges, 1);
    EXPECT_EQ(region().front(), (Rect{1, 0, 99, 1}));

    skin->setColor(clFuchsia); // the same colour rebuilds all the same
    EXPECT_EQ(regionChanges, 2);
    skin->setColor(0x445566); // now almost everything is cut out
    EXPECT_EQ(regionChanges, 3);
    // With 0x445566 as the key, only the fuchsia pixel at 0,0 stays, as a single 1 x 1 rectangle.
    EXPECT_EQ(region().size(), 1u);
    EXPECT_EQ(region().front(), (Rect{0, 0, 1, 1}));

    // A picture wholly in the key colour still yields one rectangle, an empty one, rather than no
    // region at all.
    Bitmap allKey(4, 4, 24);
    allKey.fill(0x445566);
    skin->setPicture(&allKey);
    ASSERT_EQ(region().size(), 1u);
    EXPECT_TRUE(region().front().isEmpty()); // no visible or clickable area
}

TEST_F(SkinForm, PaintsThePictureOrAnOutline) {
    TskSkinForm* skin = makeSkin();
    int paints = 0;
    skin->onPaint = [&](Component*) { ++paints; };
    // With no picture, the control draws black at its edges and leaves the form's own dark colour
    // inside.
    show();
    EXPECT_EQ(shown(0, 0), clBlack);
    EXPECT_EQ(shown(199, 50), clBlack);
    EXPECT_EQ(shown(100, 50), 0x303030u);
    Bitmap picture(60, 40, 24);
    picture.fill(0x10A0F0);
    skin->setPicture(&picture);
    // After the assignment, the picture is painted from the control's origin and the paint handler
    // has run.
    EXPECT_EQ(shown(30, 20), 0x10A0F0u);
    EXPECT_GT(paints, 0);
}

// Every mouse-down, whatever the button, asks the shell to move the form's window after
// onMouseDown has run, so the handler sees 0, then 1, then 2 earlier move calls.
TEST_F(SkinForm, AnyButtonStartsTheMoveAfterOnMouseDown) {
    TskSkinForm* skin = makeSkin();
    Bitmap picture(60, 40, 24);
    picture.fill(0x10A0F0);
    skin->setPicture(&picture);
    show();
    std::vector<size_t> movesSeenAtMouseDown;
    skin->onMouseDown = [&](Component*, MouseButton, ShiftState, int, int) {
        movesSeenAtMouseDown.push_back(sim.shellCalls().size());
    };
    handleMouse(msg::LButtonDown, 10, 10, msg::MkLButton);
    handleMouse(msg::LButtonUp, 10, 10);
    handleMouse(msg::RButtonDown, 20, 10, msg::MkRButton);
    // The middle button goes straight to mouseDown, with no message, and still starts a move.
    skin->mouseDown(MouseButton::Middle, 0, 5, 5);
    ASSERT_EQ(sim.shellCalls().size(), 3u);
    for (const sim::ShellCall& call : sim.shellCalls()) {
        EXPECT_EQ(call.what, "move");
        EXPECT_EQ(call.detail, std::to_string(form->handle()));
    }
    EXPECT_EQ(movesSeenAtMouseDown, (std::vector<size_t>{0, 1, 2}));
    // No window holds the mouse capture afterwards.
    EXPECT_EQ(sim.captureWindow(), 0u);
}

// When the owner is not a form, assigning a picture changes no region and a mouse-down starts no
// move.
TEST(SkinFormWithoutForm, DoesNothing) {
    sim::SimPort sim;
    setPort(&sim);
    Component owner(nullptr);
    TskSkinForm skin(&owner);
    Bitmap picture(10, 10, 24);
    int changes = 0;
    skin.onRegionChanged = [&](Component*) { ++changes; };
    skin.setPicture(&picture);
    skin.mouseDown(MouseButton::Left, 0, 1, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(sim.shellCalls().empty());
    // The port is cleared so that nothing goes on using this local simulator once it is gone.
    setPort(nullptr);
}

} // namespace

// GetWorkAreaRect picks the monitor that overlaps most of the main form, or the nearest one when
// none overlaps it.
TEST_F(SkinForm, TheWorkAreaIsThatOfTheMonitorHoldingMostOfTheMainForm) {
    const Monitor primary = sim::SimPort::monitorAt({0, 0, 1024, 768}, true);
    const Monitor right = sim::SimPort::monitorAt({1024, 100, 1824, 700});
    sim.setMonitors({primary, right});
    struct Case {
        const char* name;
        int left, top;
        Rect workArea;
    };
    // At left 1000, the 200-wide form spans 1000 to 1200: 24 columns lie on the primary and 176 on
    // the right monitor, so the right one wins. At 900 the split is 124 to 76, so the primary
    // wins. At 1300,720 the form lies below the right monitor and overlaps neither.
    const Case cases[] = {
        {"on the primary", 100, 100, primary.workArea},
        {"on the right monitor", 1200, 200, right.workArea},
        {"mostly on the right monitor", 1000, 200, right.workArea},
        {"mostly on the primary", 900, 200, primary.workArea},
        {"on none, nearest the right monitor", 1300, 720, right.workArea},
    };
    for (const Case& c : cases) {
        form->setBounds(c.left, c.top, 200, 120);
        EXPECT_EQ(GetWorkAreaRect(), c.workArea) << c.name;
    }
}
