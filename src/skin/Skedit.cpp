#include "Skedit.h"
#include "Skthemelink.h"

#include "Skproperties.h"
#include "Skthemes.h"
#include "framework/Canvas.h"

namespace orvo::skin {

TskEdit::TskEdit(Component* owner)
    : Edit(owner) {
    setControlStyle(controlStyle() | csOpaque);
    setBorderSingle(false);
    setBorderWidth(2);
    registerProperty(
        "BorderColor", [this] { return PropertyValue::ofInteger(borderColor_); },
        [this](const PropertyValue& v) { setBorderColor(ColorFromProperty(v)); });
    registerProperty(
        "UIStyle", [this] { return StyleToProperty(uiStyle_); },
        [this](const PropertyValue& v) { setUIStyle(StyleFromProperty(v)); });
    registerProperty(
        "FileTheme", [this] { return ComponentToProperty(fileTheme_); },
        [this](const PropertyValue& v) { setFileTheme(FileThemeFromProperty(this, v)); });
    setUIStyle(GetSkinFormStyle(owner));
}

void TskEdit::setBorderColor(Color c) {
    borderColor_ = c;
    invalidate();
}

void TskEdit::setUIStyle(TskUIStyle style) {
    uiStyle_ = style;
    TskUIStyle effective;
    borderColor_ = UsingFileTheme(fileTheme_, uiStyle_, effective)
                       ? fileTheme_->getColor(item::ControlBorderColor)
                       : GetInsideThemeColor(effective, item::ControlBorderColor);
    uiStyleChanged();
    invalidate();
}

void TskEdit::setFileTheme(TskFileTheme* theme) {
    linkFileTheme(*this, fileTheme_, theme);
    setUIStyle(uiStyle_);
}

void TskEdit::notification(Component* component, Operation operation) {
    Edit::notification(component, operation);
    if (forgetFileTheme(fileTheme_, component, operation)) setUIStyle(TskUIStyle::DeepBlue);
}

void TskEdit::paint(Canvas& canvas) {
    Edit::paint(canvas);
    // Drawn over the whole control, where the system would have drawn its own border.
    const Rect whole = clientRect();
    canvas.frameRect(whole, borderColor_);
    canvas.frameRect({whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1}, color());
}

} // namespace orvo::skin
