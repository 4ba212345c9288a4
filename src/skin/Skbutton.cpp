/*
 * Builds the themed text button. Properties set the glyph, its layout and spacing, and the UI
 * style decides transparency. paintPic stretches the theme face over the client area. paintText
 * centres the glyph and caption as one block. For the MacOS and BlueGlass styles, paintFocus sets
 * boldCaption instead of drawing a focus mark. paintText draws with that flag and then clears it.
 */
#include "Skbutton.h"

#include "PropertyConversions.h"
#include "Skpublic.h"
#include "Skthemes.h"
#include "framework/Canvas.h"
#include "framework/Exception.h"

namespace orvo::skin {

bool IsTskButton(const WinControl* control) {
    return dynamic_cast<const TskButton*>(control) != nullptr;
}

namespace {
// Ordered as the TskButtonLayout enumerators, so an index converts either way.
const char* const kLayouts[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
}

TskButton::TskButton(Component* owner)
    : TskCustomButton(owner) {
    setBounds(left(), top(), 80, 27);
    auto glyphSetter = [this](const PropertyValue& v) { setGlyph(PictureFromProperty(v)); };
    registerProperty(
        "Glyph", [] { return PropertyValue(); }, glyphSetter);
    registerProperty(
        "Glyph.Data", [] { return PropertyValue(); }, glyphSetter);
    registerProperty(
        "Layout", [this] { return PropertyValue::ofIdentifier(kLayouts[static_cast<int>(layout_)]); },
        [this](const PropertyValue& v) {
            // Matches the identifier against the names in table order; an unknown name raises.
            for (int i = 0; i < 4; ++i)
                if (v.asString() == kLayouts[i]) return setLayout(static_cast<TskButtonLayout>(i));
            throw Exception("Unknown layout " + v.asString());
        });
    registerIntProperty(
        "Spacing", [this] { return spacing_; }, [this](int v) { setSpacing(v); });
    registerFileThemeProperty();
    setUIStyle(uiStyle());
}

void TskButton::setGlyph(const Bitmap& picture) {
    glyph_ = picture;
    repaint();
}

void TskButton::setLayout(TskButtonLayout v) {
    layout_ = v;
    repaint();
}

void TskButton::setSpacing(int v) {
    spacing_ = v;
    repaint();
}

// Transparency comes from the file theme when UsingFileTheme selects it, otherwise from the
// built-in theme for the effective style.
void TskButton::uiStyleChanged() {
    TskUIStyle effective;
    const bool file = UsingFileTheme(fileTheme(), uiStyle(), effective);
    setTransparent(file ? fileTheme()->getBool(item::ButtonTransparentBool)
                        : GetInsideThemeBool(effective, item::ButtonTransparentBool));
}

void TskButton::paintPic(Canvas& canvas, Bitmap& face) {
    SpitDraw(face, canvas, clientRect(), picTransparent_);
}

void TskButton::paintFocus(Canvas& canvas) {
    // These styles show focus by a bold caption.
    if (uiStyle() == TskUIStyle::MacOS || uiStyle() == TskUIStyle::BlueGlass)
        boldCaption = true;
    else
        TskCustomButton::paintFocus(canvas);
}

void TskButton::paintText(Canvas& canvas, const std::string& caption) {
    if (glyph_.isEmpty()) {
        TskCustomButton::paintText(canvas, caption);
        return;
    }
    Bitmap image = glyph_;
    // A glyph exactly twice as wide as high is split into two frames: frame 1 while enabled, frame
    // 2 while disabled.
    if (glyph_.width() == 2 * glyph_.height()) SpitBitmap(glyph_, image, 2, enabled() ? 1 : 2);
    canvas.font = font();
    if (boldCaption) canvas.font.bold = true;
    if (!enabled()) canvas.font.color = rgb(128, 128, 128);
    // An empty caption takes no width and no spacing, so the glyph alone is centred.
    const int tw = caption.empty() ? 0 : canvas.textWidth(caption), th = canvas.textHeight(caption);
    const int gw = image.width(), gh = image.height(), gap = caption.empty() ? 0 : spacing_;
    const bool across = layout_ == TskButtonLayout::blGlyphLeft || layout_ == TskButtonLayout::blGlyphRight;
    // Example: a 16×16 glyph, caption 40 wide and 13 high, spacing 4, glyph on the left, button
    // 80×27. That gives a 60×16 block at (10,5), the glyph at (10,5) and the text at (30,6).
    const int bw = across ? gw + gap + tw : std::max(gw, tw), bh = across ? std::max(gh, th) : gh + gap + th;
    int x = (width() - bw) / 2, y = (height() - bh) / 2;
    // A pressed, enabled button shifts its content one pixel right and down.
    if (pressed() && enabled()) ++x, ++y;
    int gx = x, gy = y, tx = x, ty = y;
    switch (layout_) {
    case TskButtonLayout::blGlyphLeft:
        gy = y + (bh - gh) / 2, tx = x + gw + gap, ty = y + (bh - th) / 2;
        break;
    case TskButtonLayout::blGlyphRight:
        gx = x + tw + gap, gy = y + (bh - gh) / 2, ty = y + (bh - th) / 2;
        break;
    case TskButtonLayout::blGlyphTop:
        gx = x + (bw - gw) / 2, tx = x + (bw - tw) / 2, ty = y + gh + gap;
        break;
    case TskButtonLayout::blGlyphBottom:
        gx = x + (bw - gw) / 2, gy = y + th + gap, tx = x + (bw - tw) / 2;
        break;
    }
    // The glyph is always drawn transparent, keyed on its lower-left pixel.
    canvas.draw(gx, gy, image, true, image.pixel(0, image.height() - 1));
    if (!caption.empty()) canvas.textOut(tx, ty, caption);
    boldCaption = false;
}

} // namespace orvo::skin
