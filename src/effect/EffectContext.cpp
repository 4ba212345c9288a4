#include "EffectContext.h"

#include "EffectBuffers.h"
#include "RunControl.h"
#include "TitlePreview.h"

namespace orvo::effect {

EffectContext::EffectContext(EffectHost* host)
    : Host(host) {}

EffectContext::~EffectContext() {
    if (!RenderThread.joinable()) return;
    Running.store(false);
    RenderThread.join();
}

void ReleaseEffect(EffectContext& c) {
    if (c.RenderThread.joinable()) StopEffect(c, true);
    ReleaseEffectBuffers(c);
    ReleaseTitlePreview(c);
    c.Snapshot.release();
    c.Frame.release();
    c.SourcePixels = nullptr;
    c.TargetPixels = nullptr;
    c.PreviewWithIcons = Bitmap(0, 0, 24);
    c.PreviewWithoutIcons = Bitmap(0, 0, 24);
    c.HiddenWindows.clear();
}

} // namespace orvo::effect
