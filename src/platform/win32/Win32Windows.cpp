/*
 * Wraps the Win32 window calls the framework needs behind WindowHandle, converting with toHwnd and
 * fromHwnd on each call. sendMessage and sendMessageWithin can run windowProc on this thread, so
 * they call rethrowClientException afterwards; an exception a client threw inside the procedure
 * then surfaces in the caller. showWindowWithoutWaiting and updateWindowWithin can target windows
 * of other threads, so they use asynchronous or timed calls and bound the wait. For the calling
 * thread's own windows, these two act directly.
 */
#include "Win32Api.h"
#include "Win32Port.h"

namespace orvo::win32 {

void Win32Port::updateWindow(WindowHandle window) {
    UpdateWindow(toHwnd(window));
}

namespace {

// Maps the framework's show modes onto ShowWindow commands; a value outside the enum falls back to
// SW_SHOW.
int showCommand(ShowMode mode) {
    switch (mode) {
    case ShowMode::Hide:
        return SW_HIDE;
    case ShowMode::Show:
        return SW_SHOW;
    case ShowMode::ShowNoActivate:
        return SW_SHOWNA;
    case ShowMode::Minimize:
        return SW_MINIMIZE;
    case ShowMode::Restore:
        return SW_RESTORE;
    }
    return SW_SHOW;
}

// True when the window belongs to the calling thread, where a direct call cannot wait on another
// thread.
bool ownThread(HWND window) {
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

} // namespace

void Win32Port::showWindow(WindowHandle window, ShowMode mode) {
    ShowWindow(toHwnd(window), showCommand(mode));
}

bool Win32Port::showWindowWithoutWaiting(WindowHandle window, ShowMode mode) {
    HWND h = toHwnd(window);
    // This thread's own windows change at once, as the caller may look at them before its queue turns.
    if (ownThread(h)) {
        ShowWindow(h, showCommand(mode));
        return true;
    }
    // Queues the change on the window's own thread; true means the request was started, not that
    // the window has changed yet.
    return ShowWindowAsync(h, showCommand(mode)) != 0;
}

bool Win32Port::isWindowHung(WindowHandle window) {
    return IsHungAppWindow(toHwnd(window)) != 0;
}

bool Win32Port::sendMessageWithin(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                  unsigned milliseconds) {
    DWORD_PTR ignored = 0;
    // The answer itself is dropped; only whether the window answered in time counts, and a hung
    // target gives false without waiting.
    const bool answered = SendMessageTimeoutA(toHwnd(window), message, wParam, lParam, SMTO_ABORTIFHUNG,
                                              milliseconds, &ignored) != 0;
    // Sending to a window of this thread runs windowProc directly. There a client exception is
    // stashed rather than thrown through the system, and it is thrown from here.
    rethrowClientException();
    return answered;
}

uint32_t Win32Port::registerMessage(const std::string& name) {
    return RegisterWindowMessageA(name.c_str());
}

bool Win32Port::updateWindowWithin(WindowHandle window, unsigned milliseconds) {
    HWND h = toHwnd(window);
    // The calling thread's own window paints synchronously, with nothing to wait for.
    if (ownThread(h)) return UpdateWindow(h) != 0;
    if (IsHungAppWindow(h)) return false;
    // A thread paints once it has nothing else to do, so after answering one message it paints before it
    // takes the next: two round trips cover a repaint without ever waiting on the thread unbounded.
    const UINT each = milliseconds / 2 > 0 ? milliseconds / 2 : 1;
    for (int trip = 0; trip < 2; ++trip) {
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutA(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, each, &ignored)) return false;
    }
    return true;
}

bool Win32Port::isWindowVisible(WindowHandle window) {
    return IsWindowVisible(toHwnd(window)) != 0;
}

bool Win32Port::isWindow(WindowHandle window) {
    // A null handle gives false without asking the system.
    return window && IsWindow(toHwnd(window)) != 0;
}

void Win32Port::setWindowTitle(WindowHandle window, const std::string& title) {
    SetWindowTextA(toHwnd(window), title.c_str());
}

std::string Win32Port::windowTitle(WindowHandle window) {
    const int length = GetWindowTextLengthA(toHwnd(window));
    // A length of zero, or an error, gives an empty title.
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    // The buffer has room for the NUL. The title can change between the two calls, so the string
    // is cut to what was actually copied.
    const int copied = GetWindowTextA(toHwnd(window), text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

void Win32Port::setWindowBounds(WindowHandle window, const Rect& bounds) {
    SetWindowPos(toHwnd(window), nullptr, bounds.left, bounds.top, bounds.width(), bounds.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Port::windowBounds(WindowHandle window) {
    RECT r{};
    if (!GetWindowRect(toHwnd(window), &r)) return {};
    return fromRect(r);
}

void Win32Port::setWindowRegion(WindowHandle window, const std::vector<Rect>& rects) {
    // An empty list removes the region, so the whole window rectangle shows again.
    if (rects.empty()) {
        SetWindowRgn(toHwnd(window), nullptr, TRUE);
        return;
    }
    // Starts from an empty region and ORs each rectangle into it, so the shape is their union in
    // window coordinates; each part is freed once it is merged.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    for (const Rect& r : rects) {
        HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        CombineRgn(shape, shape, part, RGN_OR);
        DeleteObject(part);
    }
    if (!SetWindowRgn(toHwnd(window), shape, TRUE)) DeleteObject(shape); // on success the window owns it
}

void Win32Port::invalidateWindow(WindowHandle window) {
    InvalidateRect(toHwnd(window), nullptr, FALSE);
}

void Win32Port::setForeground(WindowHandle window) {
    SetForegroundWindow(toHwnd(window));
}

WindowHandle Win32Port::foregroundWindow() {
    return fromHwnd(GetForegroundWindow());
}

void Win32Port::beginMove(WindowHandle window) {
    // The system's own move loop, as if the press had been on a caption; returns when the button is up.
    POINT p{};
    // The cursor's screen position goes into the message as the press point.
    GetCursorPos(&p);
    // Any capture is released first so the system's move loop can take the mouse.
    ReleaseCapture();
    SendMessageA(toHwnd(window), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y));
}

void Win32Port::setCapture(WindowHandle window) {
    SetCapture(toHwnd(window));
}

void Win32Port::releaseCapture() {
    ReleaseCapture();
}

WindowHandle Win32Port::captureWindow() {
    return fromHwnd(GetCapture());
}

WindowHandle Win32Port::findWindow(const std::string& className, const std::string& title) {
    return fromHwnd(FindWindowA(orNull(className), orNull(title)));
}

WindowHandle Win32Port::findChildWindow(WindowHandle parent, const std::string& className,
                                        const std::string& title) {
    if (!parent) return 0;
    return fromHwnd(FindWindowExA(toHwnd(parent), nullptr, orNull(className), orNull(title)));
}

namespace {

BOOL CALLBACK collectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(fromHwnd(hwnd));
    // Returning TRUE keeps the enumeration going through every top-level window.
    return TRUE;
}

} // namespace

std::vector<WindowHandle> Win32Port::topLevelWindows() {
    std::vector<WindowHandle> windows;
    // EnumWindows calls back before it returns, so the pointer to the local vector stays valid for
    // the whole walk.
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

WindowHandle Win32Port::parentWindow(WindowHandle window) {
    // The real parent, not the owner GetParent reports for popups; top-level windows have none.
    HWND parent = GetAncestor(toHwnd(window), GA_PARENT);
    // GA_PARENT of a top-level window is the desktop window, which is reported as 0.
    return parent == GetDesktopWindow() ? 0 : fromHwnd(parent);
}

std::string Win32Port::windowClassName(WindowHandle window) {
    char name[256];
    // A name longer than the buffer comes back cut short.
    const int length = GetClassNameA(toHwnd(window), name, sizeof name);
    return length > 0 ? std::string(name, static_cast<size_t>(length)) : std::string();
}

uint32_t Win32Port::windowProcessId(WindowHandle window) {
    DWORD process = 0;
    GetWindowThreadProcessId(toHwnd(window), &process);
    return process;
}

uint32_t Win32Port::currentProcessId() {
    return GetCurrentProcessId();
}

bool Win32Port::postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (!window) return false; // no window would make it a message to this thread
    return PostMessageA(toHwnd(window), message, wParam, lParam) != 0;
}

intptr_t Win32Port::sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // Like sendMessageWithin, throws here any client exception that windowProc caught during the
    // send, once the result is in.
    const intptr_t result = SendMessageA(toHwnd(window), message, wParam, lParam);
    rethrowClientException();
    return result;
}

} // namespace orvo::win32
