// The mouse watcher of the native Linux program: XInput2 raw events on the root window, which arrive
// whatever window the pointer is over and take no grab, turned into the three ripple messages.
#include "../RippleMessages.h"
#include "../zuduvive.h"
#include "platform/x11/PostedMessage.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <future>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

// Owned by whoever calls SetMouseEnabled/SetMouseDisabled, under the lock.
std::mutex controlLock;
// The watcher thread; it stays joinable only while a watch that selected raw events is running,
// because startWatcher joins it at once when setup fails.
std::thread watcher;
// eventfd that watch polls next to the display connection; stopWatcher writes to it to end the
// loop. It is -1 while no watcher runs.
int stopFd = -1;

// Belongs to the watcher thread alone: the display is that thread's own connection, opened and
// closed in watch.
struct Watch {
    Display* display = nullptr;
    ::Window root = 0;
    ::Window target = 0;
    Atom type = 0;
    int opcode = 0;
};

void post(const Watch& w, uint32_t message, int x, int y) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w.target;
    e.xclient.message_type = w.type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(message);
    e.xclient.data.l[1] = x;
    e.xclient.data.l[2] = y;
    // XSendEvent only buffers the message on the connection; the XFlush at the end of serveEvents
    // sends it.
    XSendEvent(w.display, w.target, False, NoEventMask, &e);
}

// Raw events carry no position, so the pointer's root coordinates are read when the event is
// handled.
void pointer(const Watch& w, int& x, int& y) {
    ::Window rootOf = 0, child = 0;
    int wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(w.display, w.root, &rootOf, &child, &x, &y, &wx, &wy, &mask);
}

bool selectRawEvents(Watch& w) {
    // major 2 and minor 0 ask the server for XInput 2.0; setup fails without the extension or when
    // the server does not answer Success.
    int event = 0, error = 0, major = 2, minor = 0;
    if (!XQueryExtension(w.display, "XInputExtension", &w.opcode, &event, &error)) return false;
    if (XIQueryVersion(w.display, &major, &minor) != Success) return false;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawMotion);
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(w.display, w.root, &mask, 1);
    XFlush(w.display);
    return true;
}

// The events waiting now: every press is told where it happened; the moves of one batch as one.
bool serveEvents(const Watch& w) {
    // Every RawMotion in the batch only sets this flag, so one move with the current pointer
    // position is posted after the loop.
    bool moved = false;
    while (XPending(w.display)) {
        XEvent e;
        XNextEvent(w.display, &e);
        // Events of other kinds, and cookies whose data cannot be fetched, are skipped, so
        // XFreeEventData runs only for fetched ones.
        if (e.type != GenericEvent || e.xcookie.extension != w.opcode ||
            !XGetEventData(w.display, &e.xcookie))
            continue;
        if (e.xcookie.evtype == XI_RawMotion) {
            moved = true;
        } else if (e.xcookie.evtype == XI_RawButtonPress) {
            const int button = static_cast<const XIRawEvent*>(e.xcookie.data)->detail;
            int x = 0, y = 0;
            pointer(w, x, y);
            // Only detail 1 (left) and 3 (right) post; other buttons, the wheel's included, post
            // nothing.
            if (button == 1) post(w, orvo::hook::RippleLeftButton, x, y);
            if (button == 3) post(w, orvo::hook::RippleRightButton, x, y);
        }
        XFreeEventData(w.display, &e.xcookie);
    }
    if (moved) {
        int x = 0, y = 0;
        pointer(w, x, y);
        post(w, orvo::hook::RippleMouseMove, x, y);
    }
    XFlush(w.display);
    return true;
}

void watch(uintptr_t target, int stop, std::promise<bool>& started) {
    Watch w;
    w.display = XOpenDisplay(nullptr);
    if (!w.display) {
        started.set_value(false);
        return;
    }
    w.root = DefaultRootWindow(w.display);
    w.target = static_cast<::Window>(target);
    w.type = XInternAtom(w.display, orvo::x11::kPostedMessageType, False);
    const bool ok = selectRawEvents(w);
    // Every path sets the promise exactly once before the loop, so the caller's get() always
    // returns.
    started.set_value(ok); // `started` belongs to the caller again from here
    while (ok) {
        pollfd fds[] = {{ConnectionNumber(w.display), POLLIN, 0}, {stop, POLLIN, 0}};
        // Poll only when Xlib holds nothing buffered, or buffered events would wait for new socket
        // input; a failed poll, such as one that was interrupted, is retried.
        if (XPending(w.display) == 0 && poll(fds, 2, -1) < 0) continue;
        // A stop request wins over display input that arrived in the same wake-up.
        if (fds[1].revents & POLLIN) break;
        serveEvents(w);
    }
    XCloseDisplay(w.display);
}

void stopWatcher() {
    if (!watcher.joinable()) return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(stopFd, &one, sizeof one);
    watcher.join();
    close(stopFd);
    stopFd = -1;
}

void startWatcher(uintptr_t window) {
    stopFd = eventfd(0, EFD_CLOEXEC);
    if (stopFd < 0) return;
    std::promise<bool> started;
    std::future<bool> installed = started.get_future();
    watcher = std::thread(watch, window, stopFd, std::ref(started));
    // get() blocks until watch has set the promise, so `started` on this stack outlives its use by
    // the thread.
    if (!installed.get()) {
        watcher.join();
        close(stopFd);
        stopFd = -1;
    }
}

} // namespace

extern "C" {

ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseEnabled(int32_t code, uintptr_t window) {
    if (code != ZUDUVIVE_CODE) return;
    std::lock_guard<std::mutex> lock(controlLock);
    // Enabling again stops the old watcher first, so at most one runs at a time.
    stopWatcher();
    startWatcher(window);
}

ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseDisabled(void) {
    std::lock_guard<std::mutex> lock(controlLock);
    stopWatcher();
}

} // extern "C"
