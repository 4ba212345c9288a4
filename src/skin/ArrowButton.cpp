/*
 * Builds the arrow button. It streams Arrow as the identifier skUp or skDown and takes its
 * transparency from the file theme or the built-in style. It paints the stretched face and then a
 * small arrow of four rows.
 */
#include "ArrowButton.h"

#include "Skpublic.h"
#include "Skthemes.h"
#include "framework/Canvas.h"
#include "framework/Exception.h"

namespace orvo::skin {

TskArrowButton::TskArrowButton(Component* owner)
    : TskCustomButton(owner) {
    registerProperty(
        "Arrow",
        [this] {
            return PropertyValue::ofIdentifier(arrow_ == TskArrowButtonType::skUp ? "skUp" : "skDown");
        },
        [this](const PropertyValue& v) {
            // Any other identifier is refused with an exception rather than mapped to a default.
            if (v.asString() != "skUp" && v.asString() != "skDown")
                throw Exception("Unknown arrow " + v.asString());
            setArrow(v.asString() == "skUp" ? TskArrowButtonType::skUp : TskArrowButtonType::skDown);
        });
    registerFileThemeProperty();
    // The base constructor could not reach this class's reaction to the style.
    setUIStyle(uiStyle());
}

void TskArrowButton::setArrow(TskArrowButtonType v) {
    arrow_ = v;
    repaint();
}

void TskArrowButton::uiStyleChanged() {
    TskUIStyle effective;
    // If a file theme applies, its own ButtonTransparentBool decides; otherwise the built-in theme
    // of the effective style decides.
    const bool file = UsingFileTheme(fileTheme(), uiStyle(), effective);
    setTransparent(file ? fileTheme()->getBool(item::ButtonTransparentBool)
                        : GetInsideThemeBool(effective, item::ButtonTransparentBool));
}

void TskArrowButton::paintPic(Canvas& canvas, Bitmap& face) {
    SpitDraw(face, canvas, clientRect(), picTransparent_);
    // The arrow stays black when disabled.
    const int x0 = (width() - 6) / 2, y0 = (height() - 3) / 2;
    for (int k = 0; k <= 3; ++k) {
        const int y = arrow_ == TskArrowButtonType::skUp ? y0 + k : y0 + 3 - k;
        canvas.fillRect({x0 + 3 - k, y, x0 + 4 + k, y + 1}, clBlack);
    }
}

} // namespace orvo::skin
