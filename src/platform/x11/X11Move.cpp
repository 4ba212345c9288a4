// Moving a window by a drag on it: the window manager moves it while the left button is held.
#include "X11Port.h"
#include "X11State.h"

#include "../Messages.h"

namespace orvo::x11 {

namespace {

constexpr long kMove = 8, kCancelMove = 11, kLeftButton = 1, kFromApplication = 1;

// The left button is up, or its release waits in the queue already.
bool leftButtonReleased(State& s, ::Window window) {
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        for (const Message& m : s.posted)
            if (m.window == window && m.message == msg::LButtonUp) return true;
    }
    ::Window rootOf = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    return !XQueryPointer(s.display, s.root, &rootOf, &child, &x, &y, &wx, &wy, &mask) ||
           !(mask & Button1Mask);
}

} // namespace

void X11Port::beginMove(WindowHandle window) {
    // The window manager moves the window until the button is released, as the system does on Windows.
    // A button already up (a quick click) moves nothing: the window manager would wait for a release that
    // never comes and carry the window along with the pointer.
    if (leftButtonReleased(*s_, window)) return;
    const Point p = cursorPosition();
    XUngrabPointer(s_->display, CurrentTime);
    sendToRoot(*s_, window, s_->atoms.netWmMoveResize, p.x, p.y, kMove, kLeftButton, kFromApplication);
    XFlush(s_->display);
    s_->moveAsked = window;
}

void endMoveRequest(State& s, ::Window window, bool released) {
    if (s.moveAsked != window) return;
    s.moveAsked = 0;
    // The window saw the release, so the window manager never took the move up: it is called off.
    if (released)
        sendToRoot(s, window, s.atoms.netWmMoveResize, 0, 0, kCancelMove, kLeftButton, kFromApplication);
}

} // namespace orvo::x11
