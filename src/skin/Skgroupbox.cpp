/*
 * Draws a group box frame with the caption sitting in a gap in the top line. Applying a UI style
 * passes it on to the children first, then refreshes the box's own border and font colours.
 * alignRect keeps aligned children clear of the frame and caption.
 */
#include "Skgroupbox.h"

#include "PropertyConversions.h"
#include "Skthemes.h"
#include "framework/Canvas.h"
#include "framework/TextRenderer.h"

#include <cstdlib>

namespace orvo::skin {

TskCustomGroupBox::TskCustomGroupBox(Component* owner)
    : ThemedControl(owner) {
    setControlStyle(controlStyle() | csAcceptsControls);
    setText(" ");
    setBounds(left(), top(), 185, 105);
    setParentColor(true);
    setTransparent(false);
    registerStringProperty(
        "Caption", [this] { return caption_; }, [this](const std::string& v) { setCaption(v); });
    registerProperty(
        "BorderColor", [this] { return PropertyValue::ofInteger(borderColor_); },
        [this](const PropertyValue& v) { setBorderColor(ColorFromProperty(v)); });
    registerThemeProperties();
    // Align is accepted in descriptions but has no effect here.
    registerIgnoredProperty("Align");
    setUIStyle(GetSkinFormStyle(owner));
}

void TskCustomGroupBox::setBorderColor(Color c) {
    borderColor_ = c;
    invalidate();
}

void TskCustomGroupBox::setCaption(const std::string& v) {
    caption_ = v;
    invalidate();
}

void TskCustomGroupBox::applyUIStyle() {
    updateUIStyle(uiStyle(), fileTheme());
}

// Hands the style and theme to the children. The box's own colours are then read for its own
// uiStyle and fileTheme, not the arguments.
void TskCustomGroupBox::updateUIStyle(TskUIStyle style, TskFileTheme* theme) {
    ContainerApplyUIStyle(this, style, theme);
    TskUIStyle effective;
    const bool file = UsingFileTheme(fileTheme(), uiStyle(), effective);
    borderColor_ = file ? fileTheme()->getColor(item::ControlBorderColor)
                        : GetInsideThemeColor(effective, item::ControlBorderColor);
    Font f = font();
    f.color = file ? fileTheme()->getColor(item::ControlFontColor)
                   : GetInsideThemeColor(effective, item::ControlFontColor);
    setFont(f);
    invalidate();
}

Rect TskCustomGroupBox::alignRect() const {
    const Rect r = clientRect();
    // Insets by 3 pixels, and on top by the font height plus 5; with a font height of 13, children
    // start 18 pixels down.
    return {r.left + 3, r.top + std::abs(font().height) + 5, r.right - 3, r.bottom - 3};
}

void TskCustomGroupBox::fontChanged() {
    TskImagePanel::fontChanged();
    invalidate();
}

void TskCustomGroupBox::textChanged() {
    TskImagePanel::textChanged();
    invalidate();
}

void TskCustomGroupBox::paint(Canvas& canvas) {
    const Rect r = clientRect();
    // Font heights may be negative, so the absolute value is taken as the pixel height.
    const int fh = std::abs(font().height);
    if (transparent())
        paintPanel(canvas);
    else
        canvas.fillRect(r, color());
    canvas.font = font();
    // Puts the top line through the middle of the caption's height.
    const int y = r.top + fh / 2 + 1;
    const Color pen = borderColor_;
    // One polyline: each segment leaves out its end point, which starts the next one.
    const Point points[] = {
        {r.left + 2, y},        {r.left, y},
        {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1},
        {r.right - 1, y},       {caption_.empty() ? r.left : r.left + canvas.textWidth(caption_) + 6, y}};
    for (size_t i = 0; i + 1 < std::size(points); ++i)
        canvas.line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, pen);
    canvas.font = font();
    if (!enabled()) canvas.font.color = rgb(128, 128, 128);
    // The caption starts at x=5, just past the short top segment, and at the top of the control.
    canvas.textOut(5, 0, caption_);
}

} // namespace orvo::skin
