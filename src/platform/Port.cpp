/*
 * Holds the process-wide adapter that setPort installs and port() returns, aborting when none is
 * set, and derives the desktop rectangle from the monitors.
 */
#include "Port.h"

#include <cstdio>
#include <cstdlib>

namespace orvo {

namespace {
Port* currentPort = nullptr;
}

Port& port() {
    if (!currentPort) {
        std::fputs("no platform adapter installed\n", stderr);
        std::abort();
    }
    return *currentPort;
}

Rect Port::desktopRect() {
    Rect all;
    for (const Monitor& m : monitors()) all = all.united(m.bounds);
    return all.isEmpty() ? Rect{0, 0, screenWidth(), screenHeight()} : all;
}

void setPort(Port* p) {
    currentPort = p;
}

} // namespace orvo
