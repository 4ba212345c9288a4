#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace orvo {

// How far to move a region for running. A region any part of which lies on a monitor stays where the user
// put it; one that lies on none (its monitor was unplugged, say) moves whole onto the nearest monitor,
// keeping its size, so the water is not painted where nobody sees it. The saved settings keep the user's
// values: only the run uses the moved region.
Point regionShiftOntoMonitors(const Rect& region, const std::vector<Rect>& monitors);

// The monitors' rectangles as the system has them now.
std::vector<Rect> monitorBounds();

} // namespace orvo
