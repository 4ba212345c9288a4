/*
 * Implements an Image control that holds a 24-bit picture and draws it at its top-left corner or
 * stretched over its client area. Description properties set the picture and the flags; picture
 * and AutoSize changes go through pictureChanged, which sizes the control to the picture when
 * AutoSize is on and repaints.
 */
#include "Image.h"

#include "Canvas.h"
#include "Exception.h"
#include "Resources.h"

namespace orvo {

Image::Image(Component* owner)
    : Control(owner)
    , picture_(0, 0, 24) {
    setBounds(0, 0, 105, 105);
    // Picture reads back as an empty value; on write it takes embedded binary data, or else the
    // name of a resource to load.
    registerProperty(
        "Picture", [] { return PropertyValue(); },
        [this](const PropertyValue& v) {
            Bitmap b;
            std::string_view data =
                v.kind == PropertyValue::Kind::Binary
                    ? std::string_view(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size())
                    : findResource(v.asString());
            if (!b.loadFromData(data)) throw Exception("Picture of " + name() + " cannot be read");
            // Loaded pictures are converted to 24 bits per pixel, like the empty picture the
            // constructor makes.
            b.setBitsPerPixel(24);
            setPicture(b);
        });
    registerBoolProperty(
        "Stretch", [this] { return stretch; }, [this](bool v) { stretch = v, invalidate(); });
    registerBoolProperty(
        "Transparent", [this] { return transparent; }, [this](bool v) { transparent = v, invalidate(); });
    registerBoolProperty(
        "AutoSize", [this] { return autoSize; }, [this](bool v) { autoSize = v, pictureChanged(); });
    // Accepted so descriptions that name them still load, but they have no effect.
    registerIgnoredProperty("Center");
    registerIgnoredProperty("Proportional");
}

void Image::setPicture(const Bitmap& b) {
    picture_ = b;
    pictureChanged();
}

void Image::pictureChanged() {
    // An empty picture keeps the current size even when AutoSize is on.
    if (autoSize && !picture_.isEmpty()) setBounds(left(), top(), picture_.width(), picture_.height());
    invalidate();
}

void Image::paint(Canvas& canvas) {
    if (picture_.isEmpty()) return;
    if (stretch)
        canvas.stretchDraw(clientRect(), picture_, transparent);
    else
        canvas.draw(0, 0, picture_, transparent);
}

} // namespace orvo
