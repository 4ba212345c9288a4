#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Makes the engine buffers and the frame for a region; false (effect to be switched off) when the
// region is empty after alignment or the engine refuses its size. Only while no render thread exists.
bool PrepareEffectBuffers(EffectContext& c, int left, int top, int width, int height);
// Zeroes every wave grid, cell map, pixel map, line and wide map, so the waves start from rest.
void ClearEffectBuffers(EffectContext& c);
// Releases the wave grids, cell maps, pixel maps, lines and wide maps.
void ReleaseEffectBuffers(EffectContext& c);

} // namespace orvo::effect
