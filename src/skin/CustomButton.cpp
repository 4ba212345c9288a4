/*
 * Implements the shared push-button behaviour. Mouse, key and focus handlers update hover_,
 * pressed_ and active_ and then repaint. paint reads these flags through buttonState to pick one
 * of four face hooks. It then composes background, face, focus rectangle and caption off-screen
 * and makes a single draw onto the real canvas. click clears any press and stops the repeat timer,
 * hands modalResult to the form, and then runs the framework click.
 */
#include "CustomButton.h"

#include "CaptionText.h"
#include "ControlHelpers.h"
#include "Skbutton.h"
#include "Skthemes.h"
#include "framework/Canvas.h"
#include "framework/Form.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace orvo::skin {

TskCustomButton::TskCustomButton(Component* owner)
    : ThemedControl(owner) {
    // No children, and a double click is two presses.
    setControlStyle(controlStyle() & ~static_cast<unsigned>(csAcceptsControls | csDoubleClicks));
    setTabStop(true);
    // The off-screen pass covers every pixel.
    eraseSuppressed = true;
    registerBoolProperty(
        "AutoSize", [this] { return autoSize_; }, [this](bool v) { setAutoSize(v); });
    registerStringProperty(
        "Caption", [this] { return caption_; }, [this](const std::string& v) { setCaption(v); });
    registerBoolProperty(
        "Cancel", [this] { return cancel_; }, [this](bool v) { setCancel(v); });
    registerBoolProperty(
        "Default", [this] { return default_; }, [this](bool v) { setDefault(v); });
    registerBoolProperty(
        "Transparent", [this] { return transparent_; }, [this](bool v) { setTransparent(v); });
    registerIntProperty(
        "ModalResult", [this] { return modalResult_; }, [this](int v) { setModalResult(v); });
    registerUIStyleProperty();
    registerIntProperty(
        "MouseContinuouslyDownInterval", [this] { return repeatInterval_; },
        [this](int v) { setMouseContinuouslyDownInterval(v); });
    registerIntProperty(
        "FocusedRectMargin", [this] { return focusedRectMargin_; },
        [this](int v) { setFocusedRectMargin(v); });
    for (const char* ignored : {"Action", "PopupMenu"}) registerIgnoredProperty(ignored);
    registerEvent("OnMouseEnter", onMouseEnter);
    registerEvent("OnMouseExit", onMouseExit);
    registerEvent("OnMouseContinuouslyDown", onMouseContinuouslyDown);
    // The initial look follows the owner's skin form style.
    setUIStyle(GetSkinFormStyle(owner));
}

TskCustomButton::~TskCustomButton() {
    // Destroys the repeat timer, whose callback captures this.
    stopRepeat();
}

// Disabled outranks pressed, and pressed outranks hover, so a disabled button under the mouse
// still paints Disabled.
TskButtonState TskCustomButton::buttonState() const {
    if (!enabled()) return TskButtonState::Disabled;
    if (pressed_) return TskButtonState::MouseDown;
    if (hover_) return TskButtonState::MouseOn;
    return TskButtonState::Normal;
}

void TskCustomButton::setAutoSize(bool v) {
    autoSize_ = v;
    autoSizeChanged();
    repaint();
}

void TskCustomButton::setCaption(const std::string& v) {
    caption_ = v;
    setText(v);
    captionChanged();
    repaint();
}

void TskCustomButton::setDefault(bool v) {
    default_ = v;
    // Telling the form its focus changed makes every button recompute active_ against the new
    // default. This is skipped when there is no form or the button is itself the form.
    if (Form* f = form(); f && f != static_cast<Control*>(this)) f->focusChanged(f->activeControl());
}

void TskCustomButton::setTransparent(bool v) {
    transparent_ = v;
    transparentChanged();
    repaint();
}

// Subclasses may override this; the base ties face keying to the Transparent property.
void TskCustomButton::transparentChanged() {
    picTransparent_ = transparent_;
    repaint();
}

void TskCustomButton::setFocusedRectMargin(int v) {
    focusedRectMargin_ = v;
    repaint();
}

void TskCustomButton::applyUIStyle() {
    uiStyleChanged();
    repaint();
}

void TskCustomButton::setEnabled(bool v) {
    WinControl::setEnabled(v);
    enableChanged();
    repaint();
}

void TskCustomButton::fontChanged() {
    WinControl::fontChanged();
    repaint();
}

void TskCustomButton::textChanged() {
    WinControl::textChanged();
    // Text set from outside is copied into the caption; the comparison stops the loop back through
    // setCaption, which calls setText.
    if (text() != caption_) setCaption(text());
}

void TskCustomButton::parentChanged() {
    WinControl::parentChanged();
    // After reparenting, only a default button starts out active.
    active_ = default_;
}

void TskCustomButton::paintButton(int themeIndex, int count, int index, Bitmap& face) {
    TskUIStyle effective;
    // UsingFileTheme picks the source and fills effective, the style the built-in set is drawn in.
    if (UsingFileTheme(fileTheme(), uiStyle(), effective))
        fileTheme()->getBitmap(themeIndex, face, count, index);
    else
        GetInsideThemeBitmap(effective, themeIndex, &face, count, index);
}

// The built-in strip has three frames: 1 for normal and disabled, 2 for hover, 3 for pressed.
void TskCustomButton::paintButtonNormal(Bitmap& face) {
    paintButton(item::ButtonImage, 3, 1, face);
}
void TskCustomButton::paintButtonMouseOn(Bitmap& face) {
    paintButton(item::ButtonImage, 3, 2, face);
}
void TskCustomButton::paintButtonMouseDown(Bitmap& face) {
    paintButton(item::ButtonImage, 3, 3, face);
}
void TskCustomButton::paintButtonDisabled(Bitmap& face) {
    paintButton(item::ButtonImage, 3, 1, face);
}

void TskCustomButton::autoSizeChanged() {
    if (!autoSize_) return;
    Bitmap whole;
    GetInsideThemeBitmap(uiStyle(), item::ButtonImage, &whole, 0, 0);
    // The size always comes from the built-in strip, whatever the file theme is. Width is a third
    // of the strip. An empty strip falls back to 74x21, giving a 24x21 button, since 74 / 3 = 24.
    const int w = whole.isEmpty() ? 74 : whole.width(), h = whole.isEmpty() ? 21 : whole.height();
    setHeight(h);
    setWidth(w / 3);
}

void TskCustomButton::paint(Canvas& canvas) {
    // The face starts empty, and the state hook fills it.
    Bitmap face(0, 0, 24);
    try {
        switch (buttonState()) {
        case TskButtonState::Disabled:
            paintButtonDisabled(face);
            break;
        case TskButtonState::MouseDown:
            paintButtonMouseDown(face);
            break;
        case TskButtonState::MouseOn:
            paintButtonMouseOn(face);
            break;
        default:
            paintButtonNormal(face);
            break;
        }
    } catch (const std::exception&) {
        // A std::exception from any hook leaves a blank 74x21 face instead.
        face = Bitmap(74, 21, 24);
    }
    // Everything is drawn into a layer the button's size and copied to the canvas in one draw at
    // the end.
    Bitmap offscreen = canvas.layer(width(), height());
    Canvas& off = offscreen.canvas();
    if (!transparent_) {
        // An opaque button fills with its colour. A transparent one takes its parent's painting
        // under it, and with no parent it gets no background.
        off.fillRect(clientRect(), color());
    } else if (WinControl* p = parent()) {
        // Inside these containers the grandparent's picture for the container's corner is used.
        const char* cls = p->className();
        const bool viaParent = std::strcmp(cls, "TTabSheet") == 0 ||
                               std::strcmp(cls, "TskDBNavigator") == 0 || std::strcmp(cls, "TskToolBar") == 0;
        DoTrans(off, viaParent ? static_cast<const Control*>(p) : this);
    }
    paintPic(off, face);
    if (focused() && tabStop()) paintFocus(off);
    off.font = font();
    canvas.font = font();
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    // Only captions with some non-space character are drawn; an empty caption is skipped too.
    if (!std::all_of(caption_.begin(), caption_.end(), blank)) paintText(off, caption_);
    canvas.draw(0, 0, offscreen);
}

void TskCustomButton::paintPic(Canvas& canvas, Bitmap& face) {
    if (face.isEmpty()) return;
    // The top-left pixel is the transparent key for both enabled and greyed faces.
    const Color key = face.pixel(0, 0);
    if (enabled()) {
        canvas.draw(0, 0, face, picTransparent_, key);
        return;
    }
    // Greyed: light grey tones of the face's brightness.
    Bitmap grey(face.width(), face.height(), 24);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const Color c = face.pixel(x, y);
            if (picTransparent_ && c == key) {
                grey.setPixel(x, y, key);
                continue;
            }
            // Weights are 30/59/11, and v falls in 128..255. Pure red (255,0,0) gives lum 76 and v
            // 166.
            const int lum = (redOf(c) * 30 + greenOf(c) * 59 + blueOf(c) * 11) / 100;
            const int v = 128 + lum / 2;
            grey.setPixel(x, y, rgb(v, v, v));
        }
    canvas.draw(0, 0, grey, picTransparent_, key);
}

void TskCustomButton::drawCaption(Canvas& canvas, const Rect& r, const std::string& caption) {
    DrawCaptionCentred(canvas, r, caption);
}

void TskCustomButton::paintText(Canvas& canvas, const std::string& caption) {
    Rect r = clientRect();
    canvas.font = font();
    if (boldCaption) canvas.font.bold = true;
    // A disabled caption is drawn white, one pixel down-right, then grey on top. A pressed caption
    // shifts one pixel down-right instead.
    if (!enabled()) {
        canvas.font.color = rgb(255, 255, 255);
        drawCaption(canvas, r.translated(1, 1), caption);
        canvas.font.color = rgb(128, 128, 128);
    } else if (pressed_) {
        r = r.translated(1, 1);
    }
    drawCaption(canvas, r, caption);
    // Bold lasts for one paint pass, so a subclass must set it again on each pass.
    boldCaption = false;
}

void TskCustomButton::paintFocus(Canvas& canvas) {
    const int m = focusedRectMargin_;
    // The focus rectangle is inset by the margin on every side: margin 2 on a 75x25 button gives
    // {2,2,73,23}.
    canvas.drawFocusRect({m, m, clientRect().width() - m, clientRect().height() - m});
}

void TskCustomButton::stopRepeat() {
    repeat_.reset();
}

void TskCustomButton::click() {
    if (pressed_) {
        stopRepeat();
        pressed_ = false;
        repaint();
    }
    if (parent())
        if (Form* f = form()) f->modalResult = modalResult_;
    WinControl::click();
}

void TskCustomButton::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // Only the left button presses and starts auto-repeat.
    if (button == MouseButton::Left) {
        pressed_ = true;
        // One timer is made per press. A negative interval becomes 0. It fires
        // onMouseContinuouslyDown until click, mouseLeave or the destructor removes it.
        if (!repeat_) {
            repeat_ = std::make_unique<Timer>(nullptr);
            repeat_->setEnabled(false);
            repeat_->setInterval(static_cast<unsigned>(std::max(repeatInterval_, 0)));
            repeat_->onTimer = [this](Component*) {
                if (onMouseContinuouslyDown) onMouseContinuouslyDown(this);
            };
            repeat_->setEnabled(true);
        }
        // Focus is taken only by a focusable, enabled, visible tab stop.
        if (tabStop() && canFocus() && enabled() && visible()) setFocus();
        repaint();
    }
    WinControl::mouseDown(button, shift, x, y);
}

void TskCustomButton::mouseMove(ShiftState shift, int x, int y) {
    WinControl::mouseMove(shift, x, y);
    // The edges themselves still count as inside.
    if (x < 0 || y < 0 || x > width() || y > height()) {
        hover_ = false;
        pressed_ = false;
        repaint();
    }
}

void TskCustomButton::mouseEnter() {
    WinControl::mouseEnter();
    hover_ = true;
    repaint();
    if (onMouseEnter) onMouseEnter(this);
}

void TskCustomButton::mouseLeave() {
    WinControl::mouseLeave();
    hover_ = false;
    pressed_ = false;
    stopRepeat();
    repaint();
    if (onMouseExit) onMouseExit(this);
}

void TskCustomButton::keyDown(int& key, ShiftState shift) {
    WinControl::keyDown(key, shift);
    if ((key == vk::Space || key == vk::Return) && enabled()) {
        pressed_ = true;
        repaint();
    }
}

void TskCustomButton::keyUp(int& key, ShiftState shift) {
    WinControl::keyUp(key, shift);
    // A click needs a matching key-down press; a lone key-up does nothing.
    if ((key == vk::Space || key == vk::Return) && pressed_ && enabled()) {
        pressed_ = false;
        repaint();
        click();
    }
}

bool TskCustomButton::dialogKey(int key, ShiftState shift) {
    // Return clicks only the active button and Escape only a cancel button. Any Shift, Ctrl or Alt
    // passes the key on.
    const bool wanted = (key == vk::Return && active_) || (key == vk::Escape && cancel_);
    if (wanted && !(shift & (ssShift | ssCtrl | ssAlt)) && canFocus()) {
        click();
        return true;
    }
    return WinControl::dialogKey(key, shift);
}

bool TskCustomButton::dialogChar(char key) {
    // A click happens when the key is the caption's accelerator and the button is enabled.
    if (IsAccel(key, caption_) && enabled()) {
        click();
        return true;
    }
    return false;
}

void TskCustomButton::focusChanged(WinControl* focusedControl) {
    // When focus lands on a skinned button, only that button is active. Otherwise the default
    // button is, so Return reaches either the focused button or the default.
    if (focusedControl && IsTskButton(focusedControl))
        active_ = focusedControl == this;
    else
        active_ = default_;
    repaint();
    WinControl::focusChanged(focusedControl);
}

void TskCustomButton::focusGained() {
    WinControl::focusGained();
    repaint();
}

void TskCustomButton::focusLost() {
    WinControl::focusLost();
    repaint();
}

} // namespace orvo::skin
