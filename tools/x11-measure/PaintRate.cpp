// Frames painted on the screen, counted from the server's damage reports rather than from the pixels.
#include "Clock.h"
#include "Commands.h"
#include "Screen.h"

#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <poll.h>

namespace xmeasure {

namespace {

bool overlaps(const XRectangle& a, int x, int y, int w, int h) {
    return a.x < x + w && x < a.x + a.width && a.y < y + h && y < a.y + a.height;
}

// Waits for the next event at most `seconds`; false when none came.
bool nextEvent(Display* display, double seconds, XEvent& event) {
    if (XPending(display) == 0) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(seconds * 1000) + 1) <= 0 || XPending(display) == 0) return false;
    }
    XNextEvent(display, &event);
    return true;
}

// The server's timestamps, not the arrival times: reports come in batches when this process waits.
int count(const Screen& screen, int damageEvent, int x, int y, int w, int h, double seconds, double gapMs) {
    const Damage damage = XDamageCreate(screen.display, screen.root, XDamageReportRawRectangles);
    XSync(screen.display, False);
    long reports = 0, frames = 0;
    Time lastPaint = 0;
    bool painted = false;
    const double start = monotonicSeconds();
    double elapsed = 0;
    XEvent event;
    while ((elapsed = monotonicSeconds() - start) < seconds) {
        if (!nextEvent(screen.display, seconds - elapsed, event)) continue;
        if (event.type != damageEvent + XDamageNotify) continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (!overlaps(notify.area, x, y, w, h)) continue;
        ++reports;
        if (!painted || static_cast<double>(notify.timestamp - lastPaint) >= gapMs) ++frames;
        lastPaint = notify.timestamp;
        painted = true;
    }
    XDamageDestroy(screen.display, damage);
    std::printf("frames_per_second=%.1f reports_per_second=%.1f frames=%ld seconds=%.2f\n", frames / elapsed,
                reports / elapsed, frames, elapsed);
    return 0;
}

} // namespace

// Every drawing into the rectangle counts, whether or not it changed a pixel there: a painter whose
// frames leave most of the picture still (a few drops on calm water) is counted by its puts. Puts less
// than `gapMs` after the one before are taken as the same frame.
int paintRate(int x, int y, int w, int h, double seconds, double gapMs) {
    Screen screen = openScreen();
    if (!screen.display) {
        std::fprintf(stderr, "x11-measure: no X display (DISPLAY=%s)\n", displayName());
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(screen.display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "x11-measure: the server has no DAMAGE extension\n");
        XCloseDisplay(screen.display);
        return 1;
    }
    if (!insideScreen(screen, x, y, w, h) || seconds <= 0 || gapMs < 0) {
        std::fprintf(stderr, "x11-measure: the rectangle must lie on the %dx%d screen\n", screen.width,
                     screen.height);
        XCloseDisplay(screen.display);
        return 2;
    }
    const int status = count(screen, damageEvent, x, y, w, h, seconds, gapMs);
    XCloseDisplay(screen.display);
    return status;
}

} // namespace xmeasure
