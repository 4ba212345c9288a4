/*
 * Registers a class whose background brush is one fixed colour, creates an uncaptioned popup at
 * the given screen rectangle without activating it, and serves its queue until the window is
 * destroyed and the procedure posts the quit that ends the loop.
 */
#include "probe_commands.h"

namespace {

constexpr COLORREF kPlainColour = RGB(208, 212, 220);

LRESULT CALLBACK plainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int plainWindow(const char* title, int x, int y, int w, int h) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = plainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    // DefWindowProcA erases the client area with this brush, so the window needs no paint handler
    // of its own.
    wc.hbrBackground = CreateSolidBrush(kPlainColour);
    wc.lpszClassName = "DuzadaPlainWindow";
    // A second registration of the same class name in one process fails, so this command sets up
    // one window per process.
    if (!RegisterClassA(&wc)) return 1;
    // No caption: nothing in it changes with the focus, so its pixels stay as they are.
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, wc.lpszClassName, title, WS_POPUP | WS_BORDER, x, y, w, h,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    if (!window) return 1;
    // SW_SHOWNOACTIVATE leaves the focus where it was.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
