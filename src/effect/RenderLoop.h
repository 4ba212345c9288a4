#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The render thread's body: wave step, frame message, render step, and so on while Running is set.
void RenderLoop(RenderThreadContext r);

// Tells the main thread a frame is ready, unless a frame message is still waiting.
void PostFrame(RenderThreadContext& r);

} // namespace orvo::effect
