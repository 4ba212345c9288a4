#pragma once

#include "platform/Port.h"

// The mouse hook on the simulated desktop: the same C functions as the library, and a way for tests to
// feed it mouse events, which reach the installed target through the port like the real hook's posts.
namespace orvo::hooksim {

bool installed();
WindowHandle target();

// Each posts to the target (screen coordinates) while the hook is installed; nothing otherwise.
void injectMove(int x, int y);
void injectLeft(int x, int y);
void injectRight(int x, int y);

} // namespace orvo::hooksim
