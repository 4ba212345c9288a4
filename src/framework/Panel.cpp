/*
 * Implements a container control that paints an optional one-pixel raised edge and a centred
 * single-line caption. It is flagged to accept child controls and as opaque, and it accepts a few
 * description properties that it does not use.
 */
#include "Panel.h"

#include "Canvas.h"

namespace orvo {

Panel::Panel(Component* owner)
    : WinControl(owner) {
    setControlStyle(controlStyle() | csAcceptsControls | csOpaque);
    setBounds(0, 0, 185, 41);
    registerStringProperty(
        "Caption", [this] { return text(); }, [this](const std::string& v) { setText(v); });
    registerProperty(
        "BevelOuter", [this] { return PropertyValue::ofIdentifier(bevelOuter ? "bvRaised" : "bvNone"); },
        [this](const PropertyValue& v) {
            // Any value but bvNone turns the edge on, so every other bevel style draws the same
            // raised edge.
            bevelOuter = v.asString() != "bvNone";
            invalidate();
        });
    registerBoolProperty(
        "ShowCaption", [this] { return showCaption; },
        [this](bool v) {
            showCaption = v;
            invalidate();
        });
    for (const char* ignored : {"BevelInner", "BorderStyle", "BevelWidth", "FullRepaint", "ParentBackground"})
        registerIgnoredProperty(ignored);
}

void Panel::paint(Canvas& canvas) {
    Rect r = clientRect();
    if (bevelOuter) {
        // White on the top and left with grey on the bottom and right gives the raised look; the
        // grey lines are drawn last, so they take the two corners they share with the white ones.
        canvas.fillRect({r.left, r.top, r.right, r.top + 1}, clWhite);
        canvas.fillRect({r.left, r.top, r.left + 1, r.bottom}, clWhite);
        canvas.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, clGray);
        canvas.fillRect({r.right - 1, r.top, r.right, r.bottom}, clGray);
    }
    if (showCaption && !text().empty()) {
        canvas.font = font();
        canvas.textRect(r, text(), TextCenter | TextVCenter | TextSingleLine);
    }
}

} // namespace orvo
