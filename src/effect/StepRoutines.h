#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The render thread's steps; a pair of them is chosen when the settings are applied.
void MouseWaveStep(RenderThreadContext& r);
void MouseRenderStep(RenderThreadContext& r);
void AutoWaveStep(RenderThreadContext& r);
void AutoRenderStep(RenderThreadContext& r);
void MixedWaveStep(RenderThreadContext& r);
void MixedRenderStep(RenderThreadContext& r);

} // namespace orvo::effect
