/*
 * Wraps the thread's message queue. getMessage records which thread runs the loop. peekMessage
 * hands any quit back to getMessage. dispatchMessage rebuilds a MSG and rethrows what a window
 * procedure kept. postQuit uses the recorded thread to end the loop from any thread.
 */
#include "Win32Api.h"
#include "Win32Port.h"

namespace orvo::win32 {

namespace {

Message fromMsg(const MSG& m) {
    return {fromHwnd(m.hwnd), m.message, m.wParam, m.lParam};
}

} // namespace

bool Win32Port::getMessage(Message& out) {
    loopThread_ = GetCurrentThreadId();
    MSG m;
    if (GetMessageA(&m, nullptr, 0, 0) <= 0) return false; // the quit message, or an error
    out = fromMsg(m);
    return true;
}

bool Win32Port::peekMessage(Message& out) {
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) return false;
    if (m.message == WM_QUIT) {
        // Left in the queue for the loop's getMessage, which is where quitting is decided.
        PostQuitMessage(static_cast<int>(m.wParam));
        return false;
    }
    out = fromMsg(m);
    return true;
}

void Win32Port::dispatchMessage(const Message& message) {
    MSG m{};
    m.hwnd = toHwnd(message.window);
    m.message = message.message;
    m.wParam = message.wParam;
    m.lParam = message.lParam;
    // Message carries no time, so the time of the last message retrieved on this thread stands in.
    m.time = GetMessageTime();
    TranslateMessage(&m);
    DispatchMessageA(&m);
    rethrowClientException();
}

void Win32Port::postQuit() {
    const DWORD loop = loopThread_;
    // PostQuitMessage only reaches the caller's own queue, so another thread posts to the loop's
    // thread. Before any getMessage, the caller's queue is used.
    if (loop && loop != GetCurrentThreadId())
        PostThreadMessageA(loop, WM_QUIT, 0, 0);
    else
        PostQuitMessage(0);
}

void Win32Port::setTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    SetTimer(toHwnd(window), id, milliseconds, nullptr);
}

void Win32Port::killTimer(WindowHandle window, unsigned id) {
    KillTimer(toHwnd(window), id);
}

} // namespace orvo::win32
