#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace orvo::effect {

// Whether the windows' rectangles together leave no pixel of the region showing.
bool RegionCovered(const Rect& region, const std::vector<Rect>& windows);

} // namespace orvo::effect
