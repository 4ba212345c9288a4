/*
 * Draws an etched separator, a gray line with a white line beside it: on the left edge when
 * vertical, along the top otherwise.
 */
#include "Bevel.h"

#include "Canvas.h"

namespace orvo {

Bevel::Bevel(Component* owner)
    : Control(owner) {
    setBounds(0, 0, 50, 50);
    registerProperty(
        "Shape", [this] { return PropertyValue::ofIdentifier(vertical ? "bsLeftLine" : "bsTopLine"); },
        [this](const PropertyValue& v) {
            // Any Shape value other than bsTopLine makes the bevel vertical; Style is accepted and
            // ignored.
            vertical = v.asString() != "bsTopLine";
            invalidate();
        });
    registerIgnoredProperty("Style");
}

void Bevel::paint(Canvas& canvas) {
    if (vertical) {
        canvas.fillRect({0, 0, 1, height()}, clGray);
        canvas.fillRect({1, 0, 2, height()}, clWhite);
    } else {
        canvas.fillRect({0, 0, width(), 1}, clGray);
        canvas.fillRect({0, 1, width(), 2}, clWhite);
    }
}

} // namespace orvo
