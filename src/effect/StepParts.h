#pragma once

#include "EffectContext.h"

#include <chrono>

// Pieces the step routines share.
namespace orvo::effect::steps {

// The shortest time between two renders that can skip frames: 25 a second.
inline constexpr std::chrono::milliseconds kFrameInterval{40};

// The automatic wave renders once every this many steps: the fewest whose sleeps make a frame interval.
// The line renders keep no state, so the steps between need no render, nor a wake-up of their own.
int autoStepsPerRender(const EffectContext& c);

// Adds the pending drop, advances the wave and fills the cell maps.
void advanceWave(EffectContext& c);
// Advances the automatic wave's phase by `steps` steps and fills its two lines.
void advanceAutoWave(EffectContext& c, int steps = 1);
void exchangeWaves(EffectContext& c);
// The snapshot to read for this step (a recapture is picked up here); the frame is held for writing
// until finishFrame.
const uint8_t* source(EffectContext& c);
// The frame is written: hand it to the main thread, tell it, and sleep for `steps` steps. `rowsChanged`
// as for FrameBuffers::endWrite.
void finishFrame(EffectContext& c, const uint8_t* rowsChanged = nullptr, int steps = 1);
void pause(EffectContext& c, int steps = 1);

} // namespace orvo::effect::steps
