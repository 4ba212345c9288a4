/*
 * Owns the context's lifetime: the destructor ends a render thread still running, and
 * ReleaseEffect frees every buffer, picture and list the effect holds.
 */
#include "EffectContext.h"

#include "EffectBuffers.h"
#include "RunControl.h"
#include "TitlePreview.h"

namespace orvo::effect {

EffectContext::EffectContext(EffectHost* host)
    : Host(host) {}

EffectContext::~EffectContext() {
    if (!RenderThread.joinable()) return;
    // Cleared before joining, since join waits until the thread leaves.
    Shared.Running.store(false);
    RenderThread.join();
}

void ReleaseEffect(EffectContext& c) {
    // Stopped first, because the buffers released below are the ones it works in.
    if (c.RenderThread.joinable()) StopEffect(c, true);
    ReleaseEffectBuffers(c);
    ReleaseTitlePreview(c);
    c.Shared.Snapshot.release();
    c.Shared.Frame.release();
    c.Render.SourcePixels = nullptr;
    c.Desktop.PreviewWithIcons = Bitmap(0, 0, 24);
    c.Desktop.PreviewWithoutIcons = Bitmap(0, 0, 24);
    c.Desktop.HiddenWindows.clear();
}

} // namespace orvo::effect
