#include "RenderLoop.h"

#include "RippleMessages.h"

namespace orvo::effect {

void PostFrame(EffectContext& c) {
    // Each frame is announced once: after a wave step nothing new may have been rendered, and waking the
    // main thread for a frame it has shown costs more than the frame's copy saves.
    const uint64_t generation = c.Frame.generation();
    if (generation == c.PostedGeneration) return;
    // One message waiting is enough: it shows the newest frame whenever it is handled, and a main thread
    // slower than the render thread then never sees its queue grow.
    if (!c.FramePosted.exchange(true, std::memory_order_acq_rel) &&
        !port().postMessage(c.MainWindow, WM_RIPPLE_FRAME, 0, 0)) {
        c.FramePosted.store(false, std::memory_order_release);
        return;
    }
    c.PostedGeneration = generation;
}

void RenderLoop(EffectContext& c) {
    port().setCurrentThreadIdle(); // only otherwise idle processor time
    c.StepToggle = false;
    c.PostedGeneration = c.Frame.generation();
    c.AutoRendered.forget();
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
