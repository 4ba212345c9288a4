#pragma once

#include "../Port.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::x11 {

struct State;

// One icon the program asked for, and the small window the tray host embeds to show it. The window bears
// no title: a second instance looks for the program's window by its title, which the hint often repeats.
struct TrayEntry {
    TrayIconData data;
    ::Window icon = 0;
    uint64_t lastPress = 0; // tick count, to tell a double click
    bool docked = false;
};

// The icons and the host that shows them, found through the system-tray selection.
struct Tray {
    std::vector<TrayEntry> entries;
    ::Window host = 0;
    uint32_t hostArrived = 0; // the message a new host brings to every window, as the shell's restart does
};

// Looks for the host and, when one is there, hands it every icon it does not show yet.
void dockTrayIcons(State& s);
// An X event about an icon window or the host; false when it was about neither.
bool trayEvent(State& s, const XEvent& e);
void destroyTrayIcons(State& s);

} // namespace orvo::x11
