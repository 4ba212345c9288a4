#pragma once

namespace orvo::x11 {

struct State;

// The signals that end a Linux program politely (a session ending, `kill`, Ctrl+C in a terminal) end this
// one as the end of a Windows session does: every window is asked with msg::QueryEndSession, so the water
// is cleared off the desktop on the way out. A second signal ends it at once.
void watchEndSignals(State& s);
// In the loop: asks the windows when a signal came since the last call.
void answerEndSignals(State& s);

} // namespace orvo::x11
