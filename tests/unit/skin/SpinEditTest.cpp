/*
 * Tests the spin edit, a text box with up and down arrow buttons that step its integer value. The
 * fixture places one WinXP edit that steps by 10 and records its text at each change. It also
 * places a second edit that is used only to take the focus away. The tests cover the layout,
 * clamping and parsing of the value, typing rules and beeps, repeat while an arrow is held, the
 * order of key handling, the rewrite on leaving, and how the style reaches the frame and buttons.
 */
#include "skin/SpinEdit.h"
#include "SkinFixture.h"
#include "skin/Skthemes.h"

#include <climits>
#include <vector>

namespace {

using namespace orvo;
using namespace orvo::skin;

// The settings window's region edits: 49 x 19, WinXP, increment 10.
class SpinEditTest : public SkinFixture {
protected:
    // onChange reads the text at each change, so a test sees the sequence of values the edit
    // showed.
    SpinEditTest() {
        spin = new TskSpinEdit(form);
        spin->setParent(form);
        spin->setBounds(48, 188, 49, 19);
        spin->setUIStyle(TskUIStyle::WinXP);
        spin->setIncrement(10);
        spin->onChange = [this](Component*) { changes.push_back(spin->text()); };
        other = new TskSpinEdit(form);
        other->setParent(form);
        other->setBounds(160, 188, 49, 19);
    }
    TskSpinEdit* spin = nullptr;
    TskSpinEdit* other = nullptr;
    std::vector<std::string> changes;
};

TEST_F(SpinEditTest, LayoutOfTheButtonsAndTheTextArea) {
    TskSpinButtons* b = spin->button();
    // The 49 x 19 control loses 2 pixels of frame on each side, which leaves a 45 x 15 client
    // area.
    EXPECT_EQ(spin->clientWidth(), 45);
    EXPECT_EQ(spin->clientHeight(), 15);
    // Client (30, 0) is (32, 2) of the control.
    EXPECT_EQ(b->boundsRect(), (Rect{32, 2, 47, 17}));
    // The two arrow halves are 8 high and share one row: 0 to 8 and 7 to 15.
    EXPECT_EQ(b->upButton()->boundsRect(), (Rect{0, 0, 15, 8}));
    EXPECT_EQ(b->downButton()->boundsRect(), (Rect{0, 7, 15, 15}));
    EXPECT_EQ(spin->textArea(), (Rect{0, 0, 28, 16}));
}

TEST_F(SpinEditTest, ValueIsClampedOnlyWhenTheLimitsDiffer) {
    struct Case {
        int min, max, set;
        std::string shown;
    };
    // The value is clamped only when min and max differ. Below min gives min; otherwise above max
    // gives max. So with min 10 and max 5, a value of 7 or 3 gives 10 and 12 gives 5. With equal
    // limits, even INT_MIN is kept.
    for (const Case& c :
         {Case{0, 0, -25, "-25"}, Case{0, 100, 130, "100"}, Case{0, 100, -1, "0"}, Case{10, 5, 7, "10"},
          Case{10, 5, 12, "5"}, Case{10, 5, 3, "10"}, Case{0, 0, INT_MIN, "-2147483648"}}) {
        spin->setMinValue(c.min);
        spin->setMaxValue(c.max);
        spin->setValue(c.set);
        EXPECT_EQ(spin->text(), c.shown) << c.min << ".." << c.max << " " << c.set;
    }
}

// Anything that is not a plain signed integer in int range reads as the minimum, even with a
// leading space or when the number is too large. The text -7 reads as itself, although it is below
// the minimum.
TEST_F(SpinEditTest, TextThatIsNoIntegerReadsAsMinValue) {
    spin->setMinValue(3);
    spin->setMaxValue(9);
    for (const char* text : {"", "-", "5-", "12a", "99999999999", " 4"}) {
        spin->setText(text);
        EXPECT_EQ(spin->value(), 3) << text;
    }
    spin->setText("-7");
    EXPECT_EQ(spin->value(), -7);
}

// From empty text, the up arrow starts at min 0 and adds the increment of 10. A read-only edit
// ignores the down arrow and beeps once.
TEST_F(SpinEditTest, ArrowFromEmptyTextStartsAtMinValue) {
    spin->setText("");
    spin->upClick(spin);
    EXPECT_EQ(spin->text(), "10");
    spin->setReadOnly(true);
    spin->downClick(spin);
    EXPECT_EQ(spin->text(), "10");
    EXPECT_EQ(sim.beeps(), 1);
}

// The letter and Enter are each refused with a beep, two in all. The digit and the minus sign go
// in without a beep, and the text 05- then reads as the minimum, 0.
TEST_F(SpinEditTest, TypingRules) {
    form->focusControl(spin);
    key(vk::End);
    type("a\r");
    EXPECT_EQ(spin->text(), "0");
    EXPECT_EQ(sim.beeps(), 2);
    type("5-");
    EXPECT_EQ(spin->text(), "05-");
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(sim.beeps(), 2);
}

// With the editor disabled, the digit, the minus sign and backspace beep once each, three in all,
// and the 0x16 character pastes nothing. The arrow button still steps the value from 40 to 50.
TEST_F(SpinEditTest, EditorDisabledRefusesEditsButNotTheArrows) {
    spin->setEditorEnabled(false);
    spin->setValue(40);
    form->focusControl(spin);
    key(vk::End);
    type("7-\b");
    EXPECT_EQ(sim.beeps(), 3);
    sim.setClipboardText("123");
    type("\x16");
    EXPECT_EQ(spin->text(), "40");
    click(spin->button()->upButton(), 5, 3);
    EXPECT_EQ(spin->text(), "50");
}

// Pressing, holding for 1000 ms and releasing give three steps of 10 in all, and onChange reports
// each one once.
TEST_F(SpinEditTest, HoldingTheUpArrowRepeatsEvery400Milliseconds) {
    TskArrowButton* up = spin->button()->upButton();
    press(up, 5, 3);
    sim.advance(1000);
    EXPECT_EQ(spin->text(), "20");
    release(up, 5, 3);
    EXPECT_EQ(spin->text(), "30");
    EXPECT_EQ(changes, (std::vector<std::string>{"10", "20", "30"}));
}

// The up key steps the value before onKeyDown runs, so the handler already sees 10.
TEST_F(SpinEditTest, UpKeyChangesValueBeforeOnKeyDown) {
    std::string seen;
    spin->onKeyDown = [&](Component*, int&, ShiftState) { seen = spin->text(); };
    form->focusControl(spin);
    key(vk::Up);
    EXPECT_EQ(seen, "10");
    key(vk::Down);
    EXPECT_EQ(spin->text(), "0");
}

TEST_F(SpinEditTest, LeavingRewritesAValueOutsideTheLimits) {
    spin->setMaxValue(100);
    form->focusControl(spin);
    // The text becomes exactly 130, beyond the maximum, and stays so until the focus leaves.
    type("\x01"
         "130");
    EXPECT_EQ(spin->text(), "130");
    form->focusControl(other);
    EXPECT_EQ(spin->text(), "100");
    // Text that is not an integer is left as it is on leaving, not rewritten to the minimum.
    spin->setMinValue(5);
    spin->setText("x");
    form->focusControl(spin);
    form->focusControl(other);
    EXPECT_EQ(spin->text(), "x");
}

TEST_F(SpinEditTest, StyleReachesTheFrameAndTheArrowButtons) {
    // The WinXP style gives the frame its border colour and passes down to the arrow buttons.
    EXPECT_EQ(spin->borderColor(), GetInsideThemeColor(TskUIStyle::WinXP, item::ControlBorderColor));
    EXPECT_EQ(spin->button()->upButton()->uiStyle(), TskUIStyle::WinXP);
    spin->setBorderColor(rgb(104, 104, 104));
    Bitmap b(spin->width(), spin->height(), 32);
    spin->paint(b.canvas());
    // The outermost pixel takes the border colour, and one pixel in shows the edit's own colour.
    EXPECT_EQ(b.pixel(0, 0), rgb(104, 104, 104));
    EXPECT_EQ(b.pixel(1, 1), spin->color());
    // A new edit's buttons start as DeepBlue until the edit's style reaches them.
    EXPECT_EQ(other->button()->uiStyle(), TskUIStyle::DeepBlue);
}

} // namespace
