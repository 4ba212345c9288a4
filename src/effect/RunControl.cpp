#include "RunControl.h"

#include "EffectBuffers.h"
#include "EffectHost.h"
#include "RenderLoop.h"
#include "framework/Exception.h"
#include "hook/zuduvive.h"

#include <system_error>

namespace orvo::effect {

void StartEffect(EffectContext& c) {
    if (c.RenderThread.joinable()) return;
    EffectPlan& plan = c.Plan;
    plan.MainWindow = c.Host->mainWindowHandle();
    if (plan.MouseEffectsOn) SetMouseEnabled(ZUDUVIVE_CODE, plan.MainWindow);
    if ((plan.MouseEffectsOn || plan.AutoRippleOn) && plan.WaveStep) {
        c.Shared.Drop.clear(); // the waves start from rest
        c.Shared.FramePosted.store(false);
        c.Desktop.Shown.forget();
        c.Shared.Running.store(true);
        try {
            c.RenderThread = std::thread(RenderLoop, RenderThreadContext{c.Plan, c.Render, c.Shared});
        } catch (const std::system_error&) {
            // Not running; the next start tries again.
            c.Shared.Running.store(false);
            SetMouseDisabled();
        }
        return;
    }
    port().invalidateScreen();
}

void StopEffect(EffectContext& c, bool repaint) {
    if (!c.RenderThread.joinable()) return;
    c.Shared.Running.store(false);
    c.Shared.Pause.wake();
    SetMouseDisabled();
    c.RenderThread.join();
    c.RenderThread = std::thread();
    c.Plan.RenderStep = c.Plan.WaveStep = nullptr;
    // A snapshot handed over after the thread's last step is the current one now.
    c.Render.SourcePixels = c.Shared.Snapshot.take(c.Render.SourcePixels);
    if (repaint)
        port().invalidateScreen();
    else
        ClearEffectBuffers(c);
}

void EndFailedEffect(EffectContext& c) {
    std::string what;
    if (!c.Shared.Failure.take(what)) return;
    // Only the failed thread clears Running on its own; set again, it belongs to a later start.
    if (!c.Shared.Running.load(std::memory_order_acquire)) {
        StopEffect(c, false);
        port().invalidateScreen();
    }
    throw Exception("The effect stopped: " + what);
}

} // namespace orvo::effect
