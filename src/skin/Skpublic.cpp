/*
 * Picture helpers for skinned controls: cutting a rectangle or an equal-width frame out of a
 * picture, drawing a picture by nine or three parts so it fills a rectangle without stretching its
 * borders, tiling it, and turning it by quarter or half turns. CopyPictureRect is the common copy
 * step. SpitDraw builds on drawCorner and drawStretched, placing each edge between the rectangles
 * its two corners report.
 */
#include "Skpublic.h"

#include <algorithm>

namespace orvo::skin {

Bitmap CopyPictureRect(const Bitmap& source, const Rect& area) {
    // The area is clipped to the picture first, so no pixel outside it is read, and out is only as
    // large as the overlap.
    Rect r = area.intersected({0, 0, source.width(), source.height()});
    Bitmap out(r.width(), r.height(), source.bitsPerPixel());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) out.setPixel(x, y, source.pixel(r.left + x, r.top + y));
    return out;
}

void SpitBitmap(const Bitmap& source, Bitmap& dest, int count, int index) {
    // A count below 1 would divide by zero below, so dest is emptied instead.
    if (source.isEmpty() || count < 1) {
        dest.setSize(0, 0);
        return;
    }
    // Example: a 90x20 strip with count 3 gives fw 30, and index 2 copies x 30 to 60. Columns past
    // count*fw are never used; a 91-wide strip loses column 90. An index outside 1..count copies a
    // clipped or empty frame, while dest is still sized fw x fh.
    const int fw = source.width() / count, fh = source.height();
    Bitmap frame = CopyPictureRect(source, {fw * (index - 1), 0, fw * index, fh});
    dest.setSize(0, 0);
    dest.setSize(fw, fh);
    dest.canvas().resetClip();
    dest.canvas().draw(0, 0, frame);
}

namespace {

struct Piece {
    Rect rect;
    bool drawn = false;
};

// A corner of the nine-part drawing: cut `source` down to cw x ch keeping the named side, draw it at
// (x, y), and record where it went. A missing corner records an empty rectangle at its corner.
Piece drawCorner(const Bitmap& picture, Canvas& canvas, Rect source, int cw, int ch, bool keepRight,
                 bool keepBottom, int x, int y, Point missingAt, bool transparent) {
    cw = std::max(cw, 0);
    ch = std::max(ch, 0);
    // A zero-size corner draws nothing but reports a zero rectangle at missingAt, so the edges
    // beside it run up to the rectangle's own corner.
    if (cw == 0 || ch == 0) return {{missingAt.x, missingAt.y, missingAt.x, missingAt.y}, false};
    // keepRight takes the rightmost cw columns of the source rectangle. For example, source
    // {11,0,21,10} with cw 9 reads columns 12 to 20.
    if (keepRight)
        source.left = source.right - cw;
    else
        source.right = source.left + cw;
    if (keepBottom)
        source.top = source.bottom - ch;
    else
        source.bottom = source.top + ch;
    Bitmap part(cw, ch, picture.bitsPerPixel());
    for (int py = 0; py < ch; ++py)
        for (int px = 0; px < cw; ++px)
            part.setPixel(px, py, picture.pixel(source.left + px, source.top + py));
    canvas.draw(x, y, part, transparent, clFuchsia);
    return {{x, y, x + cw, y + ch}, true};
}

// An edge or the centre: the source stretched over the destination, fuchsia always left out.
void drawStretched(const Bitmap& picture, Canvas& canvas, Rect source, const Rect& dest) {
    if (dest.width() <= 0 || dest.height() <= 0) return;
    // The source is clipped to the picture; a strip that ends up empty draws nothing.
    source = source.intersected({0, 0, picture.width(), picture.height()});
    if (source.isEmpty()) return;
    canvas.stretchDraw(dest, picture, source, true, clFuchsia);
}

} // namespace

void SpitDraw(const Bitmap& picture, Canvas& canvas, const Rect& rect, bool transparent) {
    const int PW = picture.width(), PH = picture.height();
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // Worked example used below: a 21x21 picture in a 100x60 rectangle gives hw = hh = 10, dw 50
    // and dh 30. Each corner takes at most half the rectangle each way, so a small rectangle shows
    // cut corners rather than overlapping ones.
    const int hw = PW / 2, hh = PH / 2, dw = w / 2, dh = h / 2;
    const int R = rect.right, B = rect.bottom;

    const Piece TL = drawCorner(picture, canvas, {0, 0, hw, hh}, std::min(hw, dw), std::min(hh, dh), false,
                                false, 0, 0, {0, 0}, transparent);
    // The bottom corners are one row shorter than the top ones. In the example, BL is 10x9 at
    // (0,51), read from rows 12 to 20.
    const int blH = std::max(std::min(hh - 1, dh - 1), 0);
    const Piece BL = drawCorner(picture, canvas, {0, PH - hh + 1, hw, PH}, std::min(hw, dw), blH, false, true,
                                0, B - blH, {0, B}, transparent);
    {
        // The left edge stretches the rows between the picture's top and bottom halves down
        // between TL and BL. In the example, row 10 fills y 10 to 51. For an even picture height
        // this strip is empty and nothing is drawn.
        Rect src{0, hh, hw, PH - hh};
        Rect dst{0, TL.rect.bottom, TL.rect.right, BL.rect.top};
        // When the edge is narrower than the strip, the strip keeps its outer columns, so the
        // border is cut rather than squeezed.
        if (dst.width() < src.width()) src.right = src.left + std::max(dst.width(), 0);
        drawStretched(picture, canvas, src, dst);
    }
    // The right corners are one column narrower. In the example, TR is 9x10 at (91,0), read from
    // columns 12 to 20.
    const int trW = std::max(std::min(hw - 1, dw - 1), 0);
    const Piece TR = drawCorner(picture, canvas, {PW - hw + 1, 0, PW, hh}, trW, std::min(hh, dh), true, false,
                                R - trW, 0, {R, 0}, transparent);
    const int brH = std::max(std::min(hh - 1, dh - 1), 0);
    const Piece BR = drawCorner(picture, canvas, {PW - hw + 1, PH - hh + 1, PW, PH}, trW, brH, true, true,
                                R - trW, B - brH, {R, B}, transparent);
    {
        // The right edge reads source rows PH-hh to hh+2, rows 11 to 12 in the example, and fills
        // x 91 to 100 between TR and BR.
        Rect src{PW - hw + 1, PH - hh, PW, hh + 2};
        Rect dst{TR.rect.left, TR.rect.bottom, TR.rect.right, BR.rect.top};
        if (dst.width() < src.width()) src.left = src.right - std::max(dst.width(), 0);
        drawStretched(picture, canvas, src, dst);
    }
    {
        // The top edge stretches columns hw to PW-hw+1, 10 to 12 in the example, across x 10 to 91
        // between TL and TR.
        Rect src{hw, 0, PW - hw + 1, hh};
        Rect dst{TL.rect.right, 0, TR.rect.left, TL.rect.bottom};
        if (dst.height() < src.height()) src.bottom = src.top + std::max(dst.height(), 0);
        drawStretched(picture, canvas, src, dst);
    }
    // The centre fills the space between the corners and stops one row above BR's top: y 10 to 50
    // in the example.
    drawStretched(picture, canvas, {hw, hh, PW - hw + 1, PH - hh},
                  {TL.rect.right, TL.rect.bottom, TR.rect.left, BR.rect.top - 1});
    {
        Rect src{hw, PH - hh, PW - hw + 1, PH};
        // The bottom edge starts one column left of TL's right side and one row above BL's top. In
        // the example it spans x 9 to 91 and y 50 to 60.
        Rect dst{TL.rect.right - 1, BL.rect.top - 1, BR.rect.left, BR.rect.bottom};
        if (dst.height() < src.height()) src.top = src.bottom - std::max(dst.height(), 0);
        drawStretched(picture, canvas, src, dst);
    }
}

void SpitDrawHorizontal(const Bitmap& picture, Canvas& canvas, const Rect& rect, bool maskFromCorner,
                        bool topLeftCorner) {
    const int PW = picture.width(), PH = picture.height();
    // Each part is a third of the width, and leftover columns are ignored. Example: a 31-wide
    // picture in a rectangle from 0 to 200 gives pw 10, the left end at 0, the right end at 190,
    // and the middle stretched over 10 to 190.
    const int pw = PW / 3;
    if (pw <= 0 || PH <= 0) return;
    // With maskFromCorner, the see-through colour is the picture's top-left or bottom-left pixel.
    const Color mask = !maskFromCorner ? clFuchsia : picture.pixel(0, topLeftCorner ? 0 : PH - 1);
    const Bitmap left = CopyPictureRect(picture, {0, 0, pw, PH});
    const Bitmap middle = CopyPictureRect(picture, {pw, 0, 2 * pw, PH});
    const Bitmap right = CopyPictureRect(picture, {2 * pw, 0, 3 * pw, PH});
    canvas.draw(rect.left, rect.top, left, true, mask);
    canvas.draw(rect.right - pw, rect.top, right, true, mask);
    // The middle is stretched over the full rectangle height with no see-through colour, while the
    // ends keep the picture's height PH.
    canvas.stretchDraw({rect.left + pw, rect.top, rect.right - pw, rect.bottom}, middle);
}

void TileDraw(Canvas& canvas, const Bitmap& picture, const Rect& rect) {
    const int PW = picture.width(), PH = picture.height();
    if (PW <= 0 || PH <= 0) return; // the stepping would never advance
    // Tiles start at (0,0) whatever rect.left and rect.top are. With PW 16 and a width of 40,
    // columns are drawn at x 0, 16, 32 and 48.
    for (int x = 0; x < PW + rect.width(); x += PW)
        for (int y = 0; y < PH + rect.height(); y += PH) canvas.draw(x, y, picture);
}

namespace {
// Each pixel is mapped into a new gw x gh picture; then b is resized and g is drawn over it. The
// clip is reset so the whole of g lands on b.
template <typename Map> void turn(Bitmap& b, int gw, int gh, Map map) {
    Bitmap g(gw, gh, b.bitsPerPixel());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            Point to = map(x, y);
            g.setPixel(to.x, to.y, b.pixel(x, y));
        }
    b.setSize(gw, gh);
    b.canvas().resetClip();
    b.canvas().draw(0, 0, g);
}
} // namespace

void RoundPicture(Bitmap& b) {
    const int W = b.width(), H = b.height();
    // (x,y) goes to (y, W-1-x), and width and height swap. With W 3, the top-left pixel ends at
    // (0,2) and the top-right pixel at (0,0).
    turn(b, H, W, [W](int x, int y) { return Point{y, W - 1 - x}; });
}

void RoundPicture2(Bitmap& b) {
    const int W = b.width(), H = b.height();
    // (x,y) goes to (W-1-x, H-1-y) and the size is kept, so the top-left pixel ends at the
    // bottom-right.
    turn(b, W, H, [W, H](int x, int y) { return Point{W - 1 - x, H - 1 - y}; });
}

void RoundPicture3(Bitmap& b) {
    const int W = b.width(), H = b.height();
    // (x,y) goes to (H-1-y, x) with width and height swapped, so the top-left pixel ends at the
    // top-right.
    turn(b, H, W, [H](int x, int y) { return Point{H - 1 - y, x}; });
}

} // namespace orvo::skin
