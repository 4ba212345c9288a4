#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The render thread's steps; a pair of them is chosen when the settings are applied.
void MouseWaveStep(EffectContext& c);
void MouseRenderStep(EffectContext& c);
void AutoWaveStep(EffectContext& c);
void AutoRenderStep(EffectContext& c);
void MixedWaveStep(EffectContext& c);
void MixedRenderStep(EffectContext& c);

} // namespace orvo::effect
