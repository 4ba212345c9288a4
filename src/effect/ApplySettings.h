#pragma once

#include "EffectContext.h"
#include "EffectSettings.h"

namespace orvo::effect {

// The automatic wave's perspective for a track bar position: 0.5 at 0, 1.0 at 50, 2.0 at 100.
double PerspectiveFactor(int position);

// Copies the pages' values into the context, prepares and recaptures when the region, mirror or icon
// choice changed (or nothing is prepared yet), and chooses the step pair. A failed preparation switches
// the effect off. Only while no render thread exists: a running one is stopped first.
void ApplyEffectSettings(EffectContext& c, const EffectSettings& s);

// The step pair, delay and automatic lines for the applied effects.
void ChooseStepPair(EffectContext& c);

} // namespace orvo::effect
