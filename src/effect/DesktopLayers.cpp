/*
 * Finds the shell's windows by class and title through the port. FindDesktopLayers starts at the
 * desktop window, and findViewHost looks for the view host first under it, then under each
 * top-level worker window, taking the worker right behind it as wallpaper. RequestWallpaperLayer
 * asks a classic shell for a layer and looks again. PaintSurfaceOf picks the window to paint and
 * records its parent and class, which StillThere compares later, so that a handle reused by
 * another window is noticed.
 */
#include "DesktopLayers.h"

#include <algorithm>
#include <vector>

namespace orvo::effect {

namespace {

constexpr uint32_t kRequestWallpaperLayer = 0x052C;
// A shell that has not answered within this time leaves the layers as they were found.
constexpr unsigned kRequestWaitMs = 1000;
// Compared with port().systemVersion(); lower versions are never sent the request.
constexpr int kFirstVersionWithLayer = 602; // Windows 8

bool isClass(WindowHandle window, const char* className) {
    return port().windowClassName(window) == className;
}

// The top-level window after `window` in z-order, that is right behind it.
WindowHandle windowBehind(const std::vector<WindowHandle>& topLevel, WindowHandle window) {
    auto it = std::find(topLevel.begin(), topLevel.end(), window);
    // 0 when the window is not in the list or is its last entry.
    return it != topLevel.end() && it + 1 != topLevel.end() ? *(it + 1) : 0;
}

void findViewHost(DesktopLayers& layers) {
    layers.ViewHost = port().findChildWindow(layers.Desktop, "SHELLDLL_DefView", "");
    // A view host under the desktop window makes the desktop the icon host; a worker child beside
    // it makes the layout ProgmanWorker.
    if (layers.ViewHost) {
        layers.IconHost = layers.Desktop;
        layers.Wallpaper = port().findChildWindow(layers.Desktop, "WorkerW", "");
        layers.Layout = layers.Wallpaper ? ShellLayout::ProgmanWorker : ShellLayout::Classic;
        return;
    }
    const std::vector<WindowHandle> topLevel = port().topLevelWindows();
    // The first worker window holding a view host wins; when none does, the fields stay 0 and the
    // layout stays Classic.
    for (WindowHandle w : topLevel) {
        if (!isClass(w, "WorkerW")) continue;
        layers.ViewHost = port().findChildWindow(w, "SHELLDLL_DefView", "");
        if (!layers.ViewHost) continue;
        layers.IconHost = w;
        const WindowHandle behind = windowBehind(topLevel, w);
        // Only a worker directly behind counts as wallpaper; otherwise the Worker layout has none.
        if (behind && isClass(behind, "WorkerW")) layers.Wallpaper = behind;
        layers.Layout = ShellLayout::Worker;
        return;
    }
}

} // namespace

DesktopLayers FindDesktopLayers() {
    DesktopLayers layers;
    layers.Desktop = port().findWindow("Progman", "Program Manager");
    // No desktop window means every handle is 0 and the layout is NoShell.
    if (!layers.Desktop) return layers;
    layers.Layout = ShellLayout::Classic;
    findViewHost(layers);
    if (layers.ViewHost)
        layers.IconView = port().findChildWindow(layers.ViewHost, "SysListView32", "FolderView");
    layers.IconsShown = layers.IconView && port().isWindowVisible(layers.IconView);
    return layers;
}

DesktopLayers RequestWallpaperLayer(const DesktopLayers& found) {
    // Other layouts and older systems get the found layers back unchanged.
    if (found.Layout != ShellLayout::Classic || port().systemVersion() < kFirstVersionWithLayer) return found;
    // A hung desktop window is never sent the request; a failed or timed-out send also returns the
    // layers unchanged.
    if (port().isWindowHung(found.Desktop) ||
        !port().sendMessageWithin(found.Desktop, kRequestWallpaperLayer, 0, 0, kRequestWaitMs))
        return found;
    // The shell has made the layer by the time it answers.
    return FindDesktopLayers();
}

PaintSurface PaintSurfaceOf(const DesktopLayers& layers) {
    WindowHandle window = 0;
    // The wallpaper layer is taken without a visibility check; the other two only while shown.
    if (layers.Wallpaper)
        window = layers.Wallpaper;
    else if (layers.IconView && port().isWindowVisible(layers.IconView))
        window = layers.IconView;
    else if (layers.Desktop && port().isWindowVisible(layers.Desktop))
        window = layers.Desktop;
    // An empty surface stands for the bare screen.
    if (!window) return {};
    return {window, port().parentWindow(window), port().windowClassName(window)};
}

bool StillThere(const PaintSurface& surface) {
    // The bare screen cannot vanish, so it always counts as still there.
    if (!surface.Window) return true;
    // A window that is gone is neither shown nor of any class.
    return port().isWindowVisible(surface.Window) &&
           port().windowClassName(surface.Window) == surface.ClassName &&
           port().parentWindow(surface.Window) == surface.Parent;
}

} // namespace orvo::effect
