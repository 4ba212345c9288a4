/*
 * Builds a button whose face is one of four bitmaps. The base button calls a paintButton hook for
 * the current state to pick the face, then paintPic to draw it. Pictures arrive through setters or
 * through the picture properties registered here, and both go through setPicture. Each change
 * resizes the button to PicNormal when AutoSize applies, then repaints. Focus is drawn only when
 * DrawFocused is set.
 */
#include "ImageButton.h"

#include "PropertyConversions.h"
#include "framework/Canvas.h"

namespace orvo::skin {

TskImageButton::TskImageButton(Component* owner)
    : TskCustomButton(owner) {
    registerPicture("PicNormal", picNormal_);
    registerPicture("PicMouseOn", picMouseOn_);
    registerPicture("PicMouseDown", picMouseDown_);
    registerPicture("PicDisabled", picDisabled_);
    registerBoolProperty(
        "Stretch", [this] { return stretch_; }, [this](bool v) { setStretch(v); });
    registerBoolProperty(
        "DrawFocused", [this] { return drawFocused_; }, [this](bool v) { setDrawFocused(v); });
}

// Registers both `name` and `name.Data` with one setter, so either property key loads the same
// slot. Their getters return an empty value, so a picture can be written through the property but
// not read back.
void TskImageButton::registerPicture(const std::string& name, Bitmap& slot) {
    auto setter = [this, &slot](const PropertyValue& v) { setPicture(slot, PictureFromProperty(v)); };
    registerProperty(
        name, [] { return PropertyValue(); }, setter);
    registerProperty(
        name + ".Data", [] { return PropertyValue(); }, setter);
}

void TskImageButton::setPicture(Bitmap& slot, const Bitmap& picture) {
    slot = picture;
    autoSizeChanged();
    repaint();
}

void TskImageButton::setStretch(bool v) {
    stretch_ = v;
    repaint();
}

void TskImageButton::setDrawFocused(bool v) {
    drawFocused_ = v;
    repaint();
}

// Resizes only when there is a parent, AutoSize is on and PicNormal holds a picture; the other
// three pictures never affect the size.
void TskImageButton::autoSizeChanged() {
    if (!parent() || !autoSize() || picNormal_.isEmpty()) return;
    setHeight(picNormal_.height());
    setWidth(picNormal_.width());
}

// Leaves `face` untouched when neither the state's own picture nor PicNormal is set, so the face
// the caller passed in is what gets drawn.
void TskImageButton::faceOf(const Bitmap& own, Bitmap& face) const {
    if (!own.isEmpty())
        face = own;
    else if (!picNormal_.isEmpty())
        face = picNormal_;
}

// With no PicNormal, the face the base class supplied is kept.
void TskImageButton::paintButtonNormal(Bitmap& face) {
    if (!picNormal_.isEmpty()) face = picNormal_;
}
void TskImageButton::paintButtonMouseOn(Bitmap& face) {
    faceOf(picMouseOn_, face);
}
void TskImageButton::paintButtonMouseDown(Bitmap& face) {
    faceOf(picMouseDown_, face);
}
void TskImageButton::paintButtonDisabled(Bitmap& face) {
    faceOf(picDisabled_, face);
}

// A zero-sized face draws nothing. Without Stretch the face is drawn at its natural size from the
// top-left corner and may be clipped or leave a margin.
void TskImageButton::paintPic(Canvas& canvas, Bitmap& face) {
    if (face.width() == 0 || face.height() == 0) return;
    // The key matters only when the button is transparent.
    const Color key = face.pixel(0, 0);
    if (stretch_)
        canvas.stretchDraw({0, 0, width(), height()}, face, picTransparent_, key);
    else
        canvas.draw(0, 0, face, picTransparent_, key);
}

void TskImageButton::paintFocus(Canvas& canvas) {
    if (drawFocused_) TskCustomButton::paintFocus(canvas);
}

} // namespace orvo::skin
