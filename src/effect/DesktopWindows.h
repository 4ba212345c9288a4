#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Hides every visible top-level window and lists it in HiddenWindows; the desktop window is one of them,
// so the screen then shows the bare wallpaper. Never waits for another program longer than a moment: a
// window whose program has stopped answering stays where it is.
void HideTopLevelWindows(EffectContext& c);
// Asks every listed window still there to show again, in list order, without waiting for any of them,
// and empties the list.
void ShowHiddenWindows(EffectContext& c);
// Shows the shell's windows that hold the icons, so the icons are on screen again, waiting a bounded time
// for them to paint. Icons the user has hidden stay hidden.
void ShowDesktopIcons(const DesktopLayers& layers);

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
