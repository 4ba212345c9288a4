// The notification area: one small window per icon, embedded by whatever owns the system-tray selection.
#include "X11Port.h"
#include "X11State.h"

#include "../Messages.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace orvo::x11 {

namespace {

// Opcode placed in the second data word of the tray-opcode client message; it asks the host to
// embed the window named in the third word.
constexpr long kRequestDock = 0;
// Two left presses on one icon closer together than this, as measured by ticks(), count as a
// double click.
constexpr uint64_t kDoubleClickMs = 500;
constexpr uint32_t kSeeThrough = 0xFF00FF;

// Linear search by X window, used to route events; null when the window is none of the icons.
TrayEntry* entryOf(State& s, ::Window icon) {
    for (TrayEntry& e : s.tray.entries)
        if (e.icon == icon) return &e;
    return nullptr;
}

// An icon is identified by its owner window and its id together, so the same id under two windows
// gives two separate entries.
TrayEntry* entryFor(State& s, const TrayIconData& data) {
    for (TrayEntry& e : s.tray.entries)
        if (e.data.window == data.window && e.data.id == data.id) return &e;
    return nullptr;
}

// The caller must have a non-zero host. The entry is marked docked as soon as the request is sent.
// Only a host change, the host's destruction or a reparent back to the root clears that mark
// again.
void dock(State& s, TrayEntry& e) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = s.tray.host;
    ev.xclient.message_type = s.atoms.systemTrayOpcode;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = CurrentTime;
    ev.xclient.data.l[1] = kRequestDock;
    ev.xclient.data.l[2] = static_cast<long>(e.icon);
    XSendEvent(s.display, s.tray.host, False, NoEventMask, &ev);
    e.docked = true;
}

// The icon's pixels stretched to the size the host gave its window; see-through pixels are left out by
// a mask, so the host's own background shows there.
void draw(State& s, const TrayEntry& e) {
    // Draws nothing when the window is gone or has no area, or when the pixel buffer holds fewer
    // than iconSize squared pixels.
    XWindowAttributes a{};
    const int size = e.data.iconSize;
    if (!XGetWindowAttributes(s.display, e.icon, &a) || a.width <= 0 || a.height <= 0 || size <= 0 ||
        e.data.iconPixels.size() < static_cast<size_t>(size) * size)
        return;
    const int w = a.width, h = a.height;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    // Mask rows are padded to whole bytes, one bit per pixel, lowest bit first: a 20-pixel-wide
    // window needs 3 bytes per row, and x = 10 sets bit 2 of byte 1.
    const int maskStride = (w + 7) / 8;
    std::vector<char> mask(static_cast<size_t>(maskStride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Nearest-neighbour stretch: the source row is y*size/h and the column x*size/w. For a
            // 16-pixel icon in a 24-pixel window, x = 23 reads column 23*16/24 = 15. The top byte
            // is dropped before comparing with kSeeThrough.
            const uint32_t p =
                e.data.iconPixels[static_cast<size_t>(y * size / h) * size + x * size / w] & 0xFFFFFF;
            pixels[static_cast<size_t>(y) * w + x] = p;
            if (p != kSeeThrough)
                mask[static_cast<size_t>(y) * maskStride + x / 8] |= static_cast<char>(1 << (x % 8));
        }
    Pixmap clip = XCreateBitmapFromData(s.display, e.icon, mask.data(), static_cast<unsigned>(w),
                                        static_cast<unsigned>(h));
    // With the clip mask set, XPutImage writes only where mask bits are set. The see-through
    // pixels keep what XClearWindow painted there.
    GC gc = XCreateGC(s.display, e.icon, 0, nullptr);
    XSetClipMask(s.display, gc, clip);
    // Paints the ParentRelative background chosen in makeIconWindow.
    XClearWindow(s.display, e.icon);
    // The image uses the vector's pixels in place: 32 bits per pixel and 4*w bytes per row.
    XImage* image = XCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(w),
                                 static_cast<unsigned>(h), 32, w * 4);
    if (image) {
        image->byte_order = LSBFirst;
        XPutImage(s.display, e.icon, gc, image, 0, 0, 0, 0, static_cast<unsigned>(w),
                  static_cast<unsigned>(h));
        // The buffer belongs to the vector, so it is detached before XDestroyImage; otherwise Xlib
        // would free it a second time.
        image->data = nullptr;
        XDestroyImage(image);
    }
    XFreeGC(s.display, gc);
    XFreePixmap(s.display, clip);
    XFlush(s.display);
}

::Window makeIconWindow(State& s, int size) {
    XSetWindowAttributes a{};
    // ParentRelative lets the host's background show wherever the clip mask leaves pixels out.
    a.background_pixmap = ParentRelative;
    // Expose and ConfigureNotify cause redraws, button events become callback messages, and
    // StructureNotifyMask also brings ReparentNotify.
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    const ::Window icon =
        XCreateWindow(s.display, s.root, 0, 0, static_cast<unsigned>(size), static_cast<unsigned>(size), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &a);
    // XEmbed info with the mapped flag set, so the embedder maps the icon window itself.
    const long info[2] = {0 /* version */, 1 /* mapped */};
    XChangeProperty(s.display, icon, s.atoms.xembedInfo, s.atoms.xembedInfo, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(info), 2);
    XClassHint classHint{const_cast<char*>("orvo-duzada"), const_cast<char*>("OrvoDuzadaTray")};
    XSetClassHint(s.display, icon, &classHint);
    XSizeHints hints{};
    hints.flags = PMinSize;
    hints.min_width = hints.min_height = size;
    XSetWMNormalHints(s.display, icon, &hints);
    return icon;
}

// Posted to the owning window's queue rather than handled at once, carrying the icon id and the
// mouse message as its two values.
void tell(State& s, const TrayEntry& e, uint32_t mouseMessage) {
    postToQueue(s, {e.data.window, e.data.callbackMessage, e.data.id, static_cast<intptr_t>(mouseMessage)});
}

// After a double click, lastPress resets to 0, so a third quick press starts a new pair. Presses
// at ticks 1000, 1300 and 1500 give down, double click, down. Buttons other than 1 and 3 are
// ignored.
void button(State& s, TrayEntry& e, const XButtonEvent& b, bool press) {
    if (b.button == Button1 && press) {
        const uint64_t now = ticks();
        const bool twice = now - e.lastPress < kDoubleClickMs;
        e.lastPress = twice ? 0 : now;
        tell(s, e, twice ? msg::LButtonDblClk : msg::LButtonDown);
    } else if (b.button == Button1) {
        tell(s, e, msg::LButtonUp);
    } else if (b.button == Button3) {
        tell(s, e, press ? msg::RButtonDown : msg::RButtonUp);
    }
}

} // namespace

// Any change of the selection owner marks every entry undocked, so all of them are offered again.
// This covers a new host, no host, and one host replacing another. Watching StructureNotify on the
// host is what brings its DestroyNotify to trayEvent.
void dockTrayIcons(State& s) {
    const ::Window host = XGetSelectionOwner(s.display, s.atoms.systemTray);
    if (host != s.tray.host) {
        s.tray.host = host;
        for (TrayEntry& e : s.tray.entries) e.docked = false;
        // Its end is seen as the window's destruction.
        if (host) XSelectInput(s.display, host, StructureNotifyMask);
    }
    // Without a host the entries stay undocked and wait for the next call.
    if (!host) return;
    for (TrayEntry& e : s.tray.entries)
        if (!e.docked) dock(s, e);
    XFlush(s.display);
}

bool trayEvent(State& s, const XEvent& e) {
    // Every event on the host window is consumed, but only its destruction changes state.
    if (s.tray.host && e.xany.window == s.tray.host) {
        if (e.type == DestroyNotify) {
            s.tray.host = 0;
            for (TrayEntry& entry : s.tray.entries) entry.docked = false;
        }
        return true;
    }
    TrayEntry* entry = entryOf(s, e.xany.window);
    if (!entry) return false;
    switch (e.type) {
    case Expose:
        // Only the last Expose of a series redraws, since draw repaints the whole window anyway.
        if (e.xexpose.count == 0) draw(s, *entry);
        break;
    case ConfigureNotify:
        // A resize by the host changes the size the pixels are stretched to.
        draw(s, *entry);
        break;
    case ButtonPress:
    case ButtonRelease:
        button(s, *entry, e.xbutton, e.type == ButtonPress);
        break;
    case ReparentNotify:
        // Let go by a host that ended: out of sight until the next one takes it.
        if (e.xreparent.parent == s.root) {
            XUnmapWindow(s.display, entry->icon);
            // Left undocked so the next dockTrayIcons call offers it to the new host.
            entry->docked = false;
        }
        break;
    default:
        break;
    }
    return true;
}

void destroyTrayIcons(State& s) {
    // Destroys every icon window and forgets all entries; the host is not sent anything first.
    for (TrayEntry& e : s.tray.entries) XDestroyWindow(s.display, e.icon);
    s.tray.entries.clear();
}

// Delete needs an existing icon; Modify only replaces the data of an existing one; any other
// action adds a missing icon or updates a found one. Returns false only for Delete or Modify of an
// unknown icon.
bool X11Port::trayIcon(TrayAction action, const TrayIconData& data) {
    State& s = *s_;
    TrayEntry* found = entryFor(s, data);
    if (action == TrayAction::Delete) {
        if (!found) return false;
        XDestroyWindow(s.display, found->icon);
        // The pointer is turned into an index for erase; it is not used afterwards.
        s.tray.entries.erase(s.tray.entries.begin() + (found - s.tray.entries.data()));
        XFlush(s.display);
        return true;
    }
    if (!found && action == TrayAction::Modify) return false;
    if (!found) {
        // Kept without a host too: the next host to start shows it.
        s.tray.entries.push_back({data, makeIconWindow(s, std::max(data.iconSize, 1))});
        found = &s.tray.entries.back();
        dockTrayIcons(s);
    } else {
        found->data = data;
    }
    // Undocked icons are not drawn here; their Expose after embedding draws them.
    if (found->docked) draw(s, *found);
    XFlush(s.display);
    return true;
}

bool X11Port::trayHostPresent() {
    // Asks the server directly rather than the remembered host, so a new host counts even before
    // dockTrayIcons has noticed it.
    return XGetSelectionOwner(s_->display, s_->atoms.systemTray) != None;
}

} // namespace orvo::x11
