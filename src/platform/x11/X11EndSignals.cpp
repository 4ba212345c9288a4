#include "X11EndSignals.h"

#include "X11State.h"

#include "../Messages.h"

#include <csignal>
#include <cstdint>
#include <unistd.h>

namespace orvo::x11 {

namespace {

volatile std::sig_atomic_t endAsked = 0;
int wakeFdForSignals = -1;

// Only what a signal handler may do: a flag and a write to the loop's wake-up.
void onEndSignal(int) {
    endAsked = 1;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wakeFdForSignals, &one, sizeof one);
}

} // namespace

void watchEndSignals(State& s) {
    wakeFdForSignals = s.wakeFd;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void answerEndSignals(State& s) {
    if (!endAsked) return;
    endAsked = 0;
    for (const auto& [id, w] : s.windows)
        if (w.client) postToQueue(s, {id, msg::QueryEndSession, 0, 0});
}

} // namespace orvo::x11
