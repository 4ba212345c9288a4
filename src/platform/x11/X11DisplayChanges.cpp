/*
 * Turns RandR screen-layout changes and wallpaper property changes on the root into
 * msg::DisplayChange, posted to every window that has a client, with 32 bits per pixel and the
 * packed screen size. watchDisplayChanges runs once the display is open; displayChangeEvent is
 * then offered each event and returns true when it used it.
 */
#include "X11DisplayChanges.h"

#include "X11State.h"

#include "../Messages.h"

#include <X11/extensions/Xrandr.h>

namespace orvo::x11 {

namespace {

constexpr uintptr_t kBitsPerPixel = 32;

// A wallpaper setter writes both properties at once: one notice is enough.
void tellEveryWindow(State& s) {
    const intptr_t size =
        msg::packPoint(DisplayWidth(s.display, s.screen), DisplayHeight(s.display, s.screen));
    for (const auto& [id, w] : s.windows) {
        if (!w.client) continue;
        bool queued = false;
        {
            std::lock_guard<std::mutex> lock(s.queueMutex);
            // A DisplayChange still waiting for this window is not queued again, so a burst of
            // changes gives one notice.
            for (const Message& m : s.posted)
                queued = queued || (m.window == id && m.message == msg::DisplayChange);
        }
        if (!queued) postToQueue(s, {id, msg::DisplayChange, kBitsPerPixel, size});
    }
}

} // namespace

void watchDisplayChanges(State& s) {
    if (s.hasRandr) XRRSelectInput(s.display, s.root, RRScreenChangeNotifyMask);
}

bool displayChangeEvent(State& s, XEvent& e) {
    if (s.hasRandr && e.type == s.randrEvent + RRScreenChangeNotify) {
        XRRUpdateConfiguration(&e); // the screen's size as Xlib reports it
        screenResized(s);
        tellEveryWindow(s);
        return true;
    }
    if (e.type == PropertyNotify && e.xproperty.window == s.root &&
        (e.xproperty.atom == s.atoms.rootPixmap || e.xproperty.atom == s.atoms.esetrootPixmap)) {
        if (!ownWallpaperNotice(s, e.xproperty)) tellEveryWindow(s);
        return true;
    }
    return false;
}

} // namespace orvo::x11
