// Frames seen on the screen, counted from outside the program that paints them.
#include "Clock.h"
#include "Commands.h"
#include "SharedImage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace xmeasure {

namespace {

// The colour bytes only: a pad byte the server leaves as it likes must not count as a change.
uint64_t hashPixels(const SharedImage& image, int bytesPerPixel) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* p = image.row(y);
        for (int x = 0; x < image.width(); ++x, p += bytesPerPixel) {
            uint32_t v = 0;
            std::memcpy(&v, p, bytesPerPixel < 4 ? static_cast<size_t>(bytesPerPixel) : 4);
            h = (h ^ (v & 0xFFFFFFu)) * 1099511628211ull;
        }
    }
    return h;
}

// The shared memory goes before the connection does.
int count(const Screen& screen, int x, int y, int w, int h, double seconds, double gapMs) {
    SharedImage grab(screen, w, h);
    if (!grab.valid()) return 1;
    const int bytesPerPixel = grab.bytesPerPixel();
    uint64_t last = 0;
    long samples = 0, changes = 0, frames = 0;
    const double start = monotonicSeconds();
    double elapsed = 0, lastChange = -1;
    while ((elapsed = monotonicSeconds() - start) < seconds) {
        // A failed read is left out rather than ending the count.
        if (!grab.read(screen.root, x, y)) continue;
        const uint64_t now = hashPixels(grab, bytesPerPixel);
        if (samples++ > 0 && now != last) {
            ++changes;
            if (lastChange < 0 || (elapsed - lastChange) * 1000 >= gapMs) ++frames;
            lastChange = elapsed;
        }
        last = now;
    }
    if (samples == 0) return 1;
    std::printf("frames_per_second=%.1f changes_per_second=%.1f samples_per_second=%.0f frames=%ld "
                "seconds=%.2f shared_memory=%s\n",
                frames / elapsed, changes / elapsed, samples / elapsed, frames, elapsed,
                grab.shared() ? "yes" : "no");
    return 0;
}

} // namespace

// The rectangle is read back to back, far more often than anything paints it, and every change of its
// picture is seen. A program may paint one frame in several puts (one per range of rows), so changes
// less than `gapMs` after the one before are taken as the same frame.
int frameRate(int x, int y, int w, int h, double seconds, double gapMs) {
    Screen screen = openScreen();
    if (!screen.display) {
        std::fprintf(stderr, "x11-measure: no X display (DISPLAY=%s)\n", displayName());
        return 1;
    }
    if (!insideScreen(screen, x, y, w, h) || seconds <= 0 || gapMs < 0) {
        std::fprintf(stderr, "x11-measure: the rectangle must lie on the %dx%d screen\n", screen.width,
                     screen.height);
        return 2;
    }
    const int status = count(screen, x, y, w, h, seconds, gapMs);
    XCloseDisplay(screen.display);
    return status;
}

} // namespace xmeasure
