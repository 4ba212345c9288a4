#pragma once

#include "platform/Port.h"

#include <thread>

// The mouse hook on the simulated desktop: the same C functions as the library, and a way for tests to
// feed it mouse events, which reach the installed target through the port like the real hook's posts.
namespace orvo::hooksim {

bool installed();
WindowHandle target();
// The thread the hook runs on while installed; no thread otherwise.
std::thread::id hookThread();

// Each posts to the target (screen coordinates) from the hook's thread while the hook is installed, and
// returns once it is posted; nothing otherwise.
void injectMove(int x, int y);
void injectLeft(int x, int y);
void injectRight(int x, int y);

} // namespace orvo::hooksim
