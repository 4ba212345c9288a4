#pragma once

#include <X11/Xlib.h>

namespace orvo::x11 {

struct State;

// Asks the server to tell of another screen layout (RandR); the root's property changes are selected
// with the root's other events.
void watchDisplayChanges(State& s);

// Another screen layout or another wallpaper on the root becomes msg::DisplayChange for every window of
// the program, as Windows tells its windows of a new display mode; false when the event is neither.
bool displayChangeEvent(State& s, XEvent& e);

} // namespace orvo::x11
