/*
 * Creates and drives the program's own top-level X windows and answers the same queries about
 * other programs' windows. createWindow gives each window an OwnWindow record in State::windows
 * and an entry in the postable set. The postable set is guarded by queueMutex, and destroyWindow
 * removes both the record and the entry. Methods that find a record keep shown, minimized, title,
 * bounds and paint state there and answer from it; other windows are asked of the server. Painting
 * is deferred: invalidateWindow only marks the record, and updateWindow later sends the client a
 * single Paint.
 */
#include "X11Port.h"
#include "X11State.h"

#include "../Messages.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <ctime>
#include <unistd.h>

namespace orvo::x11 {

namespace {

// Every own window listens for input, pointer leave, focus, exposure and structure changes.
constexpr long kWindowEvents = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                               LeaveWindowMask | KeyPressMask | KeyReleaseMask | FocusChangeMask |
                               StructureNotifyMask;

// The skin draws the whole window, frame and all: the window manager adds no decorations.
void withoutDecorations(State& s, ::Window w) {
    // The Motif window-manager hints property has five 32-bit items. Flag 2 says only the
    // decorations field counts, and its value 0 asks for none.
    struct {
        unsigned long flags, functions, decorations;
        long inputMode;
        unsigned long status;
    } hints{2 /* decorations given */, 0, 0, 0, 0};
    XChangeProperty(s.display, w, s.atoms.motifHints, s.atoms.motifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

// Sets what a window manager reads before mapping: class, the delete protocol, process id,
// requested position, input hint, no decorations and, for tool windows, the skip-taskbar state.
// With the delete protocol, a close request arrives as a client message.
void describe(State& s, ::Window w, const WindowOptions& o) {
    Display* d = s.display;
    XClassHint classHint{const_cast<char*>("orvo-duzada"), const_cast<char*>(o.className.c_str())};
    XSetClassHint(d, w, &classHint);
    Atom protocols[] = {s.atoms.wmDeleteWindow};
    XSetWMProtocols(d, w, protocols, 1);
    // Kept as a long because Xlib passes format-32 property items as longs.
    const long pid = getpid();
    XChangeProperty(d, w, s.atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    // Placed where the program says, not where the window manager would like.
    XSizeHints size{};
    size.flags = USPosition | PPosition;
    size.x = o.bounds.left;
    size.y = o.bounds.top;
    XSetWMNormalHints(d, w, &size);
    XWMHints wm{};
    wm.flags = InputHint;
    wm.input = True;
    XSetWMHints(d, w, &wm);
    withoutDecorations(s, w);
    // Replaces the whole _NET_WM_STATE list with the single skip-taskbar atom.
    if (o.toolWindow)
        XChangeProperty(d, w, s.atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&s.atoms.netWmStateSkipTaskbar), 1);
}

// The record of a window made by createWindow, or null for any other handle.
OwnWindow* own(State& s, WindowHandle window) {
    auto it = s.windows.find(window);
    return it == s.windows.end() ? nullptr : &it->second;
}

bool viewable(State& s, ::Window w) {
    XWindowAttributes a{};
    // Also false for a window that no longer exists, since XGetWindowAttributes then fails.
    return XGetWindowAttributes(s.display, w, &a) && a.map_state == IsViewable;
}

// The window manager's frame around `w` (its ancestor right under the root), or `w` itself.
::Window frameOf(State& s, ::Window w) {
    // Climbs parents until the next one is the root: window, then frame, then root returns the
    // frame. A failed query at any step returns the original window.
    for (::Window at = w;;) {
        ::Window rootOf = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(s.display, at, &rootOf, &parent, &children, &count)) return w;
        if (children) XFree(children);
        if (!parent || parent == s.root) return at;
        at = parent;
    }
}

// The window manager takes the frame away after the window: until then the screen keeps the window's
// last pixels, which a capture of the desktop must not see. Never waits long for the window manager.
void waitForFrameToGo(State& s, ::Window frame) {
    // 50 checks 5 ms apart wait at most about a quarter second, and stop as soon as the frame is
    // no longer viewable.
    constexpr int kChecks = 50;
    constexpr long kPauseNs = 5 * 1000000L;
    for (int check = 0; check < kChecks && viewable(s, frame); ++check) {
        timespec pause{0, kPauseNs};
        nanosleep(&pause, nullptr);
    }
}

// Hide withdraws the window, Minimize asks for the iconic state, ShowNoActivate maps without
// raising, and Show and Restore map and raise.
void show(State& s, ::Window w, ShowMode mode) {
    Display* d = s.display;
    switch (mode) {
    case ShowMode::Hide:
        XWithdrawWindow(d, w, s.screen);
        break;
    case ShowMode::Minimize:
        XIconifyWindow(d, w, s.screen);
        break;
    case ShowMode::ShowNoActivate:
        XMapWindow(d, w);
        break;
    case ShowMode::Show:
    case ShowMode::Restore:
        XMapRaised(d, w);
        break;
    }
    XFlush(d);
}

} // namespace

// Window-manager requests: a client message about one window, sent to the root with both
// substructure masks. The five data words are filled in the order given.
void sendToRoot(State& s, ::Window about, Atom type, long a, long b, long c, long d, long e) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = about;
    ev.xclient.message_type = type;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = a;
    ev.xclient.data.l[1] = b;
    ev.xclient.data.l[2] = c;
    ev.xclient.data.l[3] = d;
    ev.xclient.data.l[4] = e;
    XSendEvent(s.display, s.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
}

WindowHandle X11Port::createWindow(const WindowOptions& options, WindowClient* client) {
    State& s = *s_;
    const Rect& b = options.bounds;
    XSetWindowAttributes a{};
    a.event_mask = kWindowEvents;
    a.background_pixmap = None; // the back buffer covers every pixel; an erase first would flicker
    // The size is clamped to 1 because X refuses zero sizes. An empty rect gives a 1×1 window,
    // while the record still keeps the given bounds.
    const ::Window w =
        XCreateWindow(s.display, s.root, b.left, b.top, std::max(b.width(), 1), std::max(b.height(), 1), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWEventMask | CWBackPixmap, &a);
    if (!w) return 0;
    describe(s, w, options);
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        // Uses the same mutex as every other access to postable here.
        s.postable.insert(w);
    }
    OwnWindow& entry = s.windows[w];
    entry.client = client;
    entry.className = options.className.empty() ? "TOrvoWindow" : options.className;
    entry.toolWindow = options.toolWindow;
    entry.bounds = b;
    // Called after the record exists, so the title is stored in it as well.
    setWindowTitle(w, options.title);
    return w;
}

void X11Port::destroyWindow(WindowHandle window) {
    auto it = s_->windows.find(window);
    // Handles without a record, including other programs' windows, are left alone.
    if (it == s_->windows.end()) return;
    WindowClient* client = it->second.client;
    // Told while it still exists, as the system does; the client may no longer use it afterwards.
    if (client) client->handleMessage(msg::Destroy, 0, 0);
    // Released before the record is erased, so the client still receives CaptureChanged after
    // Destroy.
    if (s_->captured == window) releaseCapture();
    // Timers are keyed by a pair whose first member is the window; this removes every timer of
    // this window, and erase returns the following iterator.
    for (auto t = s_->timers.begin(); t != s_->timers.end();)
        t = t->first.first == window ? s_->timers.erase(t) : std::next(t);
    s_->windows.erase(window);
    {
        std::lock_guard<std::mutex> lock(s_->queueMutex);
        s_->postable.erase(window);
    }
    // The X window goes last, after all state that names it is gone.
    XDestroyWindow(s_->display, window);
    XFlush(s_->display);
}

void X11Port::showWindow(WindowHandle window, ShowMode mode) {
    OwnWindow* w = own(*s_, window);
    if (w) {
        // The record is updated before the request is sent, so isWindowVisible and
        // isWindowMinimized answer from the new mode at once.
        w->shown = mode != ShowMode::Hide;
        w->minimized = mode == ShowMode::Minimize;
        if (w->shown) setWindowBounds(window, w->bounds); // a window manager may have placed it meanwhile
    }
    // The frame is looked up only for hiding an own window, before the withdraw, while the window
    // is still the frame's child.
    const ::Window frame = w && mode == ShowMode::Hide ? frameOf(*s_, window) : 0;
    show(*s_, window, mode);
    // A window with no separate frame returns at once.
    if (frame && frame != window) waitForFrameToGo(*s_, frame);
}

bool X11Port::showWindowWithoutWaiting(WindowHandle window, ShowMode mode) {
    // False for a handle that names no window; otherwise it behaves exactly as showWindow.
    if (!isWindow(window)) return false;
    showWindow(window, mode);
    return true;
}

void X11Port::updateWindow(WindowHandle window) {
    OwnWindow* w = own(*s_, window);
    if (!w || !w->paintPending || !w->client) return;
    // The flag is cleared before Paint, so an invalidate made during painting schedules another
    // paint.
    w->paintPending = false;
    w->client->handleMessage(msg::Paint, 0, 0);
}

// The time limit is ignored; the result says whether the window still exists after its client
// handled Paint.
bool X11Port::updateWindowWithin(WindowHandle window, unsigned) {
    updateWindow(window);
    return isWindow(window);
}

bool X11Port::isWindowVisible(WindowHandle window) {
    if (const OwnWindow* w = own(*s_, window)) return w->shown;
    // Own windows answer from the record, not from the server; handle 0 is never visible.
    return window && viewable(*s_, window);
}

bool X11Port::isWindow(WindowHandle window) {
    if (own(*s_, window)) return true;
    XWindowAttributes a{};
    return window && XGetWindowAttributes(s_->display, window, &a) != 0;
}

void X11Port::setWindowTitle(WindowHandle window, const std::string& title) {
    if (OwnWindow* w = own(*s_, window)) w->title = title;
    // Sets both the legacy name and the UTF-8 _NET_WM_NAME, for any window, not only own ones.
    XStoreName(s_->display, window, title.c_str());
    XChangeProperty(s_->display, window, s_->atoms.netWmName, s_->atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.c_str()), static_cast<int>(title.size()));
}

std::string X11Port::windowTitle(WindowHandle window) {
    if (const OwnWindow* w = own(*s_, window)) return w->title;
    return windowTitleOf(*s_, window);
}

void X11Port::setWindowBounds(WindowHandle window, const Rect& bounds) {
    // The record keeps the bounds as given, while the server gets a size of at least 1.
    if (OwnWindow* w = own(*s_, window)) w->bounds = bounds;
    XMoveResizeWindow(s_->display, window, bounds.left, bounds.top, std::max(bounds.width(), 1),
                      std::max(bounds.height(), 1));
    XFlush(s_->display);
}

// Always asks the server, even for own windows, so moves made by the window manager show. The
// origin is translated to root coordinates because XGetGeometry reports it relative to the parent,
// which may be a frame. Returns an empty rect on any failure.
Rect X11Port::windowBounds(WindowHandle window) {
    ::Window rootOf = 0, child = 0;
    int x = 0, y = 0, screenX = 0, screenY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!window || !XGetGeometry(s_->display, window, &rootOf, &x, &y, &width, &height, &border, &depth))
        return {};
    if (!XTranslateCoordinates(s_->display, window, s_->root, 0, 0, &screenX, &screenY, &child)) return {};
    return rectOfSize(screenX, screenY, static_cast<int>(width), static_cast<int>(height));
}

void X11Port::setWindowRegion(WindowHandle window, const std::vector<Rect>& rects) {
    if (!s_->hasShape) return; // the whole rectangle stays: a square window, still whole and usable
    // An empty list removes the shape, so the whole rectangle shows again.
    if (rects.empty()) {
        XShapeCombineMask(s_->display, window, ShapeBounding, 0, 0, None, ShapeSet);
        return;
    }
    std::vector<XRectangle> shape;
    shape.reserve(rects.size());
    // Empty rects are skipped; the others keep window coordinates in the 16-bit fields of
    // XRectangle.
    for (const Rect& r : rects)
        if (!r.isEmpty())
            shape.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                             static_cast<unsigned short>(r.width()),
                             static_cast<unsigned short>(r.height())});
    XShapeCombineRectangles(s_->display, window, ShapeBounding, 0, 0, shape.data(),
                            static_cast<int>(shape.size()), ShapeSet, Unsorted);
    XFlush(s_->display);
}

void X11Port::invalidateWindow(WindowHandle window) {
    if (OwnWindow* w = own(*s_, window)) {
        // Own windows only get the pending mark; the paint itself comes with updateWindow.
        w->paintPending = true;
        return;
    }
    // Another program's window: the server tells it to repaint, after the frames sent.
    settleFrames(*s_);
    // Width and height 0 mean the whole window, and True makes the server send Expose to its
    // owner.
    XClearArea(s_->display, window, 0, 0, 0, 0, True);
    XFlush(s_->display);
}

void X11Port::setForeground(WindowHandle window) {
    if (!window) return;
    // Activation is requested through _NET_ACTIVE_WINDOW, and the window is also raised directly.
    sendToRoot(*s_, window, s_->atoms.netActiveWindow, 1 /* from an application */, CurrentTime);
    XRaiseWindow(s_->display, window);
    XFlush(s_->display);
}

WindowHandle X11Port::foregroundWindow() {
    const std::vector<::Window> active = windowProperty(*s_, s_->root, s_->atoms.netActiveWindow);
    if (!active.empty()) return active.front();
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(s_->display, &focus, &revert);
    // With no _NET_ACTIVE_WINDOW on the root, the input focus is used instead; None and
    // PointerRoot are not windows and give 0.
    return focus > PointerRoot ? focus : 0;
}

void X11Port::setCapture(WindowHandle window) {
    // Only own windows can take the pointer grab.
    if (!own(*s_, window)) return;
    XGrabPointer(s_->display, window, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                 GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    s_->captured = window;
}

void X11Port::releaseCapture() {
    const ::Window was = s_->captured;
    if (!was) return;
    // Cleared before the client is told, so captureWindow already returns 0 inside the
    // CaptureChanged handler.
    s_->captured = 0;
    XUngrabPointer(s_->display, CurrentTime);
    XFlush(s_->display);
    if (OwnWindow* w = own(*s_, was); w && w->client) w->client->handleMessage(msg::CaptureChanged, 0, 0);
}

WindowHandle X11Port::captureWindow() {
    return s_->captured;
}

bool X11Port::isWindowMinimized(WindowHandle window) {
    if (const OwnWindow* w = own(*s_, window)) return w->minimized;
    long state = 0;
    constexpr long kIconic = 3;
    // WM_STATE value 3 is the iconic state; a window without the property counts as not minimized.
    return cardinalProperty(*s_, window, s_->atoms.wmState, state) && state == kIconic;
}

bool X11Port::isWindowCloaked(WindowHandle) {
    return false;
}

bool X11Port::isWindowHung(WindowHandle) {
    return false;
}

uint32_t X11Port::windowProcessId(WindowHandle window) {
    if (own(*s_, window)) return currentProcessId();
    long pid = 0;
    // Other windows report their _NET_WM_PID, or 0 when they have none.
    return cardinalProperty(*s_, window, s_->atoms.netWmPid, pid) ? static_cast<uint32_t>(pid) : 0;
}

} // namespace orvo::x11
