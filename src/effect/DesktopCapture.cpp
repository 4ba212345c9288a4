#include "DesktopCapture.h"

#include "DesktopSurface.h"
#include "DesktopWindows.h"
#include "EffectHost.h"
#include "MirrorBand.h"
#include "RegionPreview.h"
#include "framework/Canvas.h"
#include "framework/Image.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace orvo::effect {

namespace {

void makePreview(EffectContext& c, Bitmap& preview) {
    if (!preview.isEmpty()) return;
    const Image& image = c.Host->screenImage();
    const Rect desktop = port().desktopRect();
    c.Desktop.PreviewArea = desktop;
    const double aspect = static_cast<double>(desktop.width()) / desktop.height();
    const int width = image.width();
    const int height = static_cast<int>(width / aspect);
    preview = Bitmap(width, height, 24);
    c.Desktop.PreviewOffsetY = (image.height() - height) / 2;
}

void frame(Bitmap& preview) {
    preview.canvas().frameRect({0, 0, preview.width(), preview.height()}, clBlack);
}

} // namespace

namespace {

// What a capture reads: the screen itself with the other windows out of the way, or the shell's layers,
// which print themselves whatever covers them.
struct CaptureSources {
    WindowHandle withoutIcons = 0, withIcons = 0; // 0: the screen
};

bool copy(WindowHandle from, const Rect& source, Bitmap& into) {
    return from ? port().printWindow(from, source, into.view()) : port().captureScreen(source, into.view());
}

bool capturePictures(EffectContext& c, const CaptureSources& from, Bitmap& shot, bool reflectIcons,
                     std::optional<MirrorBand>& band, const std::function<void()>& showIcons) {
    const Rect screen = c.Desktop.PreviewArea;
    const Rect region = c.Plan.EffectRegion;
    bool ok = copy(from.withoutIcons, screen, c.Desktop.PreviewWithoutIcons);
    if (reflectIcons) showIcons();
    const WindowHandle snapshotFrom = reflectIcons ? from.withIcons : from.withoutIcons;
    if (band)
        ok = band->capture(snapshotFrom) && ok;
    else if (!shot.isEmpty())
        ok = copy(snapshotFrom, rectOfSize(region.left, region.top, shot.width(), shot.height()), shot) && ok;
    if (!reflectIcons) showIcons();
    return copy(from.withIcons, screen, c.Desktop.PreviewWithIcons) && ok;
}

// Without hiding anyone, where the shell has a wallpaper layer that prints itself; false where any
// picture could not be had that way.
bool captureFromLayers(EffectContext& c, const DesktopLayers& layers, Bitmap& shot, bool reflectIcons,
                       std::optional<MirrorBand>& band) {
    if (!layers.Wallpaper) return false;
    const CaptureSources from{layers.Wallpaper, layers.IconsShown ? layers.IconHost : layers.Wallpaper};
    return capturePictures(c, from, shot, reflectIcons, band, [] {});
}

// The wallpaper as the system keeps it; the icons from a desktop manager's window where there is one, or
// none where it does not print itself.
void captureUnderWindows(EffectContext& c, Bitmap& shot, bool reflectIcons, std::optional<MirrorBand>& band) {
    const WindowHandle icons = port().desktopManagerWindow();
    if (!capturePictures(c, {0, icons}, shot, reflectIcons, band, [] {}) && icons)
        capturePictures(c, {}, shot, reflectIcons, band, [] {});
}

void captureScreenHidingWindows(EffectContext& c, const DesktopLayers& layers, Bitmap& shot,
                                bool reflectIcons, std::optional<MirrorBand>& band) {
    port().invalidateScreen();
    HiddenWindowsScope hidden(c);
    capturePictures(c, {}, shot, reflectIcons, band, [&] { ShowDesktopIcons(layers); });
}

void captureInto(EffectContext& c, Bitmap& shot, bool reflectIcons, bool mirror,
                 const Rect& mirrorSourceRect) {
    // Everything that allocates happens before the windows go.
    makePreview(c, c.Desktop.PreviewWithIcons);
    makePreview(c, c.Desktop.PreviewWithoutIcons);
    FindLayersForCapture(c);
    const DesktopLayers layers = c.Desktop.Surface.Layers;
    std::optional<MirrorBand> band;
    if (mirror) band.emplace(mirrorSourceRect, shot.width(), shot.height());

    c.Desktop.AppliedMirror = mirror;
    c.Desktop.AppliedIcons = reflectIcons;
    // A screen whose capture reads the wallpaper itself needs nobody out of the way.
    if (!captureFromLayers(c, layers, shot, reflectIcons, band)) {
        if (port().capturesUnderWindows())
            captureUnderWindows(c, shot, reflectIcons, band);
        else
            captureScreenHidingWindows(c, layers, shot, reflectIcons, band);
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

void ForgetDesktopPictures(EffectContext& c) {
    c.Desktop.PreviewWithIcons = Bitmap(0, 0, 24);
    c.Desktop.PreviewWithoutIcons = Bitmap(0, 0, 24);
    c.Plan.Prepared = false;
}

} // namespace orvo::effect
