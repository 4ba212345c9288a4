#pragma once

#include "../Port.h"

#include <cstdint>

namespace orvo::x11 {

struct State;

// The server's screen saver, asked of the program first as Windows asks with SC_SCREENSAVE: shortly
// before it is due, the program's window gets msg::SysCommand with ScScreenSave. A request the program's
// message filter swallows, or its window refuses (nonzero), keeps the saver away for another timeout; one
// it lets through lets the saver come. Without the screen-saver extension nothing is asked.
struct SaverWatch {
    bool available = false;
    uint64_t lookAt = UINT64_MAX; // tick count of the next look at the server's idle time
    bool asked = false;           // the request left the queue and was not dispatched yet
};

void watchScreenSaver(State& s);
// Due: looks at the time left before the saver and, when it is near, queues the request.
void lookAtScreenSaver(State& s);
// The loop hands `m` to the program.
void screenSaverRequestTaken(State& s, const Message& m);
// Called before the loop looks for the next message: a request taken and not dispatched was swallowed.
void screenSaverRequestSwallowed(State& s);
// A request reached the window, which answered `result`.
void screenSaverRequestAnswered(State& s, intptr_t result);
bool isScreenSaverRequest(const Message& m);

} // namespace orvo::x11
