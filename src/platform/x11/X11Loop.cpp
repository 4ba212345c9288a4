// One loop over the X connection, the timers and the messages other threads post, woken by poll.
#include "X11EndSignals.h"
#include "X11Events.h"
#include "X11Port.h"
#include "X11State.h"

#include "../Messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace orvo::x11 {

namespace {

// Messages are taken in the order they were queued, under the same lock postToQueue uses.
bool takePosted(State& s, Message& out) {
    std::lock_guard<std::mutex> lock(s.queueMutex);
    if (s.posted.empty()) return false;
    out = s.posted.front();
    s.posted.pop_front();
    return true;
}

bool quitAsked(State& s) {
    std::lock_guard<std::mutex> lock(s.queueMutex);
    return s.quit;
}

// As on Windows, a repaint and a timer come only when nothing else waits.
bool pendingPaint(State& s, Message& out) {
    // One paint per call: the first pending window in the map's order, with its flag cleared so it
    // paints once.
    for (auto& [id, w] : s.windows)
        if (w.paintPending) {
            w.paintPending = false;
            out = {id, msg::Paint, 0, 0};
            return true;
        }
    return false;
}

bool dueTimer(State& s, Message& out) {
    const uint64_t now = ticks();
    for (auto& [key, timer] : s.timers)
        if (timer.due <= now) {
            // The next due time counts from now, so a late loop skips missed ticks instead of
            // firing them in a burst; one timer fires per call.
            timer.due = now + timer.interval;
            out = {key.first, msg::Timer, key.second, 0};
            return true;
        }
    return false;
}

void armTimerFd(State& s) {
    itimerspec when{};
    // Starts from the screen saver's next look; when neither it nor any timer gives a time
    // (UINT64_MAX), the zeroed itimerspec disarms the timerfd.
    uint64_t earliest = s.saver.lookAt;
    for (const auto& [key, timer] : s.timers) earliest = std::min(earliest, timer.due);
    if (earliest != UINT64_MAX) {
        // Absolute on the same clock as ticks(); zero would disarm, so a due timer fires in a nanosecond.
        when.it_value.tv_sec = static_cast<time_t>(earliest / 1000);
        // e.g. earliest 12345 gives 12 seconds and 345000000 nanoseconds.
        when.it_value.tv_nsec = static_cast<long>(earliest % 1000) * 1000000L;
        if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0) when.it_value.tv_nsec = 1;
    }
    timerfd_settime(s.timerFd, TFD_TIMER_ABSTIME, &when, nullptr);
}

void drain(int fd) {
    uint64_t count = 0;
    // Reads until the non-blocking descriptor is empty, so poll does not wake again at once.
    while (read(fd, &count, sizeof count) > 0) {
    }
}

// The next message; with `wait`, sleeps until there is one. False when there is none or quit was asked.
bool nextMessage(State& s, Message& out, bool wait) {
    screenSaverRequestSwallowed(s);
    for (;;) {
        // Every X event already received is translated first, so its messages queue ahead of the
        // choices below.
        while (XPending(s.display)) {
            XEvent e;
            XNextEvent(s.display, &e);
            translateEvent(s, e);
        }
        lookAtScreenSaver(s);
        answerEndSignals(s);
        if (takePosted(s, out)) {
            screenSaverRequestTaken(s, out);
            return true;
        }
        // Quit is seen only once the queue is empty, so whatever was posted before postQuit is
        // still delivered.
        if (quitAsked(s)) return false;
        if (pendingPaint(s, out) || dueTimer(s, out)) return true;
        if (!wait) return false;
        // Buffered requests are sent before sleeping; otherwise the server would not see them
        // while the loop waits.
        XFlush(s.display);
        armTimerFd(s);
        pollfd fds[] = {
            {ConnectionNumber(s.display), POLLIN, 0}, {s.wakeFd, POLLIN, 0}, {s.timerFd, POLLIN, 0}};
        // Waits with no time limit on X input, the wake-up eventfd and the timerfd; an interrupted
        // poll just goes round again.
        if (poll(fds, 3, -1) < 0 && errno != EINTR) return false;
        drain(s.wakeFd);
        drain(s.timerFd);
    }
}

} // namespace

// Callable from any thread: the queue is locked, and the eventfd write wakes a loop sleeping in
// poll.
void postToQueue(State& s, const Message& m) {
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        s.posted.push_back(m);
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(s.wakeFd, &one, sizeof one);
}

bool X11Port::getMessage(Message& out) {
    return nextMessage(*s_, out, true);
}

bool X11Port::peekMessage(Message& out) {
    return nextMessage(*s_, out, false);
}

void X11Port::dispatchMessage(const Message& message) {
    auto it = s_->windows.find(message.window);
    const bool delivered = it != s_->windows.end() && it->second.client;
    const intptr_t result =
        delivered ? it->second.client->handleMessage(message.message, message.wParam, message.lParam) : 0;
    // A screen-saver request's result is reported back even when no window took it, as 0 then.
    if (isScreenSaverRequest(message)) screenSaverRequestAnswered(*s_, result);
}

void X11Port::postQuit() {
    {
        std::lock_guard<std::mutex> lock(s_->queueMutex);
        s_->quit = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(s_->wakeFd, &one, sizeof one);
}

void X11Port::setTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    // Setting the same window and id again replaces the timer and restarts its interval.
    s_->timers[{window, id}] = {milliseconds, ticks() + milliseconds};
}

void X11Port::killTimer(WindowHandle window, unsigned id) {
    s_->timers.erase({window, id});
}

} // namespace orvo::x11
