// The yardstick: the least work that keeps a band of the screen changing at a given rate.
#include "Clock.h"
#include "Commands.h"
#include "SharedImage.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <time.h>

namespace xmeasure {

namespace {

void sleepUntil(double due) {
    const double wait = due - monotonicSeconds();
    if (wait <= 0) return;
    timespec t{static_cast<time_t>(wait), static_cast<long>((wait - static_cast<time_t>(wait)) * 1e9)};
    nanosleep(&t, nullptr);
}

// An undecorated window over the band, for painting into a window of one's own rather than the root.
Window bandWindow(const Screen& s, int x, int y, int w, int h) {
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixmap = None; // nothing painted by the server between our frames
    const Window window =
        XCreateWindow(s.display, s.root, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), 0, s.depth,
                      InputOutput, s.visual, CWOverrideRedirect | CWBackPixmap, &a);
    XMapRaised(s.display, window);
    XSync(s.display, False);
    return window;
}

// The shared memory goes before the connection does.
int copy(const Screen& screen, int x, int y, int w, int h, double rate, double seconds, bool intoWindow) {
    SharedImage in(screen, w, h), out(screen, w, h);
    if (!in.valid() || !out.valid()) return 1;
    // A window starts with the band under it, then keeps turning its own pixels.
    if (intoWindow && !in.read(screen.root, x, y)) return 1;
    const Window target = intoWindow ? bandWindow(screen, x, y, w, h) : screen.root;
    const int toX = intoWindow ? 0 : x, toY = intoWindow ? 0 : y;
    GC gc = XCreateGC(screen.display, target, 0, nullptr);
    if (intoWindow) in.put(target, gc, 0, 0);
    const size_t rowBytes = static_cast<size_t>(w) * in.bytesPerPixel();
    const double period = 1.0 / rate, start = monotonicSeconds();
    long frames = 0;
    for (; monotonicSeconds() - start < seconds; ++frames) {
        if (!in.read(target, toX, toY)) break;
        for (int row = 0; row < h; ++row) std::memcpy(out.row(row), in.row((row + 1) % h), rowBytes);
        out.put(target, gc, toX, toY);
        sleepUntil(start + static_cast<double>(frames + 1) * period);
    }
    const double elapsed = monotonicSeconds() - start;
    std::printf("frames=%ld seconds=%.2f frames_per_second=%.1f shared_memory=%s\n", frames, elapsed,
                elapsed > 0 ? frames / elapsed : 0.0, in.shared() ? "yes" : "no");
    XFreeGC(screen.display, gc);
    return 0;
}

} // namespace

// Each frame reads the band from where it is painted (the root, or a window over it) and puts it back one
// row turned, so every frame changes every pixel of the band, through shared memory as the program
// paints: the client touches each pixel once, the server copies it out and in. Frames are due on a fixed
// schedule, so a slow frame does not lower the rate.
int bandCopy(int x, int y, int w, int h, double rate, double seconds, bool intoWindow) {
    Screen screen = openScreen();
    if (!screen.display) {
        std::fprintf(stderr, "x11-measure: no X display (DISPLAY=%s)\n", displayName());
        return 1;
    }
    if (!insideScreen(screen, x, y, w, h) || rate <= 0 || seconds <= 0) {
        std::fprintf(stderr, "x11-measure: the band must lie on the %dx%d screen, rate and seconds above 0\n",
                     screen.width, screen.height);
        return 2;
    }
    const int status = copy(screen, x, y, w, h, rate, seconds, intoWindow);
    XCloseDisplay(screen.display);
    return status;
}

} // namespace xmeasure
