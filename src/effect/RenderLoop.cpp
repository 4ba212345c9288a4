#include "RenderLoop.h"

#include "RippleMessages.h"

namespace orvo::effect {

void PostFrame(EffectContext& c) {
    port().postMessage(c.MainWindow, WM_RIPPLE_FRAME, 0, 0);
}

void RenderLoop(EffectContext& c) {
    port().setCurrentThreadIdle(); // only otherwise idle processor time
    c.StepToggle = false;
    while (c.Running.load(std::memory_order_acquire)) {
        if (c.StepToggle) {
            if (StepRoutine step = c.RenderStep) step(c);
        } else if (StepRoutine step = c.WaveStep) {
            step(c);
            PostFrame(c);
        }
        c.StepToggle = !c.StepToggle;
    }
}

} // namespace orvo::effect
