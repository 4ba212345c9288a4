#pragma once

#include "EffectContext.h"

#include <chrono>

// Pieces the step routines share; all run on the render thread.
namespace orvo::effect::steps {

// The automatic wave renders once every this many steps: the fewest that last a frame interval. The
// line renders keep no state, so the steps between need no render, nor a wake-up of their own.
int autoStepsPerRender(const EffectPlan& plan);
// From one frame to the next: the steps a cycle stands for, and never shorter than a frame interval.
std::chrono::microseconds cycleDuration(const EffectPlan& plan);

// Adds the pending drop and advances the mouse wave, with the automatic lines of a mixed step.
void advanceWave(RenderThreadContext& r, water::WaveLines lines = {});
// Advances the automatic wave's phase by `steps` steps and fills its two lines.
void advanceAutoWave(RenderThreadContext& r, int steps = 1);
// The snapshot to read for this step; a recapture is picked up here.
const uint8_t* source(RenderThreadContext& r);

} // namespace orvo::effect::steps
