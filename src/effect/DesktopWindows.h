#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The desktop's icon view ("Progman"/"Program Manager" > "SHELLDLL_DefView" > "SysListView32"/
// "FolderView"), looked up afresh each time; 0 where the chain is missing.
struct DesktopIconView {
    WindowHandle desktop = 0, viewHost = 0, iconView = 0;
};
DesktopIconView FindDesktopIconView();

// Hides every visible top-level window and lists it in HiddenWindows; the desktop window is one of them,
// so the screen then shows the bare wallpaper.
void HideTopLevelWindows(EffectContext& c);
// Shows again every listed window still there, in list order, and empties the list.
void ShowHiddenWindows(EffectContext& c);
// Shows the icon view, its host and the desktop window, so the icons are on screen again.
void ShowDesktopIcons();

// Hides the main window and every other top-level window for its lifetime. Whatever ends it, an error
// included, every window it hid is shown again and the main window gets back its visibility.
class HiddenWindowsScope {
public:
    explicit HiddenWindowsScope(EffectContext& c);
    ~HiddenWindowsScope();
    HiddenWindowsScope(const HiddenWindowsScope&) = delete;
    HiddenWindowsScope& operator=(const HiddenWindowsScope&) = delete;

private:
    EffectContext& c_;
    bool mainWasVisible_ = false;
};

} // namespace orvo::effect
