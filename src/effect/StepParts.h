#pragma once

#include "EffectContext.h"

#include <chrono>

// Pieces the step routines share; all run on the render thread.
namespace orvo::effect::steps {

// The shortest time between two renders that can skip frames: 25 a second.
inline constexpr std::chrono::milliseconds kFrameInterval{40};

// The automatic wave renders once every this many steps: the fewest whose sleeps make a frame interval.
// The line renders keep no state, so the steps between need no render, nor a wake-up of their own.
int autoStepsPerRender(const EffectPlan& plan);

// Adds the pending drop and advances the mouse wave, with the automatic lines of a mixed step.
void advanceWave(RenderThreadContext& r, water::WaveLines lines = {});
// Advances the automatic wave's phase by `steps` steps and fills its two lines.
void advanceAutoWave(RenderThreadContext& r, int steps = 1);
// The snapshot to read for this step; a recapture is picked up here.
const uint8_t* source(RenderThreadContext& r);
// A frame was written: tell the main thread and sleep for `steps` steps.
void finishFrame(RenderThreadContext& r, int steps = 1);
void pause(const EffectPlan& plan, int steps = 1);

} // namespace orvo::effect::steps
