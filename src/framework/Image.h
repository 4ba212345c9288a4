#pragma once

#include "Bitmap.h"
#include "Control.h"

namespace orvo {

// Shows a picture, unscaled at the top-left or stretched over the control.
class Image : public Control {
public:
    explicit Image(Component* owner);
    const char* className() const override { return "TImage"; }
    void paint(Canvas& canvas) override;

    Bitmap& picture() { return picture_; }
    void setPicture(const Bitmap& b);
    // Call after drawing into picture() directly.
    void pictureChanged();

    bool stretch = false;
    bool transparent = false;
    bool autoSize = false;

private:
    Bitmap picture_;
};

} // namespace orvo
