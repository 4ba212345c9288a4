// A popup menu of our own: an override-redirect window that holds the pointer and keys until a choice.
#include "X11Events.h"
#include "X11Port.h"
#include "X11State.h"

#include "../Messages.h"

#include <X11/keysym.h>

#include <algorithm>

namespace orvo::x11 {

namespace {

constexpr int kPadding = 12, kSeparatorHeight = 7;

struct MenuLayout {
    std::vector<Rect> rows; // item rectangles inside the menu window
    int width = 0, height = 0, lineHeight = 0, ascent = 0;
};

bool separator(const MenuEntry& e) {
    return e.caption == "-";
}

// Without a font (XLoadQueryFont failed) fixed sizes stand in: ascent 10 and a line of 13 plus 8;
// the width is at least 80 plus padding.
MenuLayout layOut(XFontStruct* font, const std::vector<MenuEntry>& items) {
    MenuLayout l;
    l.ascent = font ? font->ascent : 10;
    l.lineHeight = (font ? font->ascent + font->descent : 13) + 8;
    int widest = 80;
    for (const MenuEntry& e : items)
        if (font && !separator(e))
            widest =
                std::max(widest, XTextWidth(font, e.caption.c_str(), static_cast<int>(e.caption.size())));
    l.width = widest + 2 * kPadding;
    // A 2-pixel frame on each side; e.g. items A, -, B, C with lineHeight 21 give rows from y 2,
    // 23, 30 and 51, and a height of 2+21+7+21+21+2 = 74.
    int y = 2;
    for (const MenuEntry& e : items) {
        const int h = separator(e) ? kSeparatorHeight : l.lineHeight;
        l.rows.push_back({2, y, l.width - 2, y + h});
        y += h;
    }
    l.height = y + 2;
    return l;
}

void paint(Display* d, ::Window w, GC gc, XFontStruct* font, const MenuLayout& l,
           const std::vector<MenuEntry>& items, int hot) {
    // Written as 0xRRGGBB pixels, which open accepts only for a visual with exactly those masks.
    const unsigned long white = 0xF4F4F4, black = 0x101010, grey = 0x909090, blue = 0x3060C0;
    XSetForeground(d, gc, white);
    XFillRectangle(d, w, gc, 0, 0, static_cast<unsigned>(l.width), static_cast<unsigned>(l.height));
    XSetForeground(d, gc, grey);
    XDrawRectangle(d, w, gc, 0, 0, static_cast<unsigned>(l.width - 1), static_cast<unsigned>(l.height - 1));
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect& r = l.rows[i];
        if (separator(items[i])) {
            XSetForeground(d, gc, grey);
            XDrawLine(d, w, gc, r.left + 4, r.top + 3, r.right - 4, r.top + 3);
            continue;
        }
        if (static_cast<int>(i) == hot) {
            XSetForeground(d, gc, blue);
            XFillRectangle(d, w, gc, r.left, r.top, static_cast<unsigned>(r.width()),
                           static_cast<unsigned>(r.height()));
        }
        // Disabled items draw grey, the highlighted one white on blue, the rest black.
        XSetForeground(d, gc, !items[i].enabled ? grey : static_cast<int>(i) == hot ? white : black);
        if (font)
            XDrawString(d, w, gc, r.left + kPadding - 2, r.top + 4 + l.ascent, items[i].caption.c_str(),
                        static_cast<int>(items[i].caption.size()));
    }
    XFlush(d);
}

// Separators and disabled items are never hit, so hovering over them clears the highlight.
int itemAt(const MenuLayout& l, const std::vector<MenuEntry>& items, int x, int y) {
    for (size_t i = 0; i < items.size(); ++i)
        if (l.rows[i].contains({x, y}) && !separator(items[i]) && items[i].enabled)
            return static_cast<int>(i);
    return -1;
}

int step(const std::vector<MenuEntry>& items, int from, int by) {
    const int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        // Moves one place in the direction of by, wrapping, and skips separators and disabled
        // items; adding n*k keeps the remainder non-negative. From -1 (nothing highlighted) Down
        // starts at item 0 and Up at the last; e.g. n 4, from 0, by -1: (0-1+4)%4 = 3. Returns -1
        // when no item can be chosen.
        const int i = ((from < 0 ? (by > 0 ? -1 : 0) : from) + by * k + n * k) % n;
        if (!separator(items[i]) && items[i].enabled) return i;
    }
    return -1;
}

bool grab(Display* d, ::Window w) {
    // Another program (the tray host answering a click) may still hold the pointer for a moment.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (XGrabPointer(d, w, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                         GrabModeAsync, None, None, CurrentTime) == GrabSuccess) {
            // Only the pointer grab decides whether the menu runs; the keyboard grab's result is
            // not checked.
            XGrabKeyboard(d, w, False, GrabModeAsync, GrabModeAsync, CurrentTime);
            return true;
        }
        struct timespec pause {
            0, 10 * 1000000L
        };
        nanosleep(&pause, nullptr);
    }
    return false;
}

} // namespace

int X11Port::popupMenu(WindowHandle, Point at, const std::vector<MenuEntry>& items) {
    // An empty list returns -1 without a window, the same value as a dismissed menu.
    if (items.empty()) return -1;
    State& s = *s_;
    Display* d = s.display;
    XFontStruct* font = XLoadQueryFont(d, "fixed");
    const MenuLayout l = layOut(font, items);
    const Rect screen = desktopRect();
    // Opened towards the screen's inside, as system menus are near its edges.
    const int x = at.x + l.width > screen.right ? std::max(screen.left, at.x - l.width) : at.x;
    const int y = at.y + l.height > screen.bottom ? std::max(screen.top, at.y - l.height) : at.y;
    XSetWindowAttributes a{};
    // Override-redirect keeps the window manager from framing or placing the menu.
    a.override_redirect = True;
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask;
    const ::Window w =
        XCreateWindow(d, s.root, x, y, static_cast<unsigned>(l.width), static_cast<unsigned>(l.height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &a);
    XStoreName(d, w, "Orvo Duzada menu");
    GC gc = XCreateGC(d, w, 0, nullptr);
    if (font) XSetFont(d, gc, font->fid);
    XMapRaised(d, w);
    // Synced so the window is mapped on the server before the grab, which fails on a window that
    // is not viewable.
    XSync(d, False);
    int hot = -1, chosen = -1;
    // When the grab fails the loop never runs, and -1 is returned after the cleanup below.
    bool open = grab(d, w);
    while (open) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.xany.window != w) {
            translateEvent(s, e); // kept for the loop: nothing the program waits for is lost
            continue;
        }
        switch (e.type) {
        case Expose:
            if (e.xexpose.count == 0) paint(d, w, gc, font, l, items, hot);
            break;
        case MotionNotify: {
            const int now = itemAt(l, items, e.xmotion.x, e.xmotion.y);
            if (now != hot) paint(d, w, gc, font, l, items, hot = now);
            break;
        }
        case ButtonPress:
            // With the pointer grabbed, a press anywhere is reported here in the menu's
            // coordinates; one outside the menu closes it with no choice.
            if (!Rect{0, 0, l.width, l.height}.contains({e.xbutton.x, e.xbutton.y})) open = false;
            break;
        case ButtonRelease:
            // A release over a selectable item chooses it; a release anywhere else leaves the menu
            // open.
            if (const int item = itemAt(l, items, e.xbutton.x, e.xbutton.y); item >= 0) {
                chosen = item;
                open = false;
            }
            break;
        case KeyPress: {
            // Index 0 asks for the unshifted keysym, so modifiers do not change which key is seen.
            const KeySym key = XLookupKeysym(&e.xkey, 0);
            if (key == XK_Escape) open = false;
            if (key == XK_Down || key == XK_Up)
                paint(d, w, gc, font, l, items, hot = step(items, hot, key == XK_Down ? 1 : -1));
            if ((key == XK_Return || key == XK_KP_Enter) && hot >= 0) {
                chosen = hot;
                open = false;
            }
            break;
        }
        default:
            break;
        }
    }
    // Grabs, GC, window and font are released on every way out of the loop before the choice is
    // returned.
    XUngrabKeyboard(d, CurrentTime);
    XUngrabPointer(d, CurrentTime);
    XFreeGC(d, gc);
    XDestroyWindow(d, w);
    if (font) XFreeFont(d, font);
    XFlush(d);
    return chosen;
}

} // namespace orvo::x11
