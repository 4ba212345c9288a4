/*
 * Tests the framework Edit with keyboard, mouse and clipboard input through the fixture's
 * simulated system. The fixture creates two edits, the first counting onChange, so tab and focus
 * tests have a target. gapX turns a character position into an x for the mouse tests.
 */
#include "framework/Edit.h"
#include "SkinFixture.h"
#include "framework/TextRenderer.h"

namespace {

using namespace orvo;

class EditTest : public SkinFixture {
protected:
    EditTest() {
        edit = new Edit(form);
        edit->setParent(form);
        edit->setBounds(10, 10, 150, 21);
        edit->onChange = [this](Component*) { ++changes; };
        other = new Edit(form);
        other->setParent(form);
        other->setBounds(10, 40, 150, 21);
    }
    // x of the gap before character `pos`, in the edit's coordinates.
    int gapX(int pos) { return 2 + 1 + text::width(edit->font(), edit->text().substr(0, pos)); }

    Edit* edit = nullptr;
    Edit* other = nullptr;
    int changes = 0;
};

// helo, Left, l gives hello. Home and Delete drop the h, End and backspace drop the o, then ! is
// added. That is 4 + 1 + 1 + 1 + 1 = 8 edits, each firing onChange, while caret moves fire none.
TEST_F(EditTest, TypingDeletingAndMovingTheCaret) {
    form->focusControl(edit);
    type("helo");
    key(vk::Left);
    type("l");
    EXPECT_EQ(edit->text(), "hello");
    key(vk::Home);
    key(vk::Delete);
    key(vk::End);
    type("\b!");
    EXPECT_EQ(edit->text(), "ell!");
    EXPECT_EQ(edit->caretPos(), 4);
    EXPECT_EQ(changes, 8);
}

// Typing X over bc leaves the caret at 2. Left then collapses the def selection to its start
// rather than moving one further left.
TEST_F(EditTest, ShiftSelectsAndTypingReplacesTheSelection) {
    edit->setText("abcdef");
    form->focusControl(edit);
    key(vk::Home);
    key(vk::Right);
    withKeyHeld(vk::Shift, [&] {
        key(vk::Right);
        key(vk::Right);
    });
    EXPECT_EQ(edit->selText(), "bc");
    type("X");
    EXPECT_EQ(edit->text(), "aXdef");
    withKeyHeld(vk::Shift, [&] { key(vk::End); });
    EXPECT_EQ(edit->selText(), "def");
    key(vk::Left);
    EXPECT_EQ(edit->selLength(), 0);
    EXPECT_EQ(edit->caretPos(), 2);
}

// Shift+Insert pastes only the first line of the two-line clipboard text, at the caret just after
// me.
TEST_F(EditTest, ClipboardThroughTheSystem) {
    edit->setText("copy me");
    form->focusControl(edit);
    type("\x01\x03"); // select all, copy
    EXPECT_EQ(sim.clipboardText(), "copy me");
    key(vk::End);
    withKeyHeld(vk::Shift, [&] { key(vk::Left), key(vk::Left); });
    type("\x18"); // cut
    EXPECT_EQ(edit->text(), "copy ");
    EXPECT_EQ(sim.clipboardText(), "me");
    key(vk::Home);
    type("\x16"); // paste
    EXPECT_EQ(edit->text(), "mecopy ");
    sim.setClipboardText("line one\r\nline two");
    withKeyHeld(vk::Shift, [&] { key(vk::Insert); });
    EXPECT_EQ(edit->text(), "meline onecopy ");
}

TEST_F(EditTest, ReadOnlyCopiesButNeverChanges) {
    edit->setText("fixed");
    edit->setReadOnly(true);
    form->focusControl(edit);
    changes = 0;
    type("x\b\x18\x16\x03");
    key(vk::Delete);
    EXPECT_EQ(edit->text(), "fixed");
    EXPECT_EQ(sim.clipboardText(), "fixed");
    EXPECT_EQ(changes, 0);
}

// A paste that would pass MaxLength is refused whole rather than cut short, and setText ignores
// the limit.
TEST_F(EditTest, MaxLengthLimitsTypingAndPastingNotTheProgram) {
    edit->setMaxLength(4);
    form->focusControl(edit);
    type("12345");
    EXPECT_EQ(edit->text(), "1234");
    key(vk::Home);
    sim.setClipboardText("ab");
    type("\x16");
    EXPECT_EQ(edit->text(), "1234");
    edit->setText("123456");
    EXPECT_EQ(edit->text(), "123456");
}

// Tabbing into an edit selects all only while AutoSelect is on. A click places the caret at the
// gap without selecting.
TEST_F(EditTest, AutoSelectOnTabButNotOnAClick) {
    edit->setText("first");
    other->setText("second");
    form->focusControl(edit);
    send(msg::KeyDown, vk::Tab);
    EXPECT_EQ(form->activeControl(), other);
    EXPECT_EQ(other->selText(), "second");
    other->setAutoSelect(false);
    other->setSelStart(0);
    form->focusControl(edit);
    send(msg::KeyDown, vk::Tab);
    EXPECT_EQ(other->selLength(), 0);
    form->focusControl(nullptr);
    click(edit, gapX(2), 5);
    EXPECT_EQ(edit->selLength(), 0);
    EXPECT_EQ(edit->caretPos(), 2);
}

TEST_F(EditTest, DraggingSelects) {
    edit->setText("drag across");
    press(edit, gapX(1), 5);
    moveTo(edit, gapX(4), 5);
    release(edit, gapX(4), 5);
    EXPECT_EQ(edit->selText(), "rag");
}

// The caret sits after all 26 characters, yet a black caret pixel is still found in row 10 inside
// the 40-pixel box, so the text must have scrolled.
TEST_F(EditTest, LongTextScrollsToKeepTheCaretVisible) {
    edit->setBounds(10, 10, 40, 21);
    form->focusControl(edit);
    type("a rather long line of text");
    Bitmap b(edit->width(), edit->height(), 32);
    edit->paint(b.canvas());
    // The caret is drawn inside the control.
    bool caret = false;
    for (int x = 2; x < edit->width() - 2; ++x) caret |= b.pixel(x, 10) == clBlack;
    EXPECT_TRUE(caret);
    EXPECT_EQ(edit->caretPos(), 26);
}

} // namespace
