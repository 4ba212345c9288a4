#pragma once

#include "Color.h"
#include "platform/Geometry.h"

namespace orvo {

class Bitmap;

// Scales the `source` rectangle of `picture` onto `dest` of `target` (only the pixels inside `clip`),
// blending the four nearest picture pixels so enlarged pictures stay smooth. With `transparent`, a
// target pixel whose nearest picture pixel is `key` is left alone and key pixels never tint a blend,
// so a see-through outline keeps the shape a nearest-pixel scaling gives it.
void smoothStretch(Bitmap& target, const Rect& dest, const Rect& clip, const Bitmap& picture,
                   const Rect& source, bool transparent, Color key);

} // namespace orvo
