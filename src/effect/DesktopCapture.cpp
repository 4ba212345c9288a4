#include "DesktopCapture.h"

#include "DesktopWindows.h"
#include "EffectHost.h"
#include "MirrorBand.h"
#include "RegionPreview.h"
#include "framework/Canvas.h"
#include "framework/Image.h"

#include <algorithm>
#include <optional>

namespace orvo::effect {

namespace {

void makePreview(EffectContext& c, Bitmap& preview) {
    if (!preview.isEmpty()) return;
    const Image& image = c.Host->screenImage();
    const double aspect = static_cast<double>(port().screenWidth()) / port().screenHeight();
    const int width = image.width();
    const int height = static_cast<int>(width / aspect);
    preview = Bitmap(width, height, 24);
    c.Desktop.PreviewOffsetY = (image.height() - height) / 2;
}

bool captureWholeScreen(Bitmap& preview) {
    return port().captureScreen({0, 0, port().screenWidth(), port().screenHeight()}, preview.view());
}

void frame(Bitmap& preview) {
    preview.canvas().frameRect({0, 0, preview.width(), preview.height()}, clBlack);
}

} // namespace

namespace {

void captureInto(EffectContext& c, Bitmap& shot, bool reflectIcons, bool mirror,
                 const Rect& mirrorSourceRect) {
    const Rect region = c.Plan.EffectRegion;
    // Everything that allocates happens before the windows go.
    makePreview(c, c.Desktop.PreviewWithIcons);
    makePreview(c, c.Desktop.PreviewWithoutIcons);
    if (!c.Desktop.Canvas.Bound) {
        c.Desktop.Canvas.Window = FindDesktopIconView().iconView;
        c.Desktop.Canvas.Bound = true;
    }
    std::optional<MirrorBand> band;
    if (mirror) band.emplace(mirrorSourceRect, shot.width(), shot.height());

    port().invalidateScreen();
    c.Desktop.AppliedMirror = mirror;
    c.Desktop.AppliedIcons = reflectIcons;
    {
        HiddenWindowsScope hidden(c);
        captureWholeScreen(c.Desktop.PreviewWithoutIcons);
        if (reflectIcons) ShowDesktopIcons();
        if (band)
            band->capture();
        else if (!shot.isEmpty())
            port().captureScreen(rectOfSize(region.left, region.top, shot.width(), shot.height()),
                                 shot.view());
        if (!reflectIcons) ShowDesktopIcons();
        captureWholeScreen(c.Desktop.PreviewWithIcons);
    }
    frame(c.Desktop.PreviewWithoutIcons);
    frame(c.Desktop.PreviewWithIcons);
    if (band) {
        band->flipInto(shot);
        c.Desktop.CapturedSourceRect = mirrorSourceRect;
    }
}

} // namespace

void CaptureDesktop(EffectContext& c, bool reflectIcons, bool mirror, const Rect& mirrorSourceRect) {
    const bool rendering = c.RenderThread.joinable();
    Bitmap& shot = c.Shared.Snapshot.beginCapture(rendering, std::max(c.Plan.EffectRegion.width(), 0),
                                                  std::max(c.Plan.EffectRegion.height(), 0));
    try {
        captureInto(c, shot, reflectIcons, mirror, mirrorSourceRect);
    } catch (...) {
        // The picture is complete in size whatever its pixels; the hand-over must not be lost.
        const uint8_t* pixels = c.Shared.Snapshot.finishCapture(rendering);
        if (!rendering) c.Render.SourcePixels = pixels;
        throw;
    }
    const uint8_t* pixels = c.Shared.Snapshot.finishCapture(rendering);
    if (!rendering) c.Render.SourcePixels = pixels;
    c.Desktop.Shown.forget(); // the hidden windows came back and the desktop redrew itself
    DrawRegionPreview(c);
}

} // namespace orvo::effect
