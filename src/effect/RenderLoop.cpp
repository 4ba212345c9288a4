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

namespace {

void runSteps(RenderThreadContext& r) {
    port().setCurrentThreadIdle(); // only otherwise idle processor time
    r.Own.StepToggle = false;
    r.Own.PostedGeneration = r.Shared.Frame.generation();
    r.Own.AutoRendered.forget();
    FramePacer pacer;
    pacer.start();
    while (r.Shared.Running.load(std::memory_order_acquire)) {
        // Between cycles only, so a held effect resumes with the cycle it would have run next.
        if (!r.Own.StepToggle && r.Shared.Pause.waitWhileHeld(r.Shared.Running)) {
            r.Shared.Drop.clear(); // nobody saw it fall
            pacer.start();
            continue;
        }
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

// An error must not end the program from this thread: the effect stops, and the main thread, which
// owns the thread and the buffers, ends it as any other stop does and tells the user once.
void stopOnError(RenderThreadContext& r, const std::string& what) {
    r.Shared.Failure.set(what);
    r.Shared.Running.store(false, std::memory_order_release);
    port().postMessage(r.Plan.MainWindow, WM_RIPPLE_FAILED, 0, 0);
}

} // namespace

void RenderLoop(RenderThreadContext r) {
    try {
        runSteps(r);
    } catch (const std::exception& e) {
        stopOnError(r, e.what());
    } catch (...) {
        stopOnError(r, "unknown error");
    }
}

} // namespace orvo::effect
