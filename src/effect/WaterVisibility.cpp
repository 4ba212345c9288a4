#include "WaterVisibility.h"

#include "RegionCover.h"
#include "platform/Messages.h"

#include <string>
#include <vector>

namespace orvo::effect {

namespace {

// Found by class as well as by handle: a shell that rearranged its windows while the water was held has
// new ones, and they must not keep it held. A desktop manager's window lies under the water too.
bool isShellLayer(const DesktopLayers& layers, WindowHandle desktopManager, WindowHandle w) {
    if (w == layers.Desktop || w == layers.IconHost || w == layers.Wallpaper || w == desktopManager)
        return true;
    const std::string name = port().windowClassName(w);
    return name == "Progman" || name == "WorkerW";
}

// Shown windows over the whole region; the shell's own layers lie under the water, and a window the
// system keeps off the screen (another virtual desktop's) covers nothing.
bool regionCovered(const EffectContext& c) {
    const DesktopLayers& layers = c.Desktop.Surface.Layers;
    const WindowHandle desktopManager = port().desktopManagerWindow();
    std::vector<Rect> windows;
    for (WindowHandle w : port().topLevelWindows()) {
        if (!port().isWindowVisible(w) || port().isWindowMinimized(w) || port().isWindowCloaked(w) ||
            isShellLayer(layers, desktopManager, w))
            continue;
        windows.push_back(port().windowBounds(w));
    }
    return RegionCovered(c.Plan.EffectRegion, windows);
}

void apply(EffectContext& c) {
    const UnseenReasons& u = c.Desktop.Unseen;
    const bool unseen = u.Covered || u.FullScreen || u.SessionAway || u.DisplayOff;
    if (unseen == c.Shared.Pause.held()) return;
    if (unseen) {
        c.Shared.Pause.hold();
        return;
    }
    // What the desktop shows now may be anything: the first frame is painted whole.
    c.Desktop.Shown.forget();
    c.Shared.Pause.release();
}

} // namespace

void CheckWaterSeen(EffectContext& c) {
    c.Desktop.Unseen.Covered = c.Plan.Prepared && regionCovered(c);
    c.Desktop.Unseen.FullScreen = port().fullScreenProgramInFront();
    apply(c);
}

void SessionChanged(EffectContext& c, uintptr_t event) {
    switch (event) {
    case msg::SessionLock:
    case msg::SessionConsoleDisconnect:
    case msg::SessionRemoteDisconnect:
        c.Desktop.Unseen.SessionAway = true;
        break;
    case msg::SessionUnlock:
    case msg::SessionConsoleConnect:
    case msg::SessionRemoteConnect:
        c.Desktop.Unseen.SessionAway = false;
        break;
    default:
        return;
    }
    apply(c);
}

void DisplayPowerChanged(EffectContext& c, intptr_t state) {
    c.Desktop.Unseen.DisplayOff = state == msg::DisplayOff;
    apply(c);
}

} // namespace orvo::effect
