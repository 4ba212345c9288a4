#pragma once

#include <X11/Xlib.h>

namespace orvo::x11 {

struct State;

// Turns one X event into the messages the framework handles (queued for the loop), or handles it here.
void translateEvent(State& s, XEvent& e);

} // namespace orvo::x11
