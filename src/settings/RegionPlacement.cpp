#include "RegionPlacement.h"

#include "platform/Port.h"

#include <algorithm>
#include <cstdint>

namespace orvo {

namespace {

// Squared gap between two rectangles; 0 when they touch or overlap.
int64_t gap(const Rect& a, const Rect& b) {
    const int64_t dx = std::max({0, b.left - a.right, a.left - b.right});
    const int64_t dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

// Moves [from, to) the least distance to lie within [low, high); its start at `low` when it is longer.
int shiftInto(int from, int to, int low, int high) {
    if (to > high) return std::max(high - to, low - from);
    if (from < low) return low - from;
    return 0;
}

} // namespace

Point regionShiftOntoMonitors(const Rect& region, const std::vector<Rect>& monitors) {
    if (region.isEmpty() || monitors.empty()) return {};
    if (std::any_of(monitors.begin(), monitors.end(),
                    [&](const Rect& m) { return !region.intersected(m).isEmpty(); }))
        return {};
    const Rect& nearest =
        *std::min_element(monitors.begin(), monitors.end(),
                          [&](const Rect& a, const Rect& b) { return gap(region, a) < gap(region, b); });
    return {shiftInto(region.left, region.right, nearest.left, nearest.right),
            shiftInto(region.top, region.bottom, nearest.top, nearest.bottom)};
}

std::vector<Rect> monitorBounds() {
    std::vector<Rect> bounds;
    for (const Monitor& m : port().monitors()) bounds.push_back(m.bounds);
    return bounds;
}

} // namespace orvo
