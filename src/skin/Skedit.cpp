/*
 * Replaces the edit's system border with a two-ring frame. The outer ring's colour comes from the
 * UI style, or is set through BorderColor, and the inner ring uses the edit's colour. applyUIStyle
 * refreshes the border colour before calling the uiStyleChanged hook for subclasses.
 */
#include "Skedit.h"

#include "PropertyConversions.h"
#include "Skthemes.h"
#include "framework/Canvas.h"

namespace orvo::skin {

TskEdit::TskEdit(Component* owner)
    : ThemedControl(owner) {
    // Drops the single border and reserves two pixels, which the two one-pixel rings in paint
    // fill.
    setControlStyle(controlStyle() | csOpaque);
    setBorderSingle(false);
    setBorderWidth(2);
    registerProperty(
        "BorderColor", [this] { return PropertyValue::ofInteger(borderColor_); },
        [this](const PropertyValue& v) { setBorderColor(ColorFromProperty(v)); });
    registerThemeProperties();
    setUIStyle(GetSkinFormStyle(owner));
}

void TskEdit::setBorderColor(Color c) {
    borderColor_ = c;
    invalidate();
}

void TskEdit::applyUIStyle() {
    TskUIStyle effective;
    // Taken from the file theme when UsingFileTheme selects it, otherwise from the built-in theme.
    // This overwrites any BorderColor set earlier.
    borderColor_ = UsingFileTheme(fileTheme(), uiStyle(), effective)
                       ? fileTheme()->getColor(item::ControlBorderColor)
                       : GetInsideThemeColor(effective, item::ControlBorderColor);
    uiStyleChanged();
    invalidate();
}

void TskEdit::paint(Canvas& canvas) {
    Edit::paint(canvas);
    // Drawn over the whole control, where the system would have drawn its own border.
    const Rect whole = clientRect();
    canvas.frameRect(whole, borderColor_);
    // The inner ring is inset one pixel on every side.
    canvas.frameRect({whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1}, color());
}

} // namespace orvo::skin
