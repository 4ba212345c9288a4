/*
 * Draws onto a referenced Bitmap. Every coordinate is moved by the origin and, on a scaled bitmap,
 * converted from layout to device pixels through the bitmap's DeviceScale before being cut to the
 * clip, which is kept in bitmap coordinates. Shapes end in the bitmap's fillRect or setPixel.
 * Pictures are copied row by row, pixel by pixel, by nearest sampling, or through smoothStretch
 * when scaled. save and restore carry origin and clip, and targetResized resets both.
 */
#include "Canvas.h"

#include "Bitmap.h"
#include "SmoothStretch.h"
#include "TextRenderer.h"
#include "platform/PixelRows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orvo {

Canvas::Canvas(Bitmap& target)
    : target_(target) {
    resetClip();
}

void Canvas::targetResized() {
    resetClip();
}

void Canvas::resetClip() {
    // The origin goes back to zero and the clip to the whole bitmap, because an old clip no longer
    // fits a resized bitmap.
    origin_ = {};
    clip_ = {0, 0, target_.width(), target_.height()};
}

const DeviceScale& Canvas::scale() const {
    return target_.deviceScale();
}

Font Canvas::deviceFont() const {
    Font f = font;
    // A font height of zero falls back to -11 before scaling.
    const int layout = f.height ? f.height : -11;
    f.height = DeviceScale::scaled(layout, scale().dpi);
    return f;
}

void Canvas::intersectClip(const Rect& r) {
    clip_ = clip_.intersected(scale().toDevice(r.translated(origin_.x, origin_.y)));
}

Rect Canvas::clipRect() const {
    return scale().toLayout(clip_).translated(-origin_.x, -origin_.y);
}

Color Canvas::pixel(int x, int y) const {
    return target_.pixel(scale().x(x + origin_.x), scale().y(y + origin_.y));
}

void Canvas::setPixel(int x, int y, Color c) {
    // On a scaled bitmap one layout pixel covers several device pixels, so the call goes through
    // fillRect.
    if (!scale().unscaled()) return fillRect({x, y, x + 1, y + 1}, c);
    const int bx = x + origin_.x, by = y + origin_.y;
    if (!clipped(bx, by)) target_.setPixel(bx, by, c);
}

void Canvas::fillRect(const Rect& r, Color c) {
    target_.fillRect(scale().toDevice(r.translated(origin_.x, origin_.y)).intersected(clip_), c);
}

void Canvas::frameRect(const Rect& r, Color c) {
    if (r.isEmpty()) return;
    fillRect({r.left, r.top, r.right, r.top + 1}, c);
    fillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
    fillRect({r.left, r.top, r.left + 1, r.bottom}, c);
    fillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Color c) {
    // Integer line stepping, where err tracks the distance from the ideal line. The loop stops on
    // reaching the end point without drawing it: (0,0) to (3,0) sets x = 0, 1, 2.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        setPixel(x0, y0, c);
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::drawFocusRect(const Rect& r) {
    // Dotted frame that inverts what lies under it, so it shows on any face.
    auto dot = [&](int x, int y) {
        Color c = pixel(x, y);
        // Inverts the colour's low 24 bits and clears the rest.
        setPixel(x, y, ~c & 0xFFFFFF);
    };
    for (int x = r.left; x < r.right; x += 2) dot(x, r.top), dot(x, r.bottom - 1);
    // Every second pixel on each edge; the side loops skip the corner rows already covered by the
    // top and bottom edges.
    for (int y = r.top + 1; y < r.bottom - 1; y += 2) dot(r.left, y), dot(r.right - 1, y);
}

void Canvas::draw(int x, int y, const Bitmap& picture, bool transparent, Color key) {
    if (picture.deviceScale().dpi != scale().dpi) {
        // Layout size of a picture made at another scale (the program's pictures are made at 96 dpi).
        const DeviceScale& own = picture.deviceScale();
        // Converts the picture's size to layout units: at twice the layout dpi, a 32-pixel-wide
        // picture counts as 16. A dpi of 0 keeps the pixel size.
        const int w = own.dpi ? picture.width() * DeviceScale::kLayoutDpi / own.dpi : picture.width();
        const int h = own.dpi ? picture.height() * DeviceScale::kLayoutDpi / own.dpi : picture.height();
        return stretchDraw(rectOfSize(x, y, w, h), picture, {0, 0, picture.width(), picture.height()},
                           transparent, key);
    }
    const int ox = scale().x(x + origin_.x), oy = scale().y(y + origin_.y);
    // Nothing outside the clip is read or written; the source offset is b minus the drawn origin.
    Rect b = rectOfSize(ox, oy, picture.width(), picture.height()).intersected(clip_);
    if (!transparent) {
        // Opaque copies are the common case (banner, back buffers): go row by row, no per-pixel calls.
        const int sb = picture.bitsPerPixel() / 8, db = target_.bitsPerPixel() / 8;
        for (int by = b.top; by < b.bottom; ++by) {
            const uint8_t* src = picture.scanLine(by - oy) + (b.left - ox) * sb;
            uint8_t* dst = target_.scanLine(by) + b.left * db;
            if (sb == db) {
                std::memcpy(dst, src, static_cast<size_t>(b.width()) * sb);
                continue;
            }
            if (sb == 3) {
                widenPixels(src, dst, b.width());
                continue;
            }
            // The remaining case is a 32-bit source on a 24-bit target, where the fourth byte is
            // dropped.
            for (int i = 0; i < b.width(); ++i, src += sb, dst += db)
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
        }
        return;
    }
    for (int by = b.top; by < b.bottom; ++by)
        for (int bx = b.left; bx < b.right; ++bx) {
            Color c = picture.pixel(bx - ox, by - oy);
            if (transparent && c == key) continue;
            target_.setPixel(bx, by, c);
        }
}

void Canvas::stretchDraw(const Rect& dest, const Bitmap& picture, const Rect& source, bool transparent,
                         Color key) {
    if (dest.isEmpty() || source.isEmpty()) return;
    if (!scale().unscaled())
        return smoothStretch(target_, scale().toDevice(dest.translated(origin_.x, origin_.y)), clip_, picture,
                             source, transparent, key);
    Rect d = dest.translated(origin_.x, origin_.y);
    Rect b = d.intersected(clip_);
    const int64_t dw = d.width(), dh = d.height();
    for (int by = b.top; by < b.bottom; ++by) {
        // Source row by nearest sampling, in 64 bits: with dest 10 high and source 5, row d.top +
        // 7 reads 7 * 5 / 10 = 3 past source.top. Rows are counted from d, not from the clipped b,
        // so clipping does not shift the picture.
        int sy = source.top + static_cast<int>((by - d.top) * static_cast<int64_t>(source.height()) / dh);
        for (int bx = b.left; bx < b.right; ++bx) {
            int sx =
                source.left + static_cast<int>((bx - d.left) * static_cast<int64_t>(source.width()) / dw);
            Color c = picture.pixel(sx, sy);
            if (transparent && c == key) continue;
            target_.setPixel(bx, by, c);
        }
    }
}

void Canvas::stretchDraw(const Rect& dest, const Bitmap& picture, bool transparent, Color key) {
    stretchDraw(dest, picture, {0, 0, picture.width(), picture.height()}, transparent, key);
}

Bitmap Canvas::layer(int width, int height) const {
    DeviceScale at = scale();
    // Shifts the scale's base by the origin so the layer's device pixels line up with the canvas'
    // pixels at that point.
    at.base = {at.base.x + origin_.x, at.base.y + origin_.y};
    Bitmap picture(at.x(width), at.y(height), 32);
    picture.setDeviceScale(at);
    return picture;
}

// Text is measured at the size it is drawn, then counted back in layout pixels (rounded up).
int Canvas::textWidth(const std::string& s) const {
    if (scale().unscaled()) return text::width(font, s);
    const int dpi = scale().dpi;
    // Adding dpi - 1 before dividing rounds up, so the layout width never falls short of the drawn
    // text.
    return (text::width(deviceFont(), s) * DeviceScale::kLayoutDpi + dpi - 1) / dpi;
}

// The string is ignored; the result is the height of one line in the font.
int Canvas::textHeight(const std::string&) const {
    if (scale().unscaled()) return text::lineHeight(font);
    const int dpi = scale().dpi;
    return (text::lineHeight(deviceFont()) * DeviceScale::kLayoutDpi + dpi - 1) / dpi;
}

void Canvas::textOut(int x, int y, const std::string& s) {
    const Font drawn = scale().unscaled() ? font : deviceFont();
    text::draw(target_, scale().x(x + origin_.x), scale().y(y + origin_.y), drawn, s, clip_.left, clip_.top,
               clip_.right, clip_.bottom);
}

void Canvas::textRect(const Rect& r, const std::string& s, unsigned flags) {
    const int w = textWidth(s), h = textHeight(s);
    int x = r.left, y = r.top;
    // TextCenter wins over TextRight, and TextVCenter over TextBottom; text larger than r gets a
    // negative offset.
    if (flags & TextCenter)
        x = r.left + (r.width() - w) / 2;
    else if (flags & TextRight)
        x = r.right - w;
    if (flags & TextVCenter)
        y = r.top + (r.height() - h) / 2;
    else if (flags & TextBottom)
        y = r.bottom - h;
    // The clip change is undone after drawing, leaving the caller's origin and clip as they were.
    State saved = save();
    if (!(flags & TextNoClip)) intersectClip(r);
    textOut(x, y, s);
    restore(saved);
}

} // namespace orvo
