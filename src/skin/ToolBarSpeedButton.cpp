/*
 * An 18 by 18 panel without bevel or caption that paints its colour, its glyph, and a black frame
 * while hovered; the mouse enter and leave handlers set the hover state and repaint.
 */
#include "ToolBarSpeedButton.h"

#include "PropertyConversions.h"
#include "framework/Canvas.h"

namespace orvo::skin {

TskToolBarSpeedButton::TskToolBarSpeedButton(Component* owner)
    : Panel(owner) {
    bevelOuter = false;
    showCaption = false;
    setBounds(left(), top(), 18, 18);
    auto glyphSetter = [this](const PropertyValue& v) { setGlyph(PictureFromProperty(v)); };
    // Glyph and Glyph.Data share one setter and read back as empty values, so a glyph can be
    // loaded but is not written back out.
    registerProperty(
        "Glyph", [] { return PropertyValue(); }, glyphSetter);
    registerProperty(
        "Glyph.Data", [] { return PropertyValue(); }, glyphSetter);
}

void TskToolBarSpeedButton::setGlyph(const Bitmap& picture) {
    glyph_ = picture;
    invalidate();
}

void TskToolBarSpeedButton::paint(Canvas& canvas) {
    canvas.fillRect(clientRect(), color());
    // The glyph is drawn one pixel in from the top left, with its own bottom-left pixel passed as
    // the colour argument.
    if (!glyph_.isEmpty()) canvas.draw(1, 1, glyph_, true, glyph_.pixel(0, glyph_.height() - 1));
    if (hover_) canvas.frameRect(clientRect(), clBlack);
}

void TskToolBarSpeedButton::mouseEnter() {
    Panel::mouseEnter();
    hover_ = true;
    invalidate();
}

void TskToolBarSpeedButton::mouseLeave() {
    Panel::mouseLeave();
    hover_ = false;
    invalidate();
}

} // namespace orvo::skin
