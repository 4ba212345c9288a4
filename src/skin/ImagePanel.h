#pragma once

#include "framework/Bitmap.h"
#include "framework/Panel.h"

namespace orvo::skin {

// A panel that shows a picture at its top-left corner at natural size. With AutoSize it takes the
// picture's size; with Transparent it first shows what its parent paints under it and leaves out the
// picture's pixels of the colour of its lower-left pixel. No caption, no bevel.
class TskImagePanel : public Panel {
public:
    explicit TskImagePanel(Component* owner);
    const char* className() const override { return "TskImagePanel"; }

    const Bitmap& picture() const { return picture_; }
    void setPicture(const Bitmap& picture);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool transparent() const { return transparent_; }
    virtual void setTransparent(bool v);

    void paint(Canvas& canvas) override;

protected:
    // The picture panel's own paint: background (parent's rendering or Color), then the picture.
    void paintPanel(Canvas& canvas);

private:
    void adjustSize();

    Bitmap picture_{0, 0, 24};
    bool autoSize_ = false;
    bool transparent_ = false;
};

} // namespace orvo::skin
