#include "X11ScreenSaver.h"

#include "X11State.h"

#include "../Messages.h"

#include <X11/extensions/scrnsaver.h>

namespace orvo::x11 {

namespace {

constexpr uint64_t kAskBeforeMs = 1500; // asked this long before the saver is due
constexpr uint64_t kIdleLookMs = 5000;  // the saver is off or running: its settings may change

WindowHandle programWindow(State& s) {
    for (const auto& [id, w] : s.windows)
        if (w.client && !w.toolWindow) return id;
    return 0;
}

void keepAway(State& s) {
    XResetScreenSaver(s.display); // counts as input: the saver is due a whole timeout later
    XFlush(s.display);
    s.saver.lookAt = ticks();
}

} // namespace

bool isScreenSaverRequest(const Message& m) {
    return m.message == msg::SysCommand && m.wParam == msg::ScScreenSave;
}

void watchScreenSaver(State& s) {
    int event = 0, error = 0;
    s.saver.available = XScreenSaverQueryExtension(s.display, &event, &error);
    s.saver.lookAt = s.saver.available ? ticks() : UINT64_MAX;
}

void lookAtScreenSaver(State& s) {
    const uint64_t now = ticks();
    if (!s.saver.available || now < s.saver.lookAt) return;
    XScreenSaverInfo info{};
    if (!XScreenSaverQueryInfo(s.display, s.root, &info) || info.state != ScreenSaverOff ||
        info.til_or_since == 0) { // running, disabled, or no timeout
        s.saver.lookAt = now + kIdleLookMs;
        return;
    }
    const uint64_t due = info.til_or_since;
    if (due > kAskBeforeMs) {
        s.saver.lookAt = now + due - kAskBeforeMs;
        return;
    }
    // Once per approach: the next look is after the saver came, or after the refusal reset the time.
    s.saver.lookAt = now + due + kIdleLookMs;
    if (const WindowHandle window = programWindow(s))
        postToQueue(s, {window, msg::SysCommand, msg::ScScreenSave, 0});
}

void screenSaverRequestTaken(State& s, const Message& m) {
    if (isScreenSaverRequest(m)) s.saver.asked = true;
}

void screenSaverRequestSwallowed(State& s) {
    if (!s.saver.asked) return;
    s.saver.asked = false;
    keepAway(s);
}

void screenSaverRequestAnswered(State& s, intptr_t result) {
    s.saver.asked = false;
    if (result != 0) keepAway(s);
}

} // namespace orvo::x11
