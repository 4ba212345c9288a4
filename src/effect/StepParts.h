#pragma once

#include "EffectContext.h"

#include <chrono>

// Pieces the step routines share; all run on the render thread.
namespace orvo::effect::steps {

// From one frame to the next: a mouse pair's two steps, an automatic step, and never less than a frame
// interval, so no frame is made that the display cannot show.
std::chrono::microseconds cycleDuration(const EffectPlan& plan);
// The automatic steps the cycle now ending stands for. A cycle stretched to a frame interval may stand
// for several steps and a part; the parts add up in `carry` from cycle to cycle, so the wave keeps its
// speed. The line renders keep no state, so the steps between need no render of their own.
int autoStepsThisCycle(const EffectPlan& plan, std::chrono::microseconds& carry);

// Adds the pending drop and advances the mouse wave, with the automatic lines of a mixed step.
void advanceWave(RenderThreadContext& r, water::WaveLines lines = {});
// Advances the automatic wave's phase by `steps` steps and fills its two lines.
void advanceAutoWave(RenderThreadContext& r, int steps = 1);
// The snapshot to read for this step; a recapture is picked up here.
const uint8_t* source(RenderThreadContext& r);

} // namespace orvo::effect::steps
