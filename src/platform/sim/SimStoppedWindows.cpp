/*
 * Simulates windows whose owner has stopped serving its messages. stopServing and resumeServing
 * switch a window's serving flag. While the flag is off, shows wait in a queue, blocking updates
 * are only counted and bounded updates fail. Resuming replays the queued shows in order.
 */
#include "SimPort.h"

namespace orvo::sim {

void SimPort::stopServing(WindowHandle window, bool reportedHung) {
    if (SimWindow* w = this->window(window)) {
        w->serving = false;
        w->reportedHung = reportedHung;
    }
}

void SimPort::resumeServing(WindowHandle window) {
    SimWindow* w = this->window(window);
    if (!w) return;
    w->serving = true;
    w->reportedHung = false;
    std::vector<ShowMode> pending;
    // The queue is taken out before the replay, so the window's list starts empty again.
    pending.swap(w->pendingShows);
    for (ShowMode mode : pending) showWindow(window, mode);
}

void SimPort::updateWindow(WindowHandle window) {
    const SimWindow* w = this->window(window);
    if (w && !w->serving) {
        // Counted but not recorded among the updated windows.
        ++waitsOnStoppedWindows_;
        return;
    }
    updatedWindows_.push_back(window);
}

bool SimPort::showWindowWithoutWaiting(WindowHandle window, ShowMode mode) {
    SimWindow* w = this->window(window);
    if (!w) return false;
    if (w->serving)
        showWindow(window, mode);
    else
        w->pendingShows.push_back(mode);
    return true;
}

bool SimPort::isWindowHung(WindowHandle window) {
    const SimWindow* w = this->window(window);
    // Hung only while stopped and only when stopServing was told so; an unknown handle is never
    // hung.
    return w && !w->serving && w->reportedHung;
}

bool SimPort::updateWindowWithin(WindowHandle window, unsigned) {
    const SimWindow* w = this->window(window);
    if (!w || !w->serving) return false;
    updatedWindows_.push_back(window);
    return true;
}

} // namespace orvo::sim
