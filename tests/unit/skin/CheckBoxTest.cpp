/*
 * Tests the MacOS-styled skin check box and radio button on a form. It covers sizing from glyph
 * and font, when OnClick fires, and toggling by mouse, key and accelerator. It also covers radio
 * group exclusivity, disabled drawing and silence while a form loads. add() builds every control
 * the same way and logs each OnClick sender into clicks.
 */
#include "skin/CheckBox.h"
#include "SkinFixture.h"
#include "framework/Canvas.h"
#include "framework/Panel.h"
#include "framework/TextRenderer.h"
#include "skin/RadioButton.h"
#include "skin/Skthemes.h"

#include <vector>

namespace {

using namespace orvo;
using namespace orvo::skin;

class CheckBoxTest : public SkinFixture {
protected:
    template <typename T> T* add(int x, int y, const std::string& caption, WinControl* parent = nullptr) {
        auto* c = new T(form);
        c->setParent(parent ? parent : form);
        c->setLeft(x);
        c->setTop(y);
        c->setCaption(caption);
        c->setUIStyle(TskUIStyle::MacOS);
        c->onClick = [this](Component* sender) { clicks.push_back(sender); };
        return c;
    }
    // Paints into a throwaway bitmap sized from the control. The tests call this before reading
    // width and height.
    void paint(Control* c) {
        Bitmap b(c->width(), c->height(), 32);
        c->paint(b.canvas());
    }
    // Registers a handler under the name Counted so a loaded description can bind OnClick =
    // Counted to it.
    void publishCounter() {
        form->publishHandler("Counted", NotifyEvent([this](Component*) { ++counted; }));
    }
    std::vector<Component*> clicks;
    int counted = 0;
};

TEST_F(CheckBoxTest, AutoSizeFollowsGlyphAndFont) {
    struct Case {
        int fontHeight;
        std::string caption;
    };
    for (const Case& c : {Case{-11, "Mirror Desktop"}, Case{-11, ""}, Case{-20, "Tall"}, Case{-8, "Small"}}) {
        auto* box = add<TskCheckBox>(10, 10, c.caption);
        Font f = box->font();
        f.height = c.fontHeight;
        box->setFont(f);
        paint(box);
        const int th = text::lineHeight(f);
        // The built-in MacOS check box frame is 15 x 17.
        EXPECT_EQ(box->height(), std::max(th + 2, 17) + 4) << c.fontHeight;
        EXPECT_EQ(box->width(), 15 + text::width(f, c.caption) + 8) << c.caption;
        Component::destroy(box);
    }
}

// A line height of 13 gives max(15, 17) + 4 = 21, and an empty caption gives 15 + 8 = 23. The
// radio's 16-wide frame makes 24.
TEST_F(CheckBoxTest, DefaultFontGivesTheDocumentedSize) {
    auto* box = add<TskCheckBox>(10, 10, "");
    ASSERT_EQ(text::lineHeight(box->font()), 13);
    paint(box);
    EXPECT_EQ(box->height(), 21);
    EXPECT_EQ(box->width(), 23);
    auto* radio = add<TskRadioButton>(10, 40, "");
    paint(radio);
    EXPECT_EQ(radio->width(), 24); // 16 x 17 frames
}

// setChecked(false) on an unchecked box and a repeated true fire nothing. setState(cbGrayed) ends
// unchecked, not grayed, and fires because checked changed.
TEST_F(CheckBoxTest, CheckedFiresOnEveryEffectiveChangeOnly) {
    auto* box = add<TskCheckBox>(10, 10, "Box");
    box->setChecked(false);
    EXPECT_TRUE(clicks.empty());
    box->setChecked(true);
    box->setChecked(true);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], box);
    box->setState(TCheckBoxState::cbGrayed);
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(box->state(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(clicks.size(), 2u);
}

// Each press-and-release pair toggles, so the two pairs after the first click leave the box
// checked with three clicks logged. The click also makes the box the active control.
TEST_F(CheckBoxTest, MouseClickTogglesAndDoubleClickCountsTwice) {
    auto* box = add<TskCheckBox>(10, 10, "Box");
    click(box, 3, 3);
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(form->activeControl(), box);
    press(box, 3, 3);
    release(box, 3, 3);
    press(box, 3, 3);
    release(box, 3, 3);
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(clicks.size(), 3u);
}

// A check box toggles on Space's key up, not its key down. A focused radio button ignores both
// Space and Return.
TEST_F(CheckBoxTest, SpaceToggleOnKeyReleaseForCheckBoxesOnly) {
    auto* box = add<TskCheckBox>(10, 10, "Box");
    auto* radio = add<TskRadioButton>(10, 40, "Radio");
    form->focusControl(box);
    send(msg::KeyDown, vk::Space);
    EXPECT_FALSE(box->checked());
    send(msg::KeyUp, vk::Space);
    EXPECT_TRUE(box->checked());
    form->focusControl(radio);
    key(vk::Space);
    key(vk::Return);
    EXPECT_FALSE(radio->checked());
}

// Alt with the accelerator letter focuses and checks the box, and the disabled box ignores its
// letter.
TEST_F(CheckBoxTest, AcceleratorFocusesAndClicks) {
    auto* box = add<TskCheckBox>(10, 10, "&Mirror");
    auto* other = add<TskCheckBox>(10, 40, "&Icons");
    other->setEnabled(false);
    withKeyHeld(vk::Menu, [&] {
        send(msg::Char, 'm');
        send(msg::Char, 'i');
    });
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(form->activeControl(), box);
    EXPECT_FALSE(other->checked());
}

// Radios form a group when they share a parent and group index. Checking y unchecks a without a
// click from a, and other in group 1 keeps its check. Unchecking y directly also fires nothing and
// leaves the group empty.
TEST_F(CheckBoxTest, RadioSiblingsOfOneGroupUncheckEachOther) {
    auto* a = add<TskRadioButton>(10, 10, "Auto");
    auto* y = add<TskRadioButton>(60, 10, "Yes");
    auto* n = add<TskRadioButton>(110, 10, "No");
    auto* other = add<TskRadioButton>(160, 10, "Other");
    other->setGroupIndex(1);
    other->setChecked(true);
    clicks.clear();

    a->setChecked(true);
    y->setChecked(true);
    EXPECT_FALSE(a->checked());
    EXPECT_TRUE(y->checked());
    EXPECT_FALSE(n->checked());
    EXPECT_TRUE(other->checked());
    EXPECT_EQ(clicks, (std::vector<Component*>{a, y}));

    y->setChecked(false);
    EXPECT_FALSE(a->checked() || y->checked() || n->checked());
    EXPECT_EQ(clicks.size(), 2u);
}

// B's handler runs after A is already unchecked. Clicking an already checked radio neither changes
// it nor fires.
TEST_F(CheckBoxTest, RadioHandlerSeesAConsistentGroupAndAClickOnTheCheckedOneDoesNothing) {
    auto* a = add<TskRadioButton>(10, 10, "A");
    auto* b = add<TskRadioButton>(60, 10, "B");
    a->setChecked(true);
    bool sawSiblingUnchecked = false;
    b->onClick = [&](Component*) { sawSiblingUnchecked = !a->checked(); };
    click(b, 2, 2);
    EXPECT_TRUE(sawSiblingUnchecked);
    clicks.clear();
    click(b, 2, 2);
    EXPECT_TRUE(b->checked());
    EXPECT_TRUE(clicks.empty());
}

// Same default group index but a different parent, so checking b leaves a checked.
TEST_F(CheckBoxTest, RadioButtonsUnderOtherParentsAreIndependent) {
    auto* panel = new Panel(form);
    panel->setParent(form);
    panel->setBounds(0, 100, 200, 60);
    auto* a = add<TskRadioButton>(10, 10, "A");
    auto* b = add<TskRadioButton>(10, 10, "B", panel);
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_TRUE(a->checked());
}

// The first paint settles the size, so the second fills a bitmap of the final size. The disabled
// frame is theme image 4, frame 3 when checked and 4 when not, drawn at x = 1 and centred
// vertically. Right of it, some pixel must stay red from the font colour.
TEST_F(CheckBoxTest, DisabledBoxShowsTheDisabledFramesAndKeepsItsCaptionColour) {
    auto* box = add<TskCheckBox>(10, 10, "W");
    box->setColor(clWhite);
    Font f = box->font();
    f.color = rgb(200, 0, 0);
    box->setFont(f);
    for (bool checked : {true, false}) {
        box->setChecked(checked);
        box->setEnabled(false);
        paint(box);
        Bitmap shown(box->width(), box->height(), 32);
        box->paint(shown.canvas());
        Bitmap frame;
        GetInsideThemeBitmap(TskUIStyle::MacOS, item::CheckBoxImage, &frame, 4, checked ? 3 : 4);
        const int top = (box->height() - frame.height()) / 2;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) ASSERT_EQ(shown.pixel(1 + x, top + y), frame.pixel(x, y));
        bool captionRed = false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = frame.width() + 4; x < shown.width(); ++x)
                captionRed |= redOf(shown.pixel(x, y)) > 150 && greenOf(shown.pixel(x, y)) < 80;
        EXPECT_TRUE(captionRed);
        box->setEnabled(true);
    }
}

// Checked = True fires no OnClick during loading, whether it comes before or after OnClick in the
// text. After loading, a change fires once.
TEST_F(CheckBoxTest, NoClickWhileTheFormLoads) {
    publishCounter();
    form->loadDescriptionText(
        "object F: TForm\n"
        "  object cb: TskCheckBox\n    Checked = True\n    OnClick = Counted\n  end\n"
        "  object cb2: TskCheckBox\n    OnClick = Counted\n    Checked = True\n  end\n"
        "  object r1: TskRadioButton\n    OnClick = Counted\n    Checked = True\n  end\n"
        "end\n");
    EXPECT_EQ(counted, 0);
    auto* cb = dynamic_cast<TskCheckBox*>(form->findComponent("cb2"));
    ASSERT_NE(cb, nullptr);
    EXPECT_TRUE(cb->checked());
    cb->setChecked(false);
    EXPECT_EQ(counted, 1);
}

} // namespace
