#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Redraws Image_Screen: the screen picture (with or without icons, as the page says now), in mirror
// mode the band shown upside down over the region with a dashed lime frame, and the region in blue.
void DrawRegionPreview(EffectContext& c);

} // namespace orvo::effect
