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
// so the screen then shows the bare wallpaper. Never waits for another program longer than a moment: a
// window whose program has stopped answering stays where it is.
void HideTopLevelWindows(EffectContext& c);
// Asks every listed window still there to show again, in list order, without waiting for any of them,
// and empties the list.
void ShowHiddenWindows(EffectContext& c);
// Shows the icon view, its host and the desktop window, so the icons are on screen again, waiting a
// bounded time for them to paint.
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
