/*
 * Paints a panel's background, either the parent's rendering when Transparent or a fill with
 * Color, then its picture. Both go to an offscreen layer, which is then copied to the canvas in
 * one step. Setting the picture or AutoSize reapplies the size.
 */
#include "ImagePanel.h"

#include "ControlHelpers.h"
#include "PropertyConversions.h"
#include "framework/Canvas.h"

namespace orvo::skin {

TskImagePanel::TskImagePanel(Component* owner)
    : Panel(owner) {
    // Turns off the panel's own bevel, caption and background erase, since paintPanel covers the
    // whole area itself.
    bevelOuter = false;
    showCaption = false;
    eraseSuppressed = true;
    registerBoolProperty(
        "AutoSize", [this] { return autoSize_; }, [this](bool v) { setAutoSize(v); });
    registerBoolProperty(
        "Transparent", [this] { return transparent_; }, [this](bool v) { setTransparent(v); });
    registerProperty(
        "Picture", [] { return PropertyValue::ofString(""); },
        [this](const PropertyValue& v) { setPicture(PictureFromProperty(v)); });
}

void TskImagePanel::setPicture(const Bitmap& picture) {
    picture_ = picture;
    adjustSize();
    invalidate();
}

void TskImagePanel::setAutoSize(bool v) {
    autoSize_ = v;
    adjustSize();
    invalidate();
}

void TskImagePanel::setTransparent(bool v) {
    transparent_ = v;
    invalidate();
}

// Keeps the current position. With AutoSize off or no picture, the bounds stay as they are.
void TskImagePanel::adjustSize() {
    if (autoSize_ && !picture_.isEmpty()) setBounds(left(), top(), picture_.width(), picture_.height());
}

void TskImagePanel::paintPanel(Canvas& canvas) {
    // Composes everything offscreen first, so the background and picture reach the screen in a
    // single draw.
    Bitmap offscreen = canvas.layer(width(), height());
    Canvas& off = offscreen.canvas();
    if (transparent_)
        DoTrans(off, this);
    else
        off.fillRect(clientRect(), color());
    if (!picture_.isEmpty()) {
        // Uses the lower-left pixel as the transparency key; the key is used only when the panel
        // is transparent.
        const Color key = picture_.pixel(0, picture_.height() - 1);
        off.draw(0, 0, picture_, transparent_, key);
    }
    canvas.draw(0, 0, offscreen);
}

void TskImagePanel::paint(Canvas& canvas) {
    paintPanel(canvas);
}

} // namespace orvo::skin
