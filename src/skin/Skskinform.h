#pragma once

#include "framework/Bitmap.h"
#include "framework/Control.h"
#include "framework/Form.h"

namespace orvo::skin {

// Gives its owner form the outline and the face of a picture: draws the picture, cuts the window down to
// the picture's pixels that are not `TransparentColor`, sizes the form to it, and lets the user drag the
// window by pressing any mouse button on it. It must be owned by the form it shapes.
class TskSkinForm : public Control {
public:
    explicit TskSkinForm(Component* owner);
    const char* className() const override { return "TskSkinForm"; }

    const Bitmap& glyph() const { return glyph_; }
    void setPicture(const Bitmap* picture);
    Color transparentColor() const { return transparentColor_; }
    void setColor(Color value);
    // Reshapes the window and sizes control and form to the picture.
    void reSetWndRgn();

    void paint(Canvas& canvas) override;
    void displayScaleChanged() override { reSetWndRgn(); }
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;

    NotifyEvent onRegionChanged;
    NotifyEvent onPaint;

private:
    Form* form_ = nullptr;
    Bitmap glyph_{0, 0, 24};
    Color transparentColor_ = clFuchsia;
};

} // namespace orvo::skin
