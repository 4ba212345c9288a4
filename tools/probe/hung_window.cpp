/*
 * Shows two windows and then stops serving the first one's queue. The calling thread creates and
 * paints its window and drains what is waiting. It then starts a thread that creates a second
 * window and serves it, prints the first window's handle in hex and sleeps, so only the second
 * window answers during the sleep.
 */
#include "probe_commands.h"

#include <cstdio>
#include <string>

namespace {

HWND showWindow(const char* title, int x) {
    HWND h = CreateWindowExA(0, "STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 10, 200, 150, nullptr,
                             nullptr, nullptr, nullptr);
    if (h) UpdateWindow(h);
    return h;
}

// Handles what is waiting, so the window is up and painted before the thread stops.
void serveWaiting() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

DWORD WINAPI answering(LPVOID title) {
    const std::string name = std::string(static_cast<const char*>(title)) + " answering";
    if (!showWindow(name.c_str(), 800)) return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}

} // namespace

int hungWindow(const char* title, DWORD seconds) {
    HWND hung = showWindow(title, 10);
    if (!hung) return 1;
    serveWaiting();
    // The second thread reads the caller's title string, so that string must still be there when
    // the thread starts.
    HANDLE other = CreateThread(nullptr, 0, answering, const_cast<char*>(title), 0, nullptr);
    if (!other) return 1;
    // Flushed at once, so a reader on a pipe gets the handle before the sleep begins.
    std::printf("0x%lx\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hung)));
    std::fflush(stdout);
    Sleep(seconds * 1000);
    return 0;
}
