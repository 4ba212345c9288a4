#pragma once

#include "platform/Geometry.h"

#include <string>

namespace orvo {

// The Screen page's edges and mirror settings, as the controls hold them.
struct RegionInputs {
    int left = 0, right = 0, top = 0, bottom = 0;
    int mirrorTop = 0, mirrorBottom = 0;
    bool mirror = false;
    int mirrorPerspective = 50; // 1..100
    double previewScale = 1.0;  // preview width / desktop width
    int previewOffsetY = 0;
    Point previewOrigin; // the desktop's top-left corner, the preview's left edge
};

// What the region preview and the effect work from.
struct RegionGeometry {
    Rect regionRect;       // the rippled region, screen pixels
    Rect mirrorSourceRect; // the band above it that mirror mode reflects; may start above the screen
    double mirrorStretch = 1.0;
    Rect previewSourceRect; // the two rectangles in preview pixels
    Rect previewRegionRect;
};

RegionGeometry computeRegionGeometry(const RegionInputs& in);

// A value with one decimal, halves away from zero ("0.0").
std::string formatOneDecimal(double value);

// The Run button's check: right >= left, mirror bottom >= mirror top, bottom >= top.
bool validateRegion(int left, int right, int top, int bottom, int mirrorTop, int mirrorBottom);

} // namespace orvo
