/*
 * Answers the port's questions about the screen from the X server: monitor rectangles, work area,
 * refresh rate, DPI, pointer position, key and button state, and the bell. monitors() asks RandR
 * for the active monitors, clips each to the work area and puts a primary first. screenWidth and
 * screenHeight take the first monitor's bounds, so they follow the primary. Where RandR is absent
 * or reports no monitor, the whole screen stands in as one primary monitor.
 */
#include "VirtualKeys.h"
#include "X11Port.h"
#include "X11State.h"
#include "XftDpi.h"

#include "../Messages.h"

#include <X11/extensions/Xrandr.h>

namespace orvo::x11 {

namespace {

Rect wholeScreen(State& s) {
    return {0, 0, DisplayWidth(s.display, s.screen), DisplayHeight(s.display, s.screen)};
}

} // namespace

std::vector<Monitor> X11Port::monitors() {
    State& s = *s_;
    const Rect area = workArea();
    std::vector<Monitor> found;
    int count = 0;
    XRRMonitorInfo* info = s.hasRandr ? XRRGetMonitors(s.display, s.root, True, &count) : nullptr;
    for (int i = 0; i < count; ++i) {
        const Rect bounds = rectOfSize(info[i].x, info[i].y, info[i].width, info[i].height);
        Rect work = bounds.intersected(area);
        // A monitor lying wholly outside the work area keeps its full bounds as work area rather
        // than an empty rectangle.
        if (work.isEmpty()) work = bounds;
        const Monitor m{bounds, work, info[i].primary != 0};
        if (m.primary)
            found.insert(found.begin(), m);
        else
            found.push_back(m);
    }
    if (info) XRRFreeMonitors(info);
    if (found.empty()) found.push_back({wholeScreen(s), area, true});
    found.front().primary = true; // a screen without a named primary: its first monitor
    return found;
}

int X11Port::screenWidth() {
    return monitors().front().bounds.width();
}

int X11Port::screenHeight() {
    return monitors().front().bounds.height();
}

Rect X11Port::workArea() {
    // The window manager's area without panels, for the current desktop: the first four numbers.
    const std::vector<::Window> values = windowProperty(*s_, s_->root, s_->atoms.netWorkarea);
    const Rect screen = wholeScreen(*s_);
    // Fewer than four numbers, including a missing property, means no known work area: the whole
    // screen.
    if (values.size() < 4) return screen;
    const Rect area = rectOfSize(static_cast<int>(values[0]), static_cast<int>(values[1]),
                                 static_cast<int>(values[2]), static_cast<int>(values[3]));
    // An area lying entirely off the screen falls back to the screen too.
    return area.intersected(screen).isEmpty() ? screen : area.intersected(screen);
}

int X11Port::displayRefreshRate() {
    if (!s_->hasRandr) return 60;
    XRRScreenConfiguration* config = XRRGetScreenInfo(s_->display, s_->root);
    const int rate = config ? XRRConfigCurrentRate(config) : 0;
    if (config) XRRFreeScreenConfigInfo(config);
    // No configuration, or a rate of 0 or 1, gives 60.
    return rate > 1 ? rate : 60;
}

int X11Port::displayDpi() {
    const char* resources = XResourceManagerString(s_->display);
    return xftDpiOf(resources ? resources : "");
}

int X11Port::systemVersion() {
    return 0;
}

Point X11Port::cursorPosition() {
    ::Window rootOf = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(s_->display, s_->root, &rootOf, &child, &x, &y, &wx, &wy, &mask);
    return {x, y};
}

bool X11Port::isKeyDown(int virtualKey) {
    if (virtualKey == vk::LButton || virtualKey == vk::RButton) {
        ::Window rootOf = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(s_->display, s_->root, &rootOf, &child, &x, &y, &wx, &wy, &mask);
        // X numbers the right button 3.
        return mask & (virtualKey == vk::LButton ? Button1Mask : Button3Mask);
    }
    char keys[32] = {};
    XQueryKeymap(s_->display, keys);
    for (unsigned long keysym : keysymsOf(virtualKey)) {
        const KeyCode code = XKeysymToKeycode(s_->display, keysym);
        // The keymap holds one bit per keycode: keycode 38 is bit 6 of byte 4. A keysym with no
        // keycode gives 0 and is skipped; any listed keysym held down counts.
        if (code && (keys[code / 8] & (1 << (code % 8)))) return true;
    }
    return false;
}

void X11Port::beep() {
    XBell(s_->display, 0);
    // The bell goes out now rather than with the next request the loop sends.
    XFlush(s_->display);
}

} // namespace orvo::x11
