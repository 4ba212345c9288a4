#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace orvo {

// How a picture painted for a scaled display maps the layout's coordinates (96 per inch) to its own
// pixels. `base` is the layout point of the picture's top-left corner on the window it belongs to, so a
// picture of a part of the window lands on the same pixel edges as the window itself would.
struct DeviceScale {
    static constexpr int kLayoutDpi = 96;

    int dpi = kLayoutDpi;
    Point base;

    // The scale of a whole window on a display of `displayDpi`; beyond five times the layout the display
    // is not a real one.
    static DeviceScale ofDisplay(int displayDpi) {
        return {std::clamp(displayDpi, kLayoutDpi, 5 * kLayoutDpi), {}};
    }

    bool unscaled() const { return dpi == kLayoutDpi; }
    // Layout to pixels, halves rounded up, so neighbouring rectangles share their edges.
    static int scaled(int v, int dpi) {
        return floorDiv(static_cast<int64_t>(v) * dpi + kLayoutDpi / 2, kLayoutDpi);
    }
    int x(int v) const { return scaled(v + base.x, dpi) - scaled(base.x, dpi); }
    int y(int v) const { return scaled(v + base.y, dpi) - scaled(base.y, dpi); }
    Rect toDevice(const Rect& r) const { return {x(r.left), y(r.top), x(r.right), y(r.bottom)}; }
    // The layout point whose pixels hold device pixel `p`.
    Point toLayout(Point p) const { return {layoutOf(p.x, base.x), layoutOf(p.y, base.y)}; }
    // The smallest layout rectangle whose pixels cover `r`.
    Rect toLayout(const Rect& r) const {
        if (r.isEmpty()) return r;
        const Point a = toLayout(Point{r.left, r.top}), b = toLayout(Point{r.right - 1, r.bottom - 1});
        return {a.x, a.y, b.x + 1, b.y + 1};
    }

private:
    static int floorDiv(int64_t n, int64_t d) {
        return static_cast<int>(n >= 0 ? n / d : -((-n + d - 1) / d));
    }
    // The largest v with scaled(v) <= the absolute pixel.
    int layoutOf(int pixel, int baseLayout) const {
        const int64_t absolute = static_cast<int64_t>(pixel) + scaled(baseLayout, dpi);
        return floorDiv((absolute + 1) * kLayoutDpi - kLayoutDpi / 2 - 1, dpi) - baseLayout;
    }
};

} // namespace orvo
