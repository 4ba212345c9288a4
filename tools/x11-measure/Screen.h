#pragma once

#include <X11/Xlib.h>

namespace xmeasure {

// The default screen of $DISPLAY, what every command reads from or paints on.
struct Screen {
    Display* display = nullptr;
    Window root = 0;
    Visual* visual = nullptr;
    int depth = 0;
    int width = 0;
    int height = 0;
};

// $DISPLAY as given, for saying which display could not be opened.
const char* displayName();
// Null display when there is none; the caller says so.
Screen openScreen();
// True when the rectangle lies on the screen.
bool insideScreen(const Screen& screen, int x, int y, int w, int h);

} // namespace xmeasure
