#include "RenderLoop.h"

#include "FramePacer.h"
#include "RippleMessages.h"
#include "StepParts.h"

namespace orvo::effect {

void PostFrame(RenderThreadContext& r) {
    // Each frame is announced once: after a wave step nothing new may have been rendered, and waking the
    // main thread for a frame it has shown costs more than the frame's copy saves.
    const uint64_t generation = r.Shared.Frame.generation();
    if (generation == r.Own.PostedGeneration) return;
    // One message waiting is enough: it shows the newest frame whenever it is handled, and a main thread
    // slower than the render thread then never sees its queue grow.
    if (!r.Shared.FramePosted.exchange(true, std::memory_order_acq_rel) &&
        !port().postMessage(r.Plan.MainWindow, WM_RIPPLE_FRAME, 0, 0)) {
        r.Shared.FramePosted.store(false, std::memory_order_release);
        return;
    }
    r.Own.PostedGeneration = generation;
}

void RenderLoop(RenderThreadContext r) {
    port().setCurrentThreadIdle(); // only otherwise idle processor time
    r.Own.StepToggle = false;
    r.Own.PostedGeneration = r.Shared.Frame.generation();
    r.Own.AutoRendered.forget();
    FramePacer pacer;
    pacer.start();
    while (r.Shared.Running.load(std::memory_order_acquire)) {
        if (r.Own.StepToggle) {
            if (StepRoutine step = r.Plan.RenderStep) step(r);
            pacer.waitForNext(steps::cycleDuration(r.Plan));
        } else if (StepRoutine step = r.Plan.WaveStep) {
            step(r);
            PostFrame(r);
        }
        r.Own.StepToggle = !r.Own.StepToggle;
    }
}

} // namespace orvo::effect
