#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The render thread's body while Running is set: wave step, render step, frame message, then a sleep to
// the end of the cycle. A step that throws stops it: Running cleared, the reason kept in Shared.Failure
// and WM_RIPPLE_FAILED posted.
void RenderLoop(RenderThreadContext r);

// Tells the main thread a frame is ready, unless a frame message is still waiting.
void PostFrame(RenderThreadContext& r);

} // namespace orvo::effect
