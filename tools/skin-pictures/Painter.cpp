/*
 * Paints pictures from signed distance fields. Shape builders return Distance closures that are
 * negative inside and combine through min and max, while Paint closures give a colour per point.
 * Surface::fillIn samples each pixel centre, turns the distance into about one pixel of
 * antialiased coverage, and blends the paint over straight-alpha pixels. Text is rendered by the
 * framework into a mask and blended the same way. At the end a surface becomes an orvo::Bitmap
 * flattened onto a matte, a keyed bitmap, or packed 0xAARRGGBB values for file writers.
 */
#include "Painter.h"

#include "framework/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Col mix(Col a, Col b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col lighter(Col c, float t) {
    return mix(c, {1, 1, 1}, t);
}
Col darker(Col c, float t) {
    return mix(c, {0, 0, 0}, t);
}

Col Gradient::at(float t) const {
    // Before the first stop and after the last, the end colours hold. Between two stops the colour
    // is mixed linearly, so {0 white, 1 black} at 0.25 gives 75% white. Two stops at the same
    // position yield the later one.
    if (stops.empty()) return {};
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            return mix(stops[i - 1].second, stops[i].second,
                       span > 0 ? (t - stops[i - 1].first) / span : 1.f);
        }
    return stops.back().second;
}

Distance roundRect(float x0, float y0, float x1, float y1, float radius) {
    // The radius is capped at the half sizes: a box 10 wide with radius 8 gets radius 5, giving
    // fully round ends.
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    radius = std::min({radius, hx, hy});
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (hx - radius), qy = std::fabs(y - cy) - (hy - radius);
        const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        // q is how far the point lies past the inner core box. Outside, the distance is the length
        // of q's positive part; inside, it is the larger negative component. Both then have the
        // radius taken off.
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Distance circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Distance capsule(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // t is the projection onto the segment, clamped to its ends. A zero-length segment makes a
        // circle around a.
        const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.f, 1.f) : 0.f;
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

Distance polygon(std::vector<std::pair<float, float>> pts) {
    return [pts](float x, float y) {
        // The magnitude is the distance to the nearest edge. The sign comes from an even-odd count
        // of edges crossed by a ray to the right. j trails i, so the closing edge from the last
        // point to the first is included.
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            const float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            const float len2 = ex * ex + ey * ey;
            const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0.f;
            d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
            // The first test ensures yi != yj, so the division never divides by zero and
            // horizontal edges never count.
            if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Distance unite(Distance a, Distance b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Distance subtract(Distance a, Distance b) {
    // Taking the max with b's negated distance keeps a only where b is outside.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Distance intersect(Distance a, Distance b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Paint solid(Col c) {
    return [c](float, float) { return c; };
}
Paint vertical(Gradient g, float y0, float y1) {
    // Positions from y0 to y1 map to 0..1, and Gradient::at holds the end colours beyond them. An
    // empty or reversed range paints the colour at 0 everywhere.
    return [=](float, float y) { return g.at(y1 > y0 ? (y - y0) / (y1 - y0) : 0.f); };
}
Paint horizontal(Gradient g, float x0, float x1) {
    return [=](float x, float) { return g.at(x1 > x0 ? (x - x0) / (x1 - x0) : 0.f); };
}

Surface::Surface(int width, int height)
    : w_(width)
    , h_(height)
    , px_(static_cast<size_t>(width) * height) {}

void Surface::blend(int x, int y, Col c, float alpha) {
    // Off-surface pixels and zero or negative alpha are ignored, and alpha above 1 is capped.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || alpha <= 0) return;
    Px& p = px_[static_cast<size_t>(y) * w_ + x];
    alpha = std::min(alpha, 1.f);
    // This is straight-alpha over. Coverage becomes a + old*(1-a), and the colour is weighted by
    // each side's share. Half paint over half coverage gives 0.75, with the new colour weighing
    // 2/3.
    const float out = alpha + p.a * (1 - alpha);
    if (out <= 0) return;
    const float keep = p.a * (1 - alpha) / out, take = alpha / out;
    p.c = {c.r * take + p.c.r * keep, c.g * take + p.c.g * keep, c.b * take + p.c.b * keep};
    p.a = out;
}

// Replaces the pixel outright, with no blending.
void Surface::set(int x, int y, Col c, float alpha) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = {c, alpha};
}

void Surface::fill(const Distance& shape, const Paint& paint, float opacity) {
    fillIn(0, 0, w_, h_, shape, paint, opacity);
}

void Surface::fillIn(int x0, int y0, int x1, int y1, const Distance& shape, const Paint& paint,
                     float opacity) {
    // The box is clipped to the surface, so callers can bound a shape to where it can reach and
    // skip every other pixel.
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // A pixel centre on the edge gets half coverage. Half a pixel inside gets full
            // coverage, and half a pixel outside gets none.
            const float coverage = std::clamp(0.5f - shape(fx, fy), 0.f, 1.f);
            if (coverage > 0) blend(x, y, paint(fx, fy), coverage * opacity);
        }
}

void Surface::fillRect(int x0, int y0, int x1, int y1, Col c, float opacity) {
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) blend(x, y, c, opacity);
}

namespace {
orvo::Font fontOf(int pixelHeight, bool bold) {
    orvo::Font f;
    f.height = -pixelHeight;
    f.bold = bold;
    f.color = orvo::clWhite;
    return f;
}
} // namespace

int Surface::textWidth(const std::string& s, int pixelHeight, bool bold) {
    return orvo::text::width(fontOf(pixelHeight, bold), s);
}

void Surface::text(int x, int y, const std::string& s, int pixelHeight, bool bold, Col c, float opacity) {
    // Text is rendered white on a black bitmap the size of the surface, so each pixel's red
    // channel is its glyph coverage.
    orvo::Bitmap mask(w_, h_, 32);
    mask.fill(orvo::clBlack);
    orvo::text::draw(mask, x, y, fontOf(pixelHeight, bold), s, 0, 0, w_, h_);
    for (int py = 0; py < h_; ++py)
        for (int px = 0; px < w_; ++px) {
            const int a = orvo::redOf(mask.pixel(px, py));
            if (a) blend(px, py, c, a / 255.f * opacity);
        }
}

void Surface::draw(int x, int y, const Surface& other) {
    for (int py = 0; py < other.h_; ++py)
        for (int px = 0; px < other.w_; ++px) {
            const Px& p = other.px_[static_cast<size_t>(py) * other.w_ + px];
            // Each source pixel is blended with its own alpha, so transparent parts leave this
            // surface as it was, and blend drops pixels that fall outside.
            blend(x + px, y + py, p.c, p.a);
        }
}

Surface Surface::crop(int x, int y, int width, int height) const {
    // Pixels taken from outside the source stay fully transparent in the result.
    Surface out(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (x + px >= 0 && y + py >= 0 && x + px < w_ && y + py < h_)
                out.px_[static_cast<size_t>(py) * width + px] =
                    px_[static_cast<size_t>(y + py) * w_ + x + px];
    return out;
}

orvo::Color toColor(Col c) {
    // Channels are clamped to 0..1 and rounded to 0..255.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    orvo::Color out = orvo::rgb(byte(c.r), byte(c.g), byte(c.b));
    // The see-through key must only appear where it is meant.
    if (out == orvo::clFuchsia) out = orvo::rgb(254, 0, 255);
    return out;
}

uint32_t Surface::argb(int x, int y) const {
    const Px& p = px_[static_cast<size_t>(y) * w_ + x];
    // The +0.5 rounds to nearest, so alpha 0.5 packs as 128.
    const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return byte(p.a) << 24 | byte(p.c.r) << 16 | byte(p.c.g) << 8 | byte(p.c.b);
}

orvo::Bitmap Surface::toBitmap(Col matte) const {
    orvo::Bitmap b(w_, h_, 24);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Px& p = px_[static_cast<size_t>(y) * w_ + x];
            // The straight colour is mixed onto the matte by coverage, so fully transparent pixels
            // show the matte.
            b.setPixel(x, y, toColor(mix(matte, p.c, p.a)));
        }
    return b;
}

orvo::Bitmap Surface::toKeyedBitmap(Col matte) const {
    orvo::Bitmap b(w_, h_, 24);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Px& p = px_[static_cast<size_t>(y) * w_ + x];
            b.setPixel(x, y,
                       p.a < 0.5f ? orvo::clFuchsia : toColor(mix(matte, p.c, std::min(1.f, p.a * 1.15f))));
        }
    return b;
}

} // namespace pictures
