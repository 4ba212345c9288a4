/*
 * Tests the radio group's layout, selection, keyboard and click handling and style passing, and
 * the group box's painted frame. RadioGroupTest builds the direction group described below,
 * counting onClick calls in `clicks` and checking that the sender is the group. positions() reads
 * the left and top of each item button within the group. GroupBoxTest paints a white DeepBlue box
 * with a blue border onto a bitmap so frame and caption-gap pixels can be checked.
 */
#include "SkinFixture.h"
#include "framework/Canvas.h"
#include "framework/Exception.h"
#include "framework/Label.h"
#include "framework/TextRenderer.h"
#include "skin/CheckBox.h"
#include "skin/Skgroupbox.h"
#include "skin/Skradiogroup.h"
#include "skin/Skthemes.h"

#include <vector>

namespace {

using namespace orvo;
using namespace orvo::skin;

// The settings window's direction group: 265 x 73, MacOS, two columns, top margin 8, font height 11.
class RadioGroupTest : public SkinFixture {
protected:
    RadioGroupTest() {
        group = new TskRadioGroup(form);
        group->setParent(form);
        group->setBounds(40, 144, 265, 73);
        group->setUIStyle(TskUIStyle::MacOS);
        group->setCaption(" Duzada Direction ");
        group->setColumns(2);
        group->setItems({"Top to Bottom", "Bottom to Top", "Left to Right", "Right to Left"});
        group->onClick = [this](Component* sender) {
            EXPECT_EQ(sender, group);
            ++clicks;
        };
    }
    std::vector<Point> positions() const {
        std::vector<Point> out;
        for (const TskCheckBox* b : group->buttons()) out.push_back({b->left(), b->top()});
        return out;
    }
    TskRadioGroup* group = nullptr;
    int clicks = 0;
};

// Items fill a column top to bottom before the next column starts. Rows are items divided by
// columns, rounded up, and each row is 52 div rows high. Two rows give 26 and y 19 and 45; columns
// sit at x 8 and 135.
TEST_F(RadioGroupTest, ArrangesColumnByColumn) {
    ASSERT_EQ(group->font().height, -11);
    EXPECT_EQ(positions(), (std::vector<Point>{{8, 19}, {8, 45}, {135, 19}, {135, 45}}));
    struct Case {
        int columns;
        std::vector<std::string> items;
        std::vector<Point> expected;
    };
    const std::vector<Case> cases = {
        // rows 2, colW 85: column 2 stays empty
        {3, {"a", "b", "c", "d"}, {{8, 19}, {8, 45}, {93, 19}, {93, 45}}},
        // rows 3, rowH 17, y0 = 19 + (52 mod 3) div 2
        {2, {"a", "b", "c", "d", "e"}, {{8, 19}, {8, 36}, {8, 53}, {135, 19}, {135, 36}}},
        // no columns are laid out as one
        {0, {"a", "b"}, {{8, 19}, {8, 45}}},
    };
    for (const Case& c : cases) {
        group->setItems(c.items);
        group->setColumns(c.columns);
        EXPECT_EQ(positions(), c.expected) << c.columns << " columns, " << c.items.size() << " items";
    }
    // setColumns(-2) reads back as 0, and after setTopMargin(-1) the margin still reads 8.
    group->setColumns(-2);
    group->setTopMargin(-1);
    EXPECT_EQ(group->columns(), 0);
    EXPECT_EQ(group->topMargin(), 8);
}

// setItemIndex fires onClick only when the index changes to a valid item. Repeats and out-of-range
// values are ignored, and -1 clears the selection without a click. Bad indexes make getChecked and
// getItemEnabled return false, while setChecked throws.
TEST_F(RadioGroupTest, ItemIndexSelectsOneAndIgnoresOutOfRange) {
    EXPECT_EQ(group->itemIndex(), -1);
    group->setItemIndex(2);
    EXPECT_EQ(group->itemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    group->setItemIndex(2);
    group->setItemIndex(4);
    group->setItemIndex(-2);
    EXPECT_EQ(group->itemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    group->setItemIndex(0);
    // Selecting item 0 unchecks the earlier item 2.
    EXPECT_FALSE(group->getChecked(2));
    EXPECT_EQ(clicks, 2);
    group->setItemIndex(-1);
    EXPECT_EQ(group->itemIndex(), -1);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(group->getChecked(7));
    EXPECT_FALSE(group->getItemEnabled(-1));
    EXPECT_THROW(group->setChecked(9, true), Exception);
}

// A second click on the selected item adds no click, while a click on the group's own area fires
// onClick directly.
TEST_F(RadioGroupTest, ClickingAnItemSelectsItOnce) {
    TskCheckBox* item = group->buttons()[3];
    click(item, 3, 3);
    click(item, 3, 3);
    EXPECT_EQ(group->itemIndex(), 3);
    EXPECT_EQ(clicks, 1);
    click(group, 200, 5); // the group's own area
    EXPECT_EQ(clicks, 2);
}

// Shortening the list keeps the existing button objects and a selection that is still in range.
TEST_F(RadioGroupTest, RemovingTheLastLineKeepsTheOtherButtons) {
    group->setItemIndex(1);
    TskCheckBox* first = group->buttons()[0];
    group->setItems({"Top to Bottom", "Bottom to Top", "Left to Right"});
    EXPECT_EQ(group->buttons().size(), 3u);
    EXPECT_EQ(group->buttons()[0], first);
    EXPECT_EQ(group->itemIndex(), 1);
}

// With no selection, focusing the group leaves focus on it; with a selection, focus moves to that
// item's button.
TEST_F(RadioGroupTest, TabbingInFocusesTheSelectedItemOrStaysOnTheGroup) {
    form->focusControl(group);
    EXPECT_EQ(form->activeControl(), group);
    form->focusControl(nullptr);
    group->setItemIndex(1);
    form->focusControl(group);
    EXPECT_EQ(form->activeControl(), group->buttons()[1]);
}

// Down and Up move focus and selection together and wrap round. From 0: Down gives 1, Up gives 0,
// Up gives 3. Each move fires a click, so the first selection plus three moves make 4.
TEST_F(RadioGroupTest, ArrowKeysMoveTheFocusAndTheSelection) {
    group->setItemIndex(0);
    form->focusControl(group);
    key(vk::Down);
    EXPECT_EQ(form->activeControl(), group->buttons()[1]);
    EXPECT_EQ(group->itemIndex(), 1);
    key(vk::Up);
    key(vk::Up); // wraps round to the last item
    EXPECT_EQ(group->itemIndex(), 3);
    EXPECT_EQ(clicks, 4);
}

// A style set on the group reaches every item button along with that style's font colour. The
// group's border follows the style, and transparency also reaches the items.
TEST_F(RadioGroupTest, StyleAndFontReachTheItems) {
    group->setUIStyle(TskUIStyle::WinXP);
    for (const TskCheckBox* b : group->buttons()) {
        EXPECT_EQ(b->uiStyle(), TskUIStyle::WinXP);
        EXPECT_EQ(b->font().color, GetInsideThemeColor(TskUIStyle::WinXP, item::ControlFontColor));
    }
    EXPECT_EQ(group->borderColor(), GetInsideThemeColor(TskUIStyle::WinXP, item::ControlBorderColor));
    group->setTransparent(true);
    for (const TskCheckBox* b : group->buttons()) EXPECT_TRUE(b->transparent());
}

class GroupBoxTest : public SkinFixture {
protected:
    GroupBoxTest() {
        box = new TskGroupBox(form);
        box->setParent(form);
        box->setBounds(10, 10, 120, 60);
        box->setUIStyle(TskUIStyle::DeepBlue);
        box->setColor(clWhite);
        box->setBorderColor(clBlue);
    }
    // Paints the box alone onto a 32-bit bitmap of its own size, so pixel coordinates are relative
    // to the box.
    Bitmap painted() {
        Bitmap b(box->width(), box->height(), 32);
        box->paint(b.canvas());
        return b;
    }
    TskGroupBox* box = nullptr;
};

// The top edge runs at y = 11 div 2 + 1 = 6 for font height 11. Its gap starts by x 3 and ends
// past the caption width plus 6. The two leftmost pixels, the far side of the gap, the bottom
// corners and the right end are blue, and the row above is the white background.
TEST_F(GroupBoxTest, CaptionSitsInAGapOfTheTopEdge) {
    box->setCaption("Info");
    const Bitmap b = painted();
    const int y = 11 / 2 + 1;
    const int gapEnd = text::width(box->font(), "Info") + 6;
    EXPECT_EQ(b.pixel(0, y), clBlue);
    EXPECT_EQ(b.pixel(1, y), clBlue);
    EXPECT_NE(b.pixel(3, y), clBlue);
    EXPECT_EQ(b.pixel(gapEnd + 1, y), clBlue);
    EXPECT_EQ(b.pixel(0, 59), clBlue);
    EXPECT_EQ(b.pixel(119, 59), clBlue);
    EXPECT_EQ(b.pixel(119, y), clBlue);
    EXPECT_EQ(b.pixel(0, y - 1), clWhite);
}

// With no caption, the whole top line at y 6 is unbroken blue.
TEST_F(GroupBoxTest, EmptyCaptionClosesTheFrame) {
    box->setCaption("");
    const Bitmap b = painted();
    for (int x = 0; x < 120; ++x) EXPECT_EQ(b.pixel(x, 6), clBlue) << x;
}

// A disabled caption contains rgb(128,128,128) pixels somewhere in its area, and the frame stays
// blue.
TEST_F(GroupBoxTest, DisabledCaptionTurnsGreyAndTheFrameStays) {
    box->setCaption("WWW");
    box->setEnabled(false);
    const Bitmap b = painted();
    bool grey = false;
    for (int y = 0; y < 13; ++y)
        for (int x = 5; x < 30; ++x) grey |= b.pixel(x, y) == rgb(128, 128, 128);
    EXPECT_TRUE(grey);
    EXPECT_EQ(b.pixel(0, 59), clBlue);
}

// The TskCheckBox child takes the box's new style; the plain Label child has no style and is not
// checked.
TEST_F(GroupBoxTest, StyleIsHandedToThemedChildrenOnly) {
    auto* check = new TskCheckBox(form);
    check->setParent(box);
    auto* label = new Label(form);
    label->setParent(box);
    box->setUIStyle(TskUIStyle::Protein);
    EXPECT_EQ(check->uiStyle(), TskUIStyle::Protein);
    EXPECT_EQ(box->borderColor(), GetInsideThemeColor(TskUIStyle::Protein, item::ControlBorderColor));
}

} // namespace
