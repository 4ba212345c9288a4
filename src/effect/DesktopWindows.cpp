#include "DesktopWindows.h"

#include "EffectHost.h"

namespace orvo::effect {

namespace {

// Other programs' windows are asked to hide or show and not waited for: one whose program stopped serving
// its queue would freeze ours. Those that answer go within a moment; one that takes longer is captured
// where it is rather than waited for.
constexpr int kSettleChecks = 50;
constexpr unsigned kSettlePauseMs = 10;
constexpr unsigned kRepaintWaitMs = 500;

bool settled(const std::vector<WindowHandle>& windows, bool visible) {
    for (WindowHandle w : windows)
        if (port().isWindow(w) && port().isWindowVisible(w) != visible && !port().isWindowHung(w))
            return false;
    return true;
}

void waitUntilSettled(const std::vector<WindowHandle>& windows, bool visible) {
    for (int check = 0; check < kSettleChecks && !settled(windows, visible); ++check)
        port().sleep(kSettlePauseMs);
}

} // namespace

void HideTopLevelWindows(EffectContext& c) {
    for (WindowHandle w : port().topLevelWindows()) {
        if (!port().isWindowVisible(w) || port().parentWindow(w)) continue;
        // A program that does not answer keeps its window where it is.
        if (port().isWindowHung(w)) continue;
        // Listed first: should hiding fail halfway, showing it again is harmless.
        c.Desktop.HiddenWindows.push_back(w);
        port().showWindowWithoutWaiting(w, ShowMode::Hide);
    }
    waitUntilSettled(c.Desktop.HiddenWindows, false);
}

void ShowHiddenWindows(EffectContext& c) {
    std::vector<WindowHandle> hidden;
    hidden.swap(c.Desktop.HiddenWindows);
    // Without activation, so the z-order and the focus stay as they were. A window still busy with its
    // hide gets the show after it, so it comes back too.
    for (WindowHandle w : hidden) {
        try {
            if (port().isWindow(w)) port().showWindowWithoutWaiting(w, ShowMode::ShowNoActivate);
        } catch (...) {
            // One window's trouble must not keep the others hidden.
        }
    }
}

void ShowDesktopIcons(const DesktopLayers& layers) {
    std::vector<WindowHandle> toShow;
    // Showing a child the user hid would bring back the icons for good.
    if (layers.IconsShown) toShow = {layers.IconView, layers.ViewHost};
    toShow.push_back(layers.IconHost);
    if (layers.Desktop != layers.IconHost) toShow.push_back(layers.Desktop);
    std::vector<WindowHandle> shown;
    for (WindowHandle w : toShow)
        if (w && !port().isWindowHung(w) && port().showWindowWithoutWaiting(w, ShowMode::ShowNoActivate))
            shown.push_back(w);
    // The next capture wants the icons on the screen, not just on their way.
    waitUntilSettled(shown, true);
    if (layers.IconHost) port().updateWindowWithin(layers.IconHost, kRepaintWaitMs);
}

HiddenWindowsScope::HiddenWindowsScope(EffectContext& c)
    : c_(c) {
    mainWasVisible_ = c.Host->isMainWindowVisible();
    try {
        if (mainWasVisible_) c.Host->setMainWindowVisible(false);
        HideTopLevelWindows(c);
    } catch (...) {
        ShowHiddenWindows(c);
        if (mainWasVisible_) c.Host->setMainWindowVisible(true);
        throw;
    }
}

HiddenWindowsScope::~HiddenWindowsScope() {
    ShowHiddenWindows(c_);
    try {
        if (mainWasVisible_) c_.Host->setMainWindowVisible(true);
    } catch (...) {
        // Nothing sensible is left to do here; the other windows are back already.
    }
}

} // namespace orvo::effect
