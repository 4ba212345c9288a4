/*
 * Opens the display named by $DISPLAY and records its default screen's root, visual, depth and
 * size, which every command paints on or reads from; a rectangle is accepted only when it lies
 * wholly on that screen.
 */
#include "Screen.h"

#include <cstdlib>

namespace xmeasure {

const char* displayName() {
    const char* name = std::getenv("DISPLAY");
    return name ? name : "";
}

Screen openScreen() {
    Screen s;
    s.display = XOpenDisplay(nullptr);
    if (!s.display) return s;
    const int n = DefaultScreen(s.display);
    s.root = RootWindow(s.display, n);
    s.visual = DefaultVisual(s.display, n);
    s.depth = DefaultDepth(s.display, n);
    s.width = DisplayWidth(s.display, n);
    s.height = DisplayHeight(s.display, n);
    return s;
}

bool insideScreen(const Screen& s, int x, int y, int w, int h) {
    // For example, on a 1920-wide screen x=1800 with w=120 ends at 1920 and passes, while w=121
    // fails; a zero or negative size always fails.
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= s.width && y + h <= s.height;
}

} // namespace xmeasure
