#pragma once

#include "framework/Bitmap.h"
#include "framework/Panel.h"

namespace orvo::skin {

// A small tool bar button: its glyph over its colour, framed in black while the pointer is over it.
class TskToolBarSpeedButton : public Panel {
public:
    explicit TskToolBarSpeedButton(Component* owner);
    const char* className() const override { return "TskToolBarSpeedButton"; }

    const Bitmap& glyph() const { return glyph_; }
    void setGlyph(const Bitmap& picture);
    bool hovered() const { return hover_; }

    void paint(Canvas& canvas) override;
    void mouseEnter() override;
    void mouseLeave() override;

private:
    Bitmap glyph_{0, 0, 24};
    bool hover_ = false;
};

} // namespace orvo::skin
