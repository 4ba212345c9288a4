// Writes every built-in picture and samples of the buttons in each state as PNG files for review.
#include "SkinFixture.h"

#include "framework/Canvas.h"
#include "framework/Panel.h"
#include "skin/ArrowButton.h"
#include "skin/ImageButton.h"
#include "skin/Skbutton.h"
#include "skin/SkinPictures.h"
#include "skin/Skskinform.h"

#include <cstdlib>
#include <filesystem>

using namespace orvo;
using namespace orvo::skin;

namespace {

// Builds <root>/skin/<sub>. root is ORVO_ARTIFACTS when it is set and non-empty, otherwise the
// relative folder artifacts. The folder is created when missing, and its path is returned as a
// string.
std::string artifactFolder(const std::string& sub) {
    const char* root = std::getenv("ORVO_ARTIFACTS");
    std::filesystem::path p = root && *root ? root : "artifacts";
    p /= "skin";
    p /= sub;
    std::filesystem::create_directories(p);
    return p.string();
}

// The whole back buffer is drawn shifted by -left, -top into a bitmap of r's size, so only the
// pixels of r land inside it.
Bitmap region(Form* form, const Rect& r) {
    Bitmap out(r.width(), r.height(), 24);
    out.canvas().draw(-r.left, -r.top, form->backBuffer());
    return out;
}

// Runs each test on a 679 x 398 darkHiddenForm in place of the fixture's default form.
class Artifacts : public SkinFixture {
protected:
    Artifacts()
        : SkinFixture(darkHiddenForm(679, 398)) {}
};

// Every built-in picture and the two settings pictures must load by name. Each is saved as
// <name>.png, and the tray icon must be 16 x 16.
TEST_F(Artifacts, BuiltInAndSettingsPictures) {
    const std::string folder = artifactFolder("pictures");
    for (const BuiltInPicture& p : BuiltInPictures()) {
        Bitmap b;
        ASSERT_TRUE(LoadSkinPicture(p.name, b)) << p.name;
        EXPECT_TRUE(b.savePng(folder + "/" + p.name + ".png"));
    }
    const char* const settings[] = {"MAIN_SKIN", "MAIN_TRAYICON"};
    for (const char* name : settings) {
        Bitmap b;
        ASSERT_TRUE(LoadSkinPicture(name, b)) << name;
        EXPECT_TRUE(b.savePng(folder + "/" + name + ".png"));
    }
    Bitmap icon;
    ASSERT_TRUE(LoadSkinPicture("MAIN_TRAYICON", icon));
    EXPECT_EQ(icon.width(), 16);
    EXPECT_EQ(icon.height(), 16);
}

// Bounds each settings button must take from its pictures; transparent is set for HOME and MAIL
// only.
struct PageButton {
    const char* name;
    Rect bounds;
    bool transparent;
};
const PageButton kButtons[] = {
    {"SCREEN", rectOfSize(483, 103, 194, 60), false}, {"MOUSE", rectOfSize(483, 163, 194, 60), false},
    {"RIPPLE", rectOfSize(483, 223, 194, 60), false}, {"SYSTEM", rectOfSize(483, 283, 194, 60), false},
    {"MIN", rectOfSize(599, 2, 25, 17), false},       {"CLOSE", rectOfSize(624, 2, 43, 17), false},
    {"HOME", rectOfSize(25, 367, 24, 24), true},      {"MAIL", rectOfSize(59, 367, 24, 24), true},
    {"RUN", rectOfSize(518, 352, 135, 37), false},
};

TEST_F(Artifacts, SettingsWindowWithItsButtonsInEachState) {
    const std::string folder = artifactFolder("settings");
    auto* skin = new TskSkinForm(form);
    skin->setParent(form);
    skin->setProperty("Glyph", PropertyValue::ofString("MAIN_SKIN"));
    skin->setProperty("TransparentColor", PropertyValue::ofIdentifier("clFuchsia"));
    std::vector<TskImageButton*> buttons;
    for (const PageButton& b : kButtons) {
        auto* button = new TskImageButton(form);
        button->setParent(form);
        // The button starts at 10 x 10 with only its corner right; auto size must take the size
        // from PicNormal, which the bounds check below expects right after the pictures are set.
        button->setBounds(b.bounds.left, b.bounds.top, 10, 10);
        button->setAutoSize(true);
        button->setTransparent(b.transparent);
        // Each button's three state pictures are named MAIN_BTN_<name>_NORMAL, _MOUSEON and
        // _MOUSEDOWN.
        const std::string prefix = std::string("MAIN_BTN_") + b.name + "_";
        button->setProperty("PicNormal", PropertyValue::ofString(prefix + "NORMAL"));
        button->setProperty("PicMouseOn", PropertyValue::ofString(prefix + "MOUSEON"));
        button->setProperty("PicMouseDown", PropertyValue::ofString(prefix + "MOUSEDOWN"));
        EXPECT_EQ(button->boundsRect(), b.bounds) << b.name;
        buttons.push_back(button);
    }
    auto* page = new Panel(form);
    page->setParent(form);
    page->setBounds(10, 104, 472, 246);
    page->setColor(15987699);
    page->bevelOuter = false;
    show();
    // The Screen page is current: its button is hidden so the skin's selected tab shows.
    buttons[0]->hide();
    form->update();
    EXPECT_TRUE(form->backBuffer().savePng(folder + "/window_screen_page.png"));

    // Each button in each state, cut out of the window.
    for (size_t i = 0; i < buttons.size(); ++i) {
        // buttons[0] is shown again before each capture, so the first button is cut out like the
        // others.
        buttons[0]->show();
        TskImageButton* b = buttons[i];
        const Rect r = b->boundsRect();
        const int cx = r.left + r.width() / 2, cy = r.top + r.height() / 2;
        // (300,20) is over none of the buttons, so the button is captured in its normal state
        // first. The capture then hovers it and presses the left button at its centre, updating
        // the form before each cut-out.
        handleMouse(msg::MouseMove, 300, 20);
        form->update();
        region(form, r).savePng(folder + "/" + kButtons[i].name + "_normal.png");
        handleMouse(msg::MouseMove, cx, cy);
        EXPECT_EQ(b->buttonState(), TskButtonState::MouseOn);
        form->update();
        region(form, r).savePng(folder + "/" + kButtons[i].name + "_mouseon.png");
        handleMouse(msg::LButtonDown, cx, cy, msg::MkLButton);
        EXPECT_EQ(b->buttonState(), TskButtonState::MouseDown);
        form->update();
        region(form, r).savePng(folder + "/" + kButtons[i].name + "_mousedown.png");
        // Releases the button so the next iteration starts with nothing held.
        handleMouse(msg::LButtonUp, cx, cy);
    }
    buttons[0]->show();
    buttons[2]->hide();                    // the Duzada page
    handleMouse(msg::MouseMove, 580, 193); // hovering the Mouse tab
    form->update();
    EXPECT_TRUE(form->backBuffer().savePng(folder + "/window_duzada_page_mouse_hovered.png"));
}

// For each style, a text button and an up and a down arrow button are drawn. The 140 x 45 top-left
// area is saved in normal, hovered, pressed and disabled states. The three controls are deleted at
// the end of each pass, so each style's controls are the only ones in that area.
TEST_F(Artifacts, ThemeButtonsOfEveryStyle) {
    const std::string folder = artifactFolder("buttons");
    const TskUIStyle styles[] = {TskUIStyle::MacOS, TskUIStyle::WinXP, TskUIStyle::DeepBlue,
                                 TskUIStyle::Protein, TskUIStyle::BlueGlass};
    form->setColor(0xF3F3F3);
    show();
    for (TskUIStyle style : styles) {
        auto* text = new TskButton(form);
        text->setParent(form);
        text->setUIStyle(style);
        text->setBounds(10, 10, 90, 27);
        text->setCaption("Apply");
        auto* up = new TskArrowButton(form);
        up->setParent(form);
        up->setUIStyle(style);
        up->setBounds(110, 10, 15, 11);
        auto* down = new TskArrowButton(form);
        down->setParent(form);
        down->setUIStyle(style);
        down->setBounds(110, 21, 15, 11);
        down->setArrow(TskArrowButtonType::skDown);
        const std::string name = folder + "/" + StyleName(style);
        // (300,300) is over none of the three controls; (50,20) lies on the text button only.
        handleMouse(msg::MouseMove, 300, 300);
        form->update();
        region(form, {0, 0, 140, 45}).savePng(name + "_normal.png");
        handleMouse(msg::MouseMove, 50, 20);
        form->update();
        region(form, {0, 0, 140, 45}).savePng(name + "_mouseon.png");
        handleMouse(msg::LButtonDown, 50, 20, msg::MkLButton);
        form->update();
        region(form, {0, 0, 140, 45}).savePng(name + "_mousedown.png");
        handleMouse(msg::LButtonUp, 50, 20);
        // down stays enabled, so the disabled shot shows it next to the disabled text and up
        // buttons.
        text->setEnabled(false);
        up->setEnabled(false);
        form->update();
        region(form, {0, 0, 140, 45}).savePng(name + "_disabled.png");
        delete text;
        delete up;
        delete down;
    }
}

} // namespace
