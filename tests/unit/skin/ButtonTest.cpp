/*
 * Drives the skin buttons through a hidden dark form. Each test sends mouse and key messages,
 * advances the simulated clock, then reads a pixel shown on the form or the log written by the
 * button's handlers. The ImageButton fixture gives each state its own solid colour, so one pixel
 * tells which picture is drawn, and it logs each repeat's time relative to the press. The
 * ArrowButton tests check the drawn triangle, transparency and auto size per style, and which
 * properties each button type publishes.
 */
#include "SkinFixture.h"

#include "skin/ArrowButton.h"
#include "skin/ImageButton.h"
#include "skin/Skbutton.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace orvo;
using namespace orvo::skin;

namespace {

// A one-colour 24-bit picture, so a single pixel identifies it.
Bitmap solidPicture(int w, int h, Color c) {
    Bitmap b(w, h, 24);
    b.fill(c);
    return b;
}

// An image button at (20, 20), 60 x 30, with a log of what it reports.
class ImageButton : public SkinFixture {
protected:
    ImageButton()
        : SkinFixture(darkHiddenForm()) {
        button = new TskImageButton(form);
        button->setParent(form);
        button->setBounds(20, 20, 60, 30);
        button->setPicNormal(solidPicture(60, 30, kNormal));
        button->setPicMouseOn(solidPicture(60, 30, kOn));
        button->setPicMouseDown(solidPicture(60, 30, kDown));
        button->setMouseContinuouslyDownInterval(100);
        button->onClick = [this](Component*) { log.push_back("click"); };
        button->onMouseUp = [this](Component*, MouseButton, ShiftState, int, int) { log.push_back("up"); };
        button->onMouseDown = [this](Component*, MouseButton, ShiftState, int, int) {
            log.push_back("down");
        };
        button->onMouseContinuouslyDown = [this](Component*) {
            log.push_back("repeat@" + std::to_string(sim.now() - pressedAt));
        };
        show();
    }
    // Moving first makes the button hovered before the down arrives. pressedAt makes the repeat
    // entries read as milliseconds since the press.
    void press(int x = 30, int y = 30) {
        handleMouse(msg::MouseMove, x, y);
        pressedAt = sim.now();
        handleMouse(msg::LButtonDown, x, y, msg::MkLButton);
    }
    // 40, 35 lies inside the button's 20..80 by 20..50 area on the form.
    Color face() { return shown(40, 35); }

    static constexpr Color kNormal = 0x0000C0, kOn = 0x00C000, kDown = 0xC00000;
    TskImageButton* button = nullptr;
    std::vector<std::string> log;
    uint64_t pressedAt = 0;
};

// With a 100 ms interval, 350 ms of holding gives repeats at 100, 200 and 300. The click is logged
// before the up, and the face returns to the mouse-on picture because the pointer stays over the
// button.
TEST_F(ImageButton, HoldingRepeatsThenClicksThenReleases) {
    press();
    EXPECT_EQ(face(), kDown);
    sim.advance(350);
    handleMouse(msg::LButtonUp, 30, 30);
    EXPECT_EQ(log,
              (std::vector<std::string>{"down", "repeat@100", "repeat@200", "repeat@300", "click", "up"}));
    EXPECT_FALSE(button->repeating());
    EXPECT_EQ(face(), kOn);
}

TEST_F(ImageButton, DraggingOutAndReleasingGivesNoClick) {
    press();
    handleMouse(msg::MouseMove, 150, 100, msg::MkLButton);
    EXPECT_FALSE(button->repeating()); // the leave stops the repeat
    EXPECT_EQ(face(), kNormal);
    sim.advance(300);
    handleMouse(msg::LButtonUp, 150, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

// Coming back in while still held shows the mouse-on picture, not the pressed one, yet releasing
// there still clicks.
TEST_F(ImageButton, DraggingBackInShowsMouseOnAndClicks) {
    press();
    handleMouse(msg::MouseMove, 150, 100, msg::MkLButton);
    handleMouse(msg::MouseMove, 35, 30, msg::MkLButton);
    EXPECT_EQ(face(), kOn);
    handleMouse(msg::LButtonUp, 35, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up"}));
}

// mouseMove takes the button's own coordinates. The 60 x 30 button counts x = 60 as inside and 61
// as outside, and leaving clears both pressed and hovered.
TEST_F(ImageButton, EdgesCountAsInsideForThePointerMoveTest) {
    press();
    button->mouseMove(msg::MkLButton, 60, 30); // exactly Width, Height
    EXPECT_TRUE(button->pressed());
    button->mouseMove(msg::MkLButton, 61, 30);
    EXPECT_FALSE(button->pressed());
    EXPECT_FALSE(button->hovered());
}

// The double-click message acts as a second press, so down, up, double-click, up gives two clicks.
TEST_F(ImageButton, DoubleClickClicksTwice) {
    handleMouse(msg::MouseMove, 30, 30);
    handleMouse(msg::LButtonDown, 30, 30, msg::MkLButton);
    handleMouse(msg::LButtonUp, 30, 30);
    handleMouse(msg::LButtonDblClk, 30, 30, msg::MkLButton);
    handleMouse(msg::LButtonUp, 30, 30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 2);
}

TEST_F(ImageButton, ZeroIntervalNeverRepeats) {
    button->setMouseContinuouslyDownInterval(0);
    press();
    sim.advance(500);
    handleMouse(msg::LButtonUp, 30, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up"}));
}

TEST_F(ImageButton, ClickSetsTheFormsModalResult) {
    button->setModalResult(2);
    press();
    handleMouse(msg::LButtonUp, 30, 30);
    EXPECT_EQ(form->modalResult, 2);
}

// 110, 30 is inside the second button. States 0 to 3 are normal, hover, pressed and disabled, and
// each shows the only picture the button has.
TEST_F(ImageButton, NormalPictureServesEveryStateWithoutItsOwn) {
    auto* only = new TskImageButton(form);
    only->setParent(form);
    only->setBounds(100, 20, 20, 20);
    only->setPicNormal(solidPicture(20, 20, 0x777777));
    for (int state = 0; state < 4; ++state) {
        if (state == 1) handleMouse(msg::MouseMove, 110, 30);
        if (state == 2) handleMouse(msg::LButtonDown, 110, 30, msg::MkLButton);
        if (state == 3) only->setEnabled(false);
        EXPECT_EQ(shown(110, 30), 0x777777u) << state;
    }
}

// With AutoSize off, the 80 x 40 picture is drawn 1:1 from its top-left and cropped to 60 x 30.
// The marked corner shows at 20, 20, the button's last pixel at 79, 49 is the fill, and 80, 50
// shows 0x303030 from behind.
TEST_F(ImageButton, AutoSizeFollowsTheNormalPictureAndStretchOffCrops) {
    Bitmap big(80, 40, 24);
    big.fill(0x101010);
    big.setPixel(0, 0, 0x202020);
    button->setPicNormal(big);
    EXPECT_EQ(button->width(), 60); // AutoSize off
    EXPECT_EQ(shown(20, 20), 0x202020u);
    EXPECT_EQ(shown(79, 49), 0x101010u);
    EXPECT_EQ(shown(80, 50), 0x303030u);
    button->setAutoSize(true);
    EXPECT_EQ(button->width(), 80);
    EXPECT_EQ(button->height(), 40);
    button->setPicMouseOn(solidPicture(5, 5, kOn)); // only the normal picture sizes the button
    EXPECT_EQ(button->width(), 80);
}

// The fuchsia corner sets the transparent colour. So 25, 25 (button 5, 5) shows the parent's
// 0x303030, while 35, 30 lands on the cyan run at picture row 10.
TEST_F(ImageButton, TransparentShowsTheParentWhereTheCornerColourIs) {
    Bitmap picture = solidPicture(60, 30, clFuchsia);
    for (int x = 10; x < 20; ++x) picture.setPixel(x, 10, 0x00FFFF);
    button->setPicNormal(picture);
    button->setTransparent(true);
    EXPECT_TRUE(button->picTransparent());
    EXPECT_EQ(shown(25, 25), 0x303030u);
    EXPECT_EQ(shown(35, 30), 0x00FFFFu);
    button->setTransparent(false);
    EXPECT_EQ(shown(25, 25), clFuchsia);
}

// Space presses on key down and clicks on key up, and Return clicks as well, giving two clicks.
TEST_F(ImageButton, KeysPressAndClick) {
    button->setFocus();
    ASSERT_TRUE(button->focused());
    handleKey(msg::KeyDown, vk::Space);
    EXPECT_TRUE(button->pressed());
    handleKey(msg::KeyUp, vk::Space);
    EXPECT_FALSE(button->pressed());
    handleKey(msg::KeyDown, vk::Return);
    handleKey(msg::KeyUp, vk::Return);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 2);
}

// Return clicks only a default button and Escape only a cancel button, and neither works with
// Shift held. The &Go accelerator answers to g but not o, and not once the button is disabled, so
// one click is logged.
TEST_F(ImageButton, DialogKeysAndAccelerators) {
    struct Case {
        bool isDefault, isCancel;
        int key;
        bool shiftHeld;
        bool clicks;
    };
    const Case cases[] = {
        {true, false, vk::Return, false, true}, {false, false, vk::Return, false, false},
        {false, true, vk::Escape, false, true}, {false, false, vk::Escape, false, false},
        {true, false, vk::Return, true, false}, {true, true, vk::Escape, true, false},
    };
    for (const Case& c : cases) {
        log.clear();
        button->setDefault(c.isDefault);
        button->setCancel(c.isCancel);
        sim.setKeyDown(vk::Shift, c.shiftHeld);
        handleKey(msg::KeyDown, c.key);
        // Shift is released before the next row so it cannot carry into it.
        sim.setKeyDown(vk::Shift, false);
        EXPECT_EQ(std::count(log.begin(), log.end(), "click"), c.clicks ? 1 : 0)
            << c.isDefault << c.isCancel << c.key << c.shiftHeld;
    }
    button->setCaption("&Go");
    log.clear();
    EXPECT_TRUE(button->dialogChar('g'));
    EXPECT_FALSE(button->dialogChar('o'));
    button->setEnabled(false);
    EXPECT_FALSE(button->dialogChar('g'));
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// A default button stays active, taking Enter, until a text button gets focus, which then takes
// Enter itself.
TEST_F(ImageButton, FocusOnATextButtonMovesTheEnterKeyToIt) {
    button->setDefault(true);
    auto* text = new TskButton(form);
    text->setParent(form);
    text->setBounds(100, 60, 80, 27);
    EXPECT_TRUE(button->active());
    text->setFocus();
    EXPECT_FALSE(button->active());
    EXPECT_TRUE(text->active());
    button->setFocus(); // an image button is no text button: the default takes Enter again
    EXPECT_TRUE(button->active());
    EXPECT_FALSE(text->active());
}

// The empty picture leaves only the caption on black. A disabled caption must draw both white and
// grey pixels inside the 20..80 by 20..50 area.
TEST_F(ImageButton, DisabledCaptionIsEmbossed) {
    button->setPicNormal(Bitmap(0, 0, 24));
    button->setColor(clBlack);
    Font f = button->font();
    f.height = -16;
    f.color = clBlack;
    button->setFont(f);
    button->setCaption("II");
    button->setEnabled(false);
    form->update();
    int white = 0, grey = 0;
    for (int y = 20; y < 50; ++y)
        for (int x = 20; x < 80; ++x) {
            const Color c = form->backBuffer().pixel(x, y);
            white += c == rgb(255, 255, 255);
            grey += c == rgb(128, 128, 128);
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(grey, 0);
}

class ArrowButton : public SkinFixture {
protected:
    ArrowButton()
        : SkinFixture(darkHiddenForm()) {}
};

// On a 15 x 8 button the 7 x 4 triangle starts at x0 = (15 - 7) / 2 = 4 and y0 = (8 - 4) / 2 = 2.
// Pixels just beyond each row must not be black.
TEST_F(ArrowButton, TriangleSitsInTheMiddle) {
    for (TskArrowButtonType type : {TskArrowButtonType::skUp, TskArrowButtonType::skDown}) {
        auto* arrow = new TskArrowButton(form);
        arrow->setParent(form);
        arrow->setUIStyle(TskUIStyle::WinXP);
        arrow->setBounds(10, 10, 15, 8);
        arrow->setArrow(type);
        show();
        // x0 = 4, y0 = 2: four rows of 1, 3, 5 and 7 pixels.
        for (int k = 0; k <= 3; ++k) {
            const int y = 10 + 2 + (type == TskArrowButtonType::skUp ? k : 3 - k);
            for (int x = 4 + 3 - k; x <= 4 + 3 + k; ++x)
                EXPECT_EQ(shown(10 + x, y), clBlack) << x << "," << y;
            EXPECT_NE(shown(10 + 4 + 3 - k - 1, y), clBlack);
            EXPECT_NE(shown(10 + 4 + 3 + k + 1, y), clBlack);
        }
        // Deleting it before the next type keeps the two arrows from overlapping on the form.
        delete arrow;
    }
}

// MacOS and BlueGlass set both transparent flags, while WinXP and FromThemeFile clear them. Under
// WinXP, AutoSize gives 18 x 21.
TEST_F(ArrowButton, TransparencyFollowsTheStyle) {
    auto* arrow = new TskArrowButton(form);
    arrow->setParent(form);
    struct Case {
        TskUIStyle style;
        bool transparent;
    };
    for (Case c : {Case{TskUIStyle::MacOS, true}, Case{TskUIStyle::WinXP, false},
                   Case{TskUIStyle::BlueGlass, true}, Case{TskUIStyle::FromThemeFile, false}}) {
        arrow->setUIStyle(c.style);
        EXPECT_EQ(arrow->transparent(), c.transparent);
        EXPECT_EQ(arrow->picTransparent(), c.transparent);
    }
    arrow->setUIStyle(TskUIStyle::WinXP);
    arrow->setAutoSize(true);
    EXPECT_EQ(arrow->width(), 18);
    EXPECT_EQ(arrow->height(), 21);
}

// Set on an image button, UIStyle reads back as FromThemeFile while uiStyle() keeps MacOS. Only
// the arrow button publishes FileTheme.
TEST_F(ArrowButton, ImageButtonPublishesFromThemeFile) {
    TskImageButton image(form);
    image.setProperty("UIStyle", PropertyValue::ofIdentifier("MacOS"));
    EXPECT_EQ(image.property("UIStyle").asString(), "FromThemeFile");
    EXPECT_EQ(image.uiStyle(), TskUIStyle::MacOS);
    EXPECT_FALSE(image.hasProperty("FileTheme"));
    TskArrowButton arrow(form);
    EXPECT_TRUE(arrow.hasProperty("FileTheme"));
}

} // namespace
