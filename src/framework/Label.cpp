/*
 * Implements a single-line text control that can size itself to its text. Caption, font and
 * AutoSize changes all go through adjustSize, which does nothing while the component is loading;
 * loaded() then sizes it once after the whole description has been applied. paint fills the
 * background unless transparent and draws the text left, centred or right, grey when disabled.
 */
#include "Label.h"

#include "Canvas.h"
#include "TextRenderer.h"

namespace orvo {

Label::Label(Component* owner)
    : Control(owner) {
    setBounds(0, 0, 65, 13);
    registerStringProperty(
        "Caption", [this] { return text(); }, [this](const std::string& v) { setText(v); });
    registerBoolProperty(
        "AutoSize", [this] { return autoSize_; }, [this](bool v) { setAutoSize(v); });
    registerBoolProperty(
        "Transparent", [this] { return transparent; },
        [this](bool v) {
            transparent = v;
            invalidate();
        });
    registerProperty(
        "Alignment", [] { return PropertyValue::ofIdentifier("taLeftJustify"); },
        [this](const PropertyValue& v) {
            // Any name other than taCenter or taRightJustify, unknown ones included, counts as
            // left.
            alignment = v.asString() == "taCenter"         ? Alignment::Center
                        : v.asString() == "taRightJustify" ? Alignment::Right
                                                           : Alignment::Left;
            invalidate();
        });
    setParentColor(true);
}

void Label::setAutoSize(bool v) {
    autoSize_ = v;
    adjustSize();
}

void Label::loaded() {
    Control::loaded();
    adjustSize(); // sizing was held back while the description was read
}

void Label::adjustSize() {
    if (!autoSize_ || isLoading()) return;
    const int w = text::width(font(), text()), h = text::lineHeight(font());
    // Right-aligned labels keep their right edge, as the system's labels do.
    int l = left();
    // E.g. left 100, width 65 and text 40 wide give a new left of 125, keeping the right edge at
    // 165.
    if (alignment == Alignment::Right) l = left() + width() - w;
    setBounds(l, top(), w, h);
}

void Label::textChanged() {
    adjustSize();
    invalidate();
}

void Label::fontChanged() {
    adjustSize();
    invalidate();
}

void Label::paint(Canvas& canvas) {
    if (!transparent) canvas.fillRect(clientRect(), color());
    canvas.font = font();
    if (!enabled()) canvas.font.color = clGrayText;
    unsigned flags = TextSingleLine;
    if (alignment == Alignment::Center) flags |= TextCenter;
    if (alignment == Alignment::Right) flags |= TextRight;
    canvas.textRect(clientRect(), text(), flags);
}

} // namespace orvo
