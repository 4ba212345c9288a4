#pragma once

#include "Color.h"
#include "DeviceScale.h"
#include "Font.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace orvo {

class Bitmap;

enum TextFlags : unsigned {
    TextLeft = 0,
    TextCenter = 1,
    TextRight = 2,
    TextVCenter = 4,
    TextBottom = 8,
    TextSingleLine = 0x20,
    TextNoClip = 0x100,
};

// A drawing surface over a bitmap with its own origin and clip. Coordinates given to it are moved by
// the origin; nothing lands outside the clip. On a bitmap painted for a scaled display (its deviceScale)
// coordinates stay those of the layout: shapes cover the scaled pixels, pictures are scaled smoothly and
// text is rendered at the scaled size.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    Bitmap& target() { return target_; }
    void targetResized();

    Point origin() const { return origin_; }
    void setOrigin(Point p) { origin_ = p; }
    void translate(int dx, int dy) { origin_.x += dx, origin_.y += dy; }
    // Clip in canvas coordinates; intersects with the current one.
    void intersectClip(const Rect& r);
    Rect clipRect() const; // in canvas coordinates
    void resetClip();

    struct State {
        Point origin;
        Rect clip;
    };
    State save() const { return {origin_, clip_}; }
    void restore(const State& s) { origin_ = s.origin, clip_ = s.clip; }

    Color brushColor = clWhite;
    Color penColor = clBlack;
    Font font;

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void fillRect(const Rect& r, Color c);
    void fillRect(const Rect& r) { fillRect(r, brushColor); }
    void frameRect(const Rect& r, Color c);
    void line(int x0, int y0, int x1, int y1, Color c); // last point excluded, as the system draws lines
    void drawFocusRect(const Rect& r);

    // Unscaled copy; with `transparent`, pixels of colour `key` are left out.
    void draw(int x, int y, const Bitmap& picture, bool transparent = false, Color key = clFuchsia);
    // Scales `source` rectangle of the picture into `dest` (nearest pixel).
    void stretchDraw(const Rect& dest, const Bitmap& picture, const Rect& source, bool transparent = false,
                     Color key = clFuchsia);
    void stretchDraw(const Rect& dest, const Bitmap& picture, bool transparent = false,
                     Color key = clFuchsia);

    // A picture to compose part of this canvas on, `width` x `height` in layout coordinates at the
    // canvas' origin; drawn back at that point it lands pixel for pixel.
    Bitmap layer(int width, int height) const;

    int textWidth(const std::string& s) const;
    int textHeight(const std::string& s) const;
    void textOut(int x, int y, const std::string& s);
    // Draws within r with the alignment flags; text is clipped to r unless TextNoClip.
    void textRect(const Rect& r, const std::string& s, unsigned flags);

private:
    const DeviceScale& scale() const;
    Font deviceFont() const;
    bool clipped(int bx, int by) const {
        return bx < clip_.left || by < clip_.top || bx >= clip_.right || by >= clip_.bottom;
    }

    Bitmap& target_;
    Point origin_;
    Rect clip_; // bitmap coordinates
};

} // namespace orvo
