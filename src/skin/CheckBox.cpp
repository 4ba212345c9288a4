/*
 * Implements the themed two-state box. Properties stream Checked, State, Caption, AutoSize and
 * Transparent. A left press takes focus, while Space or Return on key-up and a matching
 * accelerator run click, which flips Checked through doClick. setChecked repaints and raises
 * onClick through checkStateChanged. Painting picks one of four glyph frames, may resize the
 * control, and composes background, glyph, caption and focus rectangle off-screen before one copy
 * to the canvas.
 */
#include "CheckBox.h"

#include "CaptionText.h"
#include "ControlHelpers.h"
#include "Skthemes.h"
#include "framework/Canvas.h"
#include "framework/Exception.h"
#include "framework/Form.h"
#include "framework/TextRenderer.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cstring>

namespace orvo::skin {

namespace {

// What DrawText shows of a caption: "&&" is "&", a single "&" marks the accelerator and is not drawn.
std::string shownCaption(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 >= s.size()) continue;
            ++i;
        }
        out += s[i];
    }
    return out;
}

} // namespace

TskCheckBox::TskCheckBox(Component* owner)
    : ThemedControl(owner) {
    setControlStyle(controlStyle() & ~static_cast<unsigned>(csDoubleClicks | csAcceptsControls));
    setBounds(0, 0, 93, 17);
    setTabStop(true);
    setParentColor(true);
    // The off-screen pass covers every pixel.
    eraseSuppressed = true;
    registerBoolProperty(
        "Checked", [this] { return checked_; }, [this](bool v) { setChecked(v); });
    registerProperty(
        "State", [this] { return PropertyValue::ofIdentifier(checked_ ? "cbChecked" : "cbUnchecked"); },
        [this](const PropertyValue& v) {
            const std::string& s = v.asString();
            // cbGrayed is accepted when read but stored as unchecked, because the box keeps only
            // two states.
            if (s != "cbChecked" && s != "cbUnchecked" && s != "cbGrayed")
                throw Exception("Unknown State " + s);
            setState(s == "cbChecked" ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
        });
    registerStringProperty(
        "Caption", [this] { return text(); }, [this](const std::string& v) { setCaption(v); });
    registerBoolProperty(
        "AutoSize", [this] { return autoSize_; }, [this](bool v) { setAutoSize(v); });
    registerBoolProperty(
        "Transparent", [this] { return transparent_; }, [this](bool v) { setTransparent(v); });
    registerThemeProperties();
    registerIgnoredProperty("PopupMenu");
    registerEvent("OnClick", onClick);
    setUIStyle(GetSkinFormStyle(owner));
}

bool TskCheckBox::loading() const {
    const Form* f = form();
    return isLoading() || (f && f->isLoading());
}

void TskCheckBox::setChecked(bool v) {
    // An unchanged value returns early, so setting the same state raises no OnClick.
    if (v == checked_) return;
    checked_ = v;
    invalidate();
    checkStateChanged();
}

void TskCheckBox::checkStateChanged() {
    // Changes made while the form or this control is loading are silent.
    if (!loading() && onClick) onClick(this);
}

void TskCheckBox::doClick() {
    // toggle is an empty hook here. It runs before the flip, so an override sees the old Checked
    // value.
    toggle();
    setChecked(!checked_);
}

void TskCheckBox::setAutoSize(bool v) {
    autoSize_ = v;
    invalidate();
}

void TskCheckBox::setTransparent(bool v) {
    transparent_ = v;
    invalidate();
}

void TskCheckBox::applyUIStyle() {
    invalidate();
}

void TskCheckBox::setEnabled(bool v) {
    WinControl::setEnabled(v);
    invalidate();
}

void TskCheckBox::fontChanged() {
    WinControl::fontChanged();
    invalidate();
}

void TskCheckBox::textChanged() {
    WinControl::textChanged();
    invalidate();
}

bool TskCheckBox::needDrawFocus() const {
    return tabStop() && focused();
}

int TskCheckBox::getPicThemeIndex() const {
    return item::CheckBoxImage;
}

void TskCheckBox::paint(Canvas& canvas) {
    Bitmap glyph(0, 0, 24);
    // Frames 1 and 3 are checked, enabled and disabled; frames 2 and 4 are unchecked, enabled and
    // disabled.
    const int frame = checked_ ? (enabled() ? 1 : 3) : (enabled() ? 2 : 4);
    TskUIStyle effective;
    if (UsingFileTheme(fileTheme(), uiStyle(), effective))
        fileTheme()->getBitmap(getPicThemeIndex(), glyph, 4, frame);
    else
        GetInsideThemeBitmap(effective, getPicThemeIndex(), &glyph, 4, frame);
    const int th = text::lineHeight(font());
    // AutoSize resizes during paint. The height is the taller of text plus 2 and the glyph, plus
    // 4. The width is glyph plus raw caption plus 8. A 13x13 glyph with text 16 high and 50 wide
    // gives 71 by 22.
    if (autoSize_) {
        setHeight(std::max(th + 2, glyph.height()) + 4);
        setWidth(glyph.width() + text::width(font(), caption()) + 8);
    }
    const int w = width(), h = height();
    Bitmap offscreen = canvas.layer(w, h);
    Canvas& off = offscreen.canvas();
    off.font = font();
    if (!transparent_) {
        off.fillRect(clientRect(), color());
    } else if (WinControl* p = parent()) {
        // Inside a TTabSheet, DoTrans is given the parent instead of the box itself.
        const bool viaParent = std::strcmp(p->className(), "TTabSheet") == 0;
        DoTrans(off, viaParent ? static_cast<const Control*>(p) : this);
    }
    if (!glyph.isEmpty()) {
        // The glyph's bottom-left pixel serves as its key colour, passed along with
        // getPicTransparent.
        const Color key = glyph.pixel(0, glyph.height() - 1);
        off.draw(1, (h - glyph.height()) / 2, glyph, getPicTransparent(), key);
    }
    // The caption starts 4 pixels after the glyph and is centred vertically; the focus rectangle
    // starts one pixel left of it.
    const int left = glyph.width() + 4, top = (h - th) / 2;
    off.textRect({left, top, w, h}, shownCaption(caption()), TextLeft | TextSingleLine);
    if (needDrawFocus()) off.drawFocusRect({left - 1, top, w, top + th + 2});
    canvas.draw(0, 0, offscreen);
}

void TskCheckBox::click() {
    doClick();
    WinControl::click();
}

void TskCheckBox::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    WinControl::mouseDown(button, shift, x, y);
    if (button == MouseButton::Left && canFocus() && enabled() && visible()) setFocus();
}

void TskCheckBox::keyUp(int& key, ShiftState shift) {
    WinControl::keyUp(key, shift);
    // The box toggles on key-up, not key-down; wantKeyUp lets a subclass opt out.
    if ((key == vk::Space || key == vk::Return) && focused() && enabled() && wantKeyUp()) {
        invalidate();
        click();
    }
}

bool TskCheckBox::dialogChar(char key) {
    // Returns false for a key that does not match or a disabled box, and true once it has taken
    // focus where it can and clicked.
    if (!IsAccel(key, caption()) || !enabled()) return false;
    if (canFocus() && enabled() && visible()) setFocus();
    click();
    return true;
}

void TskCheckBox::focusChanged(WinControl* focusedControl) {
    invalidate();
    WinControl::focusChanged(focusedControl);
}

void TskCheckBox::focusGained() {
    WinControl::focusGained();
    invalidate();
}

void TskCheckBox::focusLost() {
    WinControl::focusLost();
    invalidate();
}

} // namespace orvo::skin
