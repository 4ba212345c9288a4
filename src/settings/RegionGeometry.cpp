/*
 * Turns the Screen page's edges and mirror settings into the rippled region, the band that mirror
 * mode reflects, and their preview-pixel copies, all from the input record alone. It also formats
 * a value with one decimal and checks the edges for the Run button.
 */
#include "RegionGeometry.h"

#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

// Maps desktop pixels to preview pixels by offsetting from the origin, scaling, and then moving y
// down by y0; the casts truncate toward zero.
Rect scaled(const Rect& r, double s, int y0, Point origin) {
    auto sx = [s, origin](int v) { return static_cast<int>((v - origin.x) * s); };
    auto sy = [s, y0, origin](int v) { return static_cast<int>((v - origin.y) * s + y0); };
    return {sx(r.left), sy(r.top), sx(r.right), sy(r.bottom)};
}

} // namespace

RegionGeometry computeRegionGeometry(const RegionInputs& in) {
    RegionGeometry g;
    const int l = in.left, r = in.right;
    const int t = in.mirror ? in.mirrorTop : in.top;
    const int b = in.mirror ? in.mirrorBottom : in.bottom;
    g.regionRect = {l, t, r, b};

    const int h = b - t;
    // c keeps the stretch division off zero when the region has no height.
    const double c = h >= 1 ? h : 1;
    const int p = in.mirrorPerspective;
    if (p > 50) {
        const int a = ((t - h) * (p - 50)) / 50;
        g.mirrorSourceRect = {l, t - h - a, r, t};
        g.mirrorStretch = (h + a) / c;
    } else if (p < 50) {
        const int grow = (h * p) / 50;
        g.mirrorSourceRect = {l, t - grow, r, t};
        g.mirrorStretch = grow / c;
    } else {
        g.mirrorSourceRect = {l, t - h, r, t};
        g.mirrorStretch = 1.0;
    }
    // With mirror off, the band is still computed but the stretch stays 1.
    if (!in.mirror) g.mirrorStretch = 1.0;

    g.previewSourceRect = scaled(g.mirrorSourceRect, in.previewScale, in.previewOffsetY, in.previewOrigin);
    g.previewRegionRect = scaled(g.regionRect, in.previewScale, in.previewOffsetY, in.previewOrigin);
    return g;
}

std::string formatOneDecimal(double value) {
    // Round the shortest decimal form, so 0.25 gives 0.3 as a person expects, not the binary neighbour.
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.15g", std::fabs(value));
    // The 1e-9 lifts a product that falls a hair below a half through binary error.
    const double tenths = std::floor(std::strtod(digits, nullptr) * 10.0 + 0.5 + 1e-9);
    char out[40];
    // The sign is shown only when the rounded magnitude is non-zero, so -0.04 prints 0.0, not
    // -0.0.
    const bool negative = value < 0 && tenths > 0;
    std::snprintf(out, sizeof out, "%s%.0f.%.0f", negative ? "-" : "", std::floor(tenths / 10),
                  std::fmod(tenths, 10));
    return out;
}

bool validateRegion(int left, int right, int top, int bottom, int mirrorTop, int mirrorBottom) {
    return right >= left && mirrorBottom >= mirrorTop && bottom >= top;
}

} // namespace orvo
