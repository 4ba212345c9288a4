#include "DesktopWindows.h"

#include "EffectHost.h"

namespace orvo::effect {

DesktopIconView FindDesktopIconView() {
    DesktopIconView v;
    v.desktop = port().findWindow("Progman", "Program Manager");
    if (v.desktop) v.viewHost = port().findChildWindow(v.desktop, "SHELLDLL_DefView", "");
    if (v.viewHost) v.iconView = port().findChildWindow(v.viewHost, "SysListView32", "FolderView");
    return v;
}

void HideTopLevelWindows(EffectContext& c) {
    for (WindowHandle w : port().topLevelWindows()) {
        if (!port().isWindowVisible(w) || port().parentWindow(w)) continue;
        // Listed first: should hiding fail halfway, showing it again is harmless.
        c.Desktop.HiddenWindows.push_back(w);
        port().showWindow(w, ShowMode::Hide);
    }
}

void ShowHiddenWindows(EffectContext& c) {
    std::vector<WindowHandle> hidden;
    hidden.swap(c.Desktop.HiddenWindows);
    // Without activation, so the z-order and the focus stay as they were.
    for (WindowHandle w : hidden) {
        try {
            if (port().isWindow(w)) port().showWindow(w, ShowMode::ShowNoActivate);
        } catch (...) {
            // One window's trouble must not keep the others hidden.
        }
    }
}

void ShowDesktopIcons() {
    const DesktopIconView v = FindDesktopIconView();
    for (WindowHandle w : {v.iconView, v.viewHost, v.desktop})
        if (w) port().showWindow(w, ShowMode::ShowNoActivate);
    // The next capture wants the icons on the screen, not just on their way.
    if (v.desktop) port().updateWindow(v.desktop);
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
