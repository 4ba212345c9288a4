#include "DesktopSurface.h"

namespace orvo::effect {

namespace {

// A few questions to the system a second; frames come forty times as often.
constexpr uint64_t kLookAgainMs = 1000;

void find(EffectContext& c) {
    DesktopSurfaceState& d = c.Desktop.Surface;
    DesktopLayers layers = FindDesktopLayers();
    // A shell asked once and left as it was is not asked again; a new shell is.
    if (layers.Desktop && layers.Desktop != d.AskedForLayer && !layers.Wallpaper) {
        d.AskedForLayer = layers.Desktop;
        layers = RequestWallpaperLayer(layers);
    }
    const PaintSurface surface = PaintSurfaceOf(layers);
    if (surface != d.Paint) {
        // The window left behind shows the water until it paints itself again: the icon view of a shell
        // that moved to a wallpaper layer would keep old water over its icons.
        const WindowHandle left = d.Paint.Window;
        if (left && port().windowClassName(left) == d.Paint.ClassName) port().invalidateWindow(left);
        c.Desktop.Shown.forget();
    }
    d.Layers = layers;
    d.Paint = surface;
    d.FoundAt = port().tickCount();
    d.Found = true;
}

} // namespace

void FindLayersForCapture(EffectContext& c) {
    find(c);
}

WindowHandle SurfaceToPaint(EffectContext& c) {
    DesktopSurfaceState& d = c.Desktop.Surface;
    if (!d.Found || port().tickCount() - d.FoundAt >= kLookAgainMs || !StillThere(d.Paint)) find(c);
    // Gone between the look and now: nothing is painted rather than something through a stale handle.
    return d.Paint.Window;
}

void ShellRestarted(EffectContext& c) {
    c.Desktop.Surface.AskedForLayer = 0;
    find(c);
    c.Desktop.Shown.forget();
}

} // namespace orvo::effect
