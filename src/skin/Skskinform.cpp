#include "Skskinform.h"

#include "BitmapRegion.h"
#include "PropertyConversions.h"
#include "framework/Canvas.h"
#include "platform/Port.h"

namespace orvo::skin {

TskSkinForm::TskSkinForm(Component* owner)
    : Control(owner) {
    auto pictureSetter = [this](const PropertyValue& v) {
        const Bitmap picture = PictureFromProperty(v);
        setPicture(&picture);
    };
    registerProperty(
        "Glyph", [] { return PropertyValue(); }, pictureSetter);
    registerProperty(
        "Glyph.Data", [] { return PropertyValue(); }, pictureSetter);
    registerProperty(
        "TransparentColor", [this] { return PropertyValue::ofInteger(transparentColor_); },
        [this](const PropertyValue& v) { setColor(ColorFromProperty(v)); });
    registerIgnoredProperty("PopupMenu");
    registerEvent("OnRegionChanged", onRegionChanged);
    registerEvent("OnPaint", onPaint);
    // A skin on anything but a form has nothing to shape, paint or move.
    form_ = dynamic_cast<Form*>(owner);
    if (!form_) return;
    // Forms here have no border of their own, so there is no border style to clear.
    transparentColor_ = clFuchsia;
    setWidth(200);
    setHeight(100);
}

void TskSkinForm::setPicture(const Bitmap* picture) {
    if (picture) {
        glyph_ = *picture;
    } else {
        glyph_ = Bitmap(0, 0, 24);
    }
    reSetWndRgn();
    repaint();
}

void TskSkinForm::setColor(Color value) {
    transparentColor_ = value;
    reSetWndRgn();
    repaint();
}

void TskSkinForm::reSetWndRgn() {
    if (!form_ || glyph_.isEmpty()) return;
    const WindowHandle window = form_->handle();
    if (form_->deviceScale().unscaled()) {
        SetBitmapWindow(window, glyph_, transparentColor_);
    } else {
        // The outline at the window's scale, pixel for pixel where the scaled picture keeps its pixels.
        const Rect size = form_->toDevice({0, 0, glyph_.width(), glyph_.height()});
        Bitmap outline(size.width(), size.height(), 24);
        outline.canvas().stretchDraw(size, glyph_);
        SetBitmapWindow(window, outline, transparentColor_);
    }
    if (glyph_.height() != 0 && glyph_.width() != 0) {
        setHeight(glyph_.height());
        setWidth(glyph_.width());
    }
    setTop(0);
    setLeft(0);
    form_->setHeight(height());
    form_->setWidth(width());
    if (onRegionChanged) onRegionChanged(this);
}

void TskSkinForm::paint(Canvas& canvas) {
    if (!form_) return;
    if (glyph_.width() != 0 && glyph_.height() != 0)
        canvas.draw(0, 0, glyph_);
    else
        canvas.frameRect(clientRect(), clBlack);
    if (onPaint) onPaint(this);
}

void TskSkinForm::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    Control::mouseDown(button, shift, x, y);
    if (!form_) return;
    // Any button: the window manager then drags the whole window until the button is released.
    setMouseCapture(false);
    port().releaseCapture();
    port().beginMove(form_->handle());
}

} // namespace orvo::skin
