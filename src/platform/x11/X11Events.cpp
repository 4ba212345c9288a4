/*
 * Translates X events into the framework's messages, queued for the loop. translateEvent first
 * counts window-tree changes, then offers the event to the tray, display-change and compositor
 * handlers, sends other root events to rootEvent, and for the program's own windows maps input,
 * focus, close requests and messages from other instances to Windows-style messages. Exposure is
 * not queued; it sets the window's paintPending flag, which the loop turns into a paint later.
 * Pointer motion is merged with a move still at the queue's tail.
 */
#include "X11Events.h"

#include "VirtualKeys.h"
#include "X11DisplayChanges.h"
#include "X11State.h"

#include "../Messages.h"

#include <X11/Xutil.h>

namespace orvo::x11 {

namespace {

// One wheel notch as Windows counts it: Button4 gives +120, Button5 gives -120.
constexpr int kWheelDelta = 120;

// Only left, right, Shift and Control are carried; the middle button's state is not.
uintptr_t buttonFlags(unsigned state) {
    uintptr_t flags = 0;
    if (state & Button1Mask) flags |= msg::MkLButton;
    if (state & Button3Mask) flags |= msg::MkRButton;
    if (state & ShiftMask) flags |= msg::MkShift;
    if (state & ControlMask) flags |= msg::MkControl;
    return flags;
}

void post(State& s, ::Window w, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    postToQueue(s, {w, message, wParam, lParam});
}

// Moves come far more often than anyone reads them: a move still waiting is brought up to date instead.
void postMove(State& s, ::Window w, uintptr_t flags, intptr_t point) {
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        // Only the queue's last entry is checked, so a move merges only when nothing else was
        // posted after it and its order with clicks is kept.
        if (!s.posted.empty() && s.posted.back().window == w && s.posted.back().message == msg::MouseMove) {
            s.posted.back().wParam = flags;
            s.posted.back().lParam = point;
            return;
        }
    }
    post(s, w, msg::MouseMove, flags, point);
}

void buttonEvent(State& s, ::Window w, const XButtonEvent& b, bool press) {
    const intptr_t point = msg::packPoint(b.x, b.y);
    uintptr_t flags = buttonFlags(b.state);
    switch (b.button) {
    case Button1:
        endMoveRequest(s, w, !press);
        // X reports the state from before the event, so the pressed button's own bit is added on
        // press and removed on release.
        flags = press ? flags | msg::MkLButton : flags & ~uintptr_t(msg::MkLButton);
        post(s, w, press ? msg::LButtonDown : msg::LButtonUp, flags, point);
        break;
    case Button3:
        flags = press ? flags | msg::MkRButton : flags & ~uintptr_t(msg::MkRButton);
        post(s, w, press ? msg::RButtonDown : msg::RButtonUp, flags, point);
        break;
    case Button2:
        post(s, w, press ? msg::MButtonDown : msg::MButtonUp, flags, point);
        break;
    case Button4:
    case Button5:
        if (press) {
            const int delta = b.button == Button4 ? kWheelDelta : -kWheelDelta;
            // The delta goes in the high 16 bits as two's complement and the flags in the low
            // ones; e.g. Button5 gives -120 = 0xFF88, so wParam is 0xFF880000 | flags. The point
            // is in screen coordinates.
            const uintptr_t wheel = (static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16) | flags;
            post(s, w, msg::MouseWheel, wheel, msg::packPoint(b.x_root, b.y_root));
        }
        break;
    default:
        break;
    }
}

void keyEvent(State& s, ::Window w, XKeyEvent& k, bool press) {
    char text[8] = {};
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&k, text, sizeof text, &keysym, nullptr);
    const int key = virtualKeyOf(keysym);
    if (!press) {
        if (key) post(s, w, msg::KeyUp, static_cast<uintptr_t>(key));
        return;
    }
    // With Alt (Mod1) held, a key-down becomes SysKeyDown and no Char message follows; a keysym
    // with no virtual key posts no key message.
    if (key) post(s, w, (k.state & Mod1Mask) ? msg::SysKeyDown : msg::KeyDown, static_cast<uintptr_t>(key));
    for (int i = 0; i < length; ++i)
        if (!(k.state & Mod1Mask)) post(s, w, msg::Char, static_cast<unsigned char>(text[i]));
}

void clientMessage(State& s, ::Window w, const XClientMessageEvent& c) {
    // A window manager's close request becomes Close; a 32-bit message of the program's own type
    // carries message, wParam and lParam in data.l[0], [1] and [2].
    if (c.message_type == s.atoms.wmProtocols && static_cast<Atom>(c.data.l[0]) == s.atoms.wmDeleteWindow)
        post(s, w, msg::Close);
    else if (c.message_type == s.atoms.orvoMessage && c.format == 32)
        post(s, w, static_cast<uint32_t>(c.data.l[0]), static_cast<uintptr_t>(c.data.l[1]),
             static_cast<intptr_t>(c.data.l[2]));
}

// A new tray host tells every window, as a restarted shell does on Windows.
void rootEvent(State& s, const XEvent& e) {
    if (e.type == ClientMessage && e.xclient.message_type == s.atoms.manager &&
        static_cast<Atom>(e.xclient.data.l[1]) == s.atoms.systemTray) {
        dockTrayIcons(s);
        for (const auto& [id, w] : s.windows)
            if (w.toolWindow) post(s, id, s.tray.hostArrived);
    }
}

// A window manager reparents a window into its frame before showing it, and sets a window's class only
// while it is hidden: these events and its list's changes are all a window search could miss.
bool changesWindowTree(const State& s, const XEvent& e) {
    if (e.xany.window != s.root) return false;
    switch (e.type) {
    case CreateNotify:
    case DestroyNotify:
    case ReparentNotify:
    case MapNotify:
    case UnmapNotify:
        return true;
    case PropertyNotify:
        return e.xproperty.atom == s.atoms.netClientList;
    default:
        return false;
    }
}

} // namespace

void translateEvent(State& s, XEvent& e) {
    // Counted before any handler can consume the event, so the desktop-window cache sees every
    // change.
    if (changesWindowTree(s, e)) ++s.treeChanges;
    // The first handler that claims an event ends its handling.
    if (trayEvent(s, e) || displayChangeEvent(s, e) || compositorEvent(s, e)) return;
    if (e.xany.window == s.root) {
        rootEvent(s, e);
        return;
    }
    auto it = s.windows.find(e.xany.window);
    // Events for windows not registered as the program's own are dropped.
    if (it == s.windows.end()) return;
    const ::Window id = it->first;
    OwnWindow& w = it->second;
    switch (e.type) {
    case Expose:
        // Count 0 marks the last Expose of a series, so one paint covers the whole run.
        if (e.xexpose.count == 0) w.paintPending = true;
        break;
    case ButtonPress:
    case ButtonRelease:
        buttonEvent(s, id, e.xbutton, e.type == ButtonPress);
        break;
    case MotionNotify:
        postMove(s, id, buttonFlags(e.xmotion.state), msg::packPoint(e.xmotion.x, e.xmotion.y));
        break;
    case LeaveNotify:
        // Crossings caused by grabs are ignored; only a real leave posts MouseLeave.
        if (e.xcrossing.mode == NotifyNormal) post(s, id, msg::MouseLeave);
        break;
    case KeyPress:
    case KeyRelease:
        keyEvent(s, id, e.xkey, e.type == KeyPress);
        break;
    case FocusIn:
    case FocusOut:
        // Focus moves caused by grabs are ignored; wParam is 1 on gaining focus and 0 on losing
        // it.
        if (e.xfocus.mode == NotifyNormal) post(s, id, msg::Activate, e.type == FocusIn ? 1 : 0);
        break;
    case ClientMessage:
        clientMessage(s, id, e.xclient);
        break;
    case ConfigureNotify:
        // The window manager's own notice gives the place on the screen; the server's, inside the frame.
        if (e.xconfigure.send_event)
            w.bounds = rectOfSize(e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height);
        break;
    case MapNotify:
        // A window that is mapped again is no longer marked minimized.
        w.minimized = false;
        break;
    default:
        break;
    }
}

} // namespace orvo::x11
