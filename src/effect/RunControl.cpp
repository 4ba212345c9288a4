#include "RunControl.h"

#include "EffectBuffers.h"
#include "EffectHost.h"
#include "RenderLoop.h"
#include "hook/zuduvive.h"

#include <system_error>

namespace orvo::effect {

void StartEffect(EffectContext& c) {
    if (c.RenderThread.joinable()) return;
    c.MainWindow = c.Host->mainWindowHandle();
    if (c.MouseEffectsOn) SetMouseEnabled(ZUDUVIVE_CODE, c.MainWindow);
    if ((c.MouseEffectsOn || c.AutoRippleOn) && c.WaveStep) {
        c.Drop.clear(); // the waves start from rest
        c.FramePosted.store(false);
        c.Shown.forget();
        c.Running.store(true);
        try {
            c.RenderThread = std::thread(RenderLoop, std::ref(c));
        } catch (const std::system_error&) {
            // Not running; the next start tries again.
            c.Running.store(false);
            SetMouseDisabled();
        }
        return;
    }
    port().invalidateScreen();
}

void StopEffect(EffectContext& c, bool repaint) {
    if (!c.RenderThread.joinable()) return;
    c.Running.store(false);
    SetMouseDisabled();
    c.RenderThread.join();
    c.RenderThread = std::thread();
    c.RenderStep = c.WaveStep = nullptr;
    // A snapshot handed over after the thread's last step is the current one now.
    c.SourcePixels = c.Snapshot.take(c.SourcePixels);
    if (repaint)
        port().invalidateScreen();
    else
        ClearEffectBuffers(c);
}

} // namespace orvo::effect
