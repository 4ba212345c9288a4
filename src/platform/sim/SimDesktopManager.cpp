// A Linux desktop manager: one window under every other that draws the wallpaper and the icons, while
// the system keeps the bare wallpaper where a capture reads it without hiding anyone.
#include "SimPort.h"

#include <algorithm>

namespace orvo::sim {

WindowHandle SimPort::addDesktopManager() {
    desktopManager_ = addForeignWindow("pcmanfm", "", desk_, true, 78);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), desktopManager_), zOrder_.end());
    zOrder_.push_back(desktopManager_);
    return desktopManager_;
}

bool SimPort::capturesUnderWindows() {
    return desktopManager_ != 0;
}

WindowHandle SimPort::desktopManagerWindow() {
    return isWindow(desktopManager_) ? desktopManager_ : 0;
}

void SimPort::composeDesktopManager(std::vector<uint32_t>& screen) {
    if (!isWindowVisible(desktopManager_)) return;
    screen = wallpaper_;
    drawIcons(screen);
    overlay(desktopManager_, screen, false);
}

} // namespace orvo::sim
