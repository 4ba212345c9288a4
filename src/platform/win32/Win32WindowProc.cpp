#include "Win32Api.h"
#include "Win32Port.h"

#include "../Messages.h"

#include <exception>

namespace orvo::win32 {

namespace {

struct WindowState {
    WindowClient* client = nullptr;
    bool attached = false;
    bool trackingLeave = false;
};

thread_local std::exception_ptr clientException;

LRESULT callClient(WindowState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return s.client->handleMessage(message, wParam, lParam);
    } catch (...) {
        if (!clientException) clientException = std::current_exception();
        return 0;
    }
}

// Messages the program answers alone. Every other message goes to the client as a notification and
// then to the default handling, whose answer is the one returned: the client sees everything, and the
// window still moves, activates, minimizes and closes from the system menu like any other.
bool clientOwned(UINT message) {
    if (message >= WM_USER) return true;
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) return true;
    switch (message) {
    case WM_MOUSELEAVE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_TIMER:
    case WM_CLOSE: // the default would destroy the window behind the framework's back
    case WM_DESTROY:
    case WM_QUERYENDSESSION:
    case WM_SETTINGCHANGE:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = static_cast<WindowState*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        state->attached = true;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        delete state;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    if (!state || !state->client) return DefWindowProcA(hwnd, message, wParam, lParam);

    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        callClient(*state, msg::Paint, 0, 0); // the client repaints its back buffer and presents it
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the back buffer covers every pixel; erasing first would flicker
    case WM_NCHITTEST:
    case WM_SETCURSOR:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_DPICHANGED: {
        // The client moves and sizes the window itself; it reads the suggestion as a portable Rect.
        Rect suggested;
        if (lParam) suggested = fromRect(*reinterpret_cast<const RECT*>(lParam));
        callClient(*state, msg::DpiChanged, wParam, lParam ? reinterpret_cast<LPARAM>(&suggested) : 0);
        return 0;
    }
    case WM_POWERBROADCAST: {
        // The record lives in the system's memory: the client gets the one value it can use.
        LPARAM display = 0;
        if (wParam == msg::PbtPowerSettingChange && consoleDisplayState(lParam, display))
            callClient(*state, msg::PowerBroadcast, wParam, display);
        return TRUE;
    }
    case WM_SYSCOMMAND:
        // Nonzero from the client refuses the command (the screen saver, monitor power off).
        if (callClient(*state, message, wParam, lParam) != 0) return 0;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_MOUSEMOVE:
        if (!state->trackingLeave) {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
            state->trackingLeave = TrackMouseEvent(&track) != 0;
        }
        break;
    case WM_MOUSELEAVE:
        state->trackingLeave = false;
        break;
    default:
        break;
    }
    const LRESULT result = callClient(*state, message, wParam, lParam);
    return clientOwned(message) ? result : DefWindowProcA(hwnd, message, wParam, lParam);
}

HINSTANCE programInstance() {
    return GetModuleHandleA(nullptr);
}

} // namespace

void rethrowClientException() {
    if (!clientException) return;
    std::exception_ptr e = clientException;
    clientException = nullptr;
    std::rethrow_exception(e);
}

void Win32Port::registerClass(const std::string& className) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (classes_.count(className)) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = windowProc;
    wc.hInstance = programInstance();
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hIcon = LoadIconA(wc.hInstance, "MAINICON");
    if (!wc.hIcon) wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    wc.lpszClassName = className.c_str();
    if (RegisterClassExA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) classes_.insert(className);
}

WindowHandle Win32Port::createWindow(const WindowOptions& options, WindowClient* client) {
    const std::string className = options.className.empty() ? "TOrvoWindow" : options.className;
    registerClass(className);
    auto* state = new WindowState;
    state->client = client;
    const DWORD exStyle = options.toolWindow ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW;
    // The system menu and minimize box give the taskbar button its minimize and close; no caption shows.
    const DWORD style = options.toolWindow ? WS_POPUP : WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    const Rect& b = options.bounds;
    HWND hwnd = CreateWindowExA(exStyle, className.c_str(), options.title.c_str(), style, b.left, b.top,
                                b.width(), b.height(), nullptr, nullptr, programInstance(), state);
    if (!hwnd && !state->attached) delete state; // once attached, the window's teardown frees it
    return fromHwnd(hwnd);
}

void Win32Port::destroyWindow(WindowHandle window) {
    if (IsWindow(toHwnd(window))) DestroyWindow(toHwnd(window));
}

WindowHandle Win32Port::clipboardOwner() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!clipboardOwner_) {
        // The clipboard needs an owner window to take text; a message-only one stays out of sight.
        const char* className = "TOrvoClipboard";
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = programInstance();
        wc.lpszClassName = className;
        RegisterClassExA(&wc);
        clipboardOwner_ = fromHwnd(CreateWindowExA(0, className, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                   programInstance(), nullptr));
    }
    return clipboardOwner_;
}

} // namespace orvo::win32
