#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Installs the mouse hook when a mouse effect is on and starts the render thread at idle priority when
// any effect is on; otherwise repaints the whole screen so the desktop shows without the effect.
void StartEffect(EffectContext& c);

// Ends the render thread and the hook; waits for the thread to finish its step. With repaint the whole
// screen repaints; without, the buffers are cleared so the next start begins from rest.
void StopEffect(EffectContext& c, bool repaint);

// WM_RIPPLE_FAILED: ends the render thread that stopped on an error, shows the real desktop again and
// raises the reason as an Exception for the standard error box. A start since then is left running.
void EndFailedEffect(EffectContext& c);

} // namespace orvo::effect
