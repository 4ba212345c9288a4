// The desktop manager's window as it draws itself, icons and all: neither our water nor the windows over
// it. For a moment the window draws into a picture of its own (Composite), is asked to draw itself whole,
// and is read once it has stopped drawing (DAMAGE), never waiting long for the other program.
#include "X11Port.h"
#include "X11State.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/Xdamage.h>

namespace orvo::x11 {

namespace {

constexpr uint64_t kQuietMs = 150;        // no drawing for this long: the window is drawn
constexpr uint64_t kLongestWaitMs = 1500; // a manager that keeps drawing or never starts

bool readable(const PixelView& v) {
    return v.bits && v.width > 0 && v.height > 0 && (v.bitsPerPixel == 24 || v.bitsPerPixel == 32);
}

void waitUntilDrawn(State& s, ::Window window, Damage damage) {
    const uint64_t start = ticks();
    uint64_t lastDrawn = 0;
    for (;;) {
        XSync(s.display, False);
        XEvent e;
        bool drew = false;
        while (XCheckTypedWindowEvent(s.display, window, s.damageEvent + XDamageNotify, &e)) drew = true;
        const uint64_t now = ticks();
        if (drew) {
            XDamageSubtract(s.display, damage, None, None); // report the next drawing too
            lastDrawn = now;
        }
        if ((lastDrawn && now - lastDrawn >= kQuietMs) || now - start >= kLongestWaitMs) return;
        timespec pause{0, 10 * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

} // namespace

bool X11Port::printWindow(WindowHandle window, const Rect& source, const PixelView& target) {
    State& s = *s_;
    if (!s.hasComposite || !s.damageEvent || !readable(target) || source.isEmpty() || !window ||
        window != findDesktopWindow(s))
        return false;
    settleFrames(s); // the frames sent are part of what the window shows
    Display* d = s.display;
    XWindowAttributes attributes{};
    ::Window child = 0;
    int left = 0, top = 0;
    takeErrorCount();
    if (!XGetWindowAttributes(d, window, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(d, window, s.root, 0, 0, &left, &top, &child))
        return false;
    const Rect inWindow{source.left - left, source.top - top, source.right - left, source.bottom - top};
    const Rect shown = inWindow.intersected({0, 0, attributes.width, attributes.height});
    if (shown.isEmpty()) return false;

    XCompositeRedirectWindow(d, window, CompositeRedirectAutomatic);
    const Damage damage = XDamageCreate(d, window, XDamageReportNonEmpty);
    XClearArea(d, window, 0, 0, 0, 0, True);
    waitUntilDrawn(s, window, damage);
    XImage* image = XGetImage(d, window, shown.left, shown.top, static_cast<unsigned>(shown.width()),
                              static_cast<unsigned>(shown.height()), AllPlanes, ZPixmap);
    XDamageDestroy(d, damage);
    XCompositeUnredirectWindow(d, window, CompositeRedirectAutomatic);
    XSync(d, False);
    // A window that went away meanwhile leaves errors, not a picture.
    const bool ok = image && image->bits_per_pixel == 32 && takeErrorCount() == 0;
    if (ok) stretchPicture(*image, shown, inWindow, target);
    if (image) XDestroyImage(image);
    return ok;
}

} // namespace orvo::x11
