#pragma once

#include "CustomButton.h"

namespace orvo::skin {

enum class TskButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A text button on the theme's button face, with an optional glyph beside the caption. A glyph twice as
// wide as high holds two images, the second shown while disabled.
class TskButton : public TskCustomButton {
public:
    explicit TskButton(Component* owner);
    const char* className() const override { return "TskButton"; }

    const Bitmap& glyph() const { return glyph_; }
    void setGlyph(const Bitmap& picture);
    TskButtonLayout layout() const { return layout_; }
    void setLayout(TskButtonLayout v);
    int spacing() const { return spacing_; }
    void setSpacing(int v);

protected:
    void uiStyleChanged() override;
    void paintPic(Canvas& canvas, Bitmap& face) override;
    void paintText(Canvas& canvas, const std::string& caption) override;
    void paintFocus(Canvas& canvas) override;

private:
    Bitmap glyph_{0, 0, 24};
    TskButtonLayout layout_ = TskButtonLayout::blGlyphLeft;
    int spacing_ = 4;
};

bool IsTskButton(const WinControl* control);

} // namespace orvo::skin
