#include "probe_commands.h"

#include "RippleMessages.h"
#include "zuduvive.h"

#include <cstdio>

namespace {

using Enable = void(__cdecl*)(int32_t, uintptr_t);
using Disable = void(__cdecl*)();

// A corner nothing else uses.
constexpr int kX = 37, kY = 41;

// The hook's target lives on a thread of its own that serves its queue all along, so what it sees only
// depends on whether the hook answers while the thread that enabled it is busy.
struct Receiver {
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE clicked = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HWND window = nullptr;
    LONG clicks = 0;
};

DWORD WINAPI receive(LPVOID param) {
    auto& r = *static_cast<Receiver*>(param);
    r.window = CreateWindowExA(0, "STATIC", "duzada hook target", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               nullptr, nullptr);
    SetEvent(r.ready);
    if (!r.window) return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == orvo::hook::RippleLeftButton && msg.wParam == kX && msg.lParam == kY) {
            InterlockedIncrement(&r.clicks);
            SetEvent(r.clicked);
        }
        DispatchMessageA(&msg);
    }
    DestroyWindow(r.window);
    return 0;
}

DWORD WINAPI clickOnce(LPVOID) {
    return static_cast<DWORD>(click(kX, kY, false));
}

// Clicks from another thread; this one waits for the target to see it without serving its own queue.
bool clickSeenWithin(Receiver& r, DWORD milliseconds) {
    HANDLE clicker = CreateThread(nullptr, 0, clickOnce, nullptr, 0, nullptr);
    if (!clicker) return false;
    const bool seen = WaitForSingleObject(r.clicked, milliseconds) == WAIT_OBJECT_0;
    WaitForSingleObject(clicker, INFINITE);
    CloseHandle(clicker);
    return seen;
}

} // namespace

int hookWhileBusy(DWORD busyMs) {
    HMODULE dll = LoadLibraryA("ZUDUVIVE.DLL");
    if (!dll) {
        std::fputs("ZUDUVIVE.DLL not found\n", stderr);
        return 1;
    }
    auto enable = reinterpret_cast<Enable>(reinterpret_cast<void*>(GetProcAddress(dll, "SetMouseEnabled")));
    auto disable =
        reinterpret_cast<Disable>(reinterpret_cast<void*>(GetProcAddress(dll, "SetMouseDisabled")));
    Receiver r;
    DWORD receiverId = 0;
    HANDLE receiver = CreateThread(nullptr, 0, receive, &r, 0, &receiverId);
    if (!enable || !disable || !receiver) return 1;
    WaitForSingleObject(r.ready, INFINITE);
    if (!r.window) return 1;

    disable(); // nothing installed yet
    enable(ZUDUVIVE_CODE, reinterpret_cast<uintptr_t>(r.window));
    enable(ZUDUVIVE_CODE, reinterpret_cast<uintptr_t>(r.window));
    const bool seenWhileBusy = clickSeenWithin(r, busyMs);
    disable();
    disable();
    const bool seenAfterDisabling = clickSeenWithin(r, 500);
    PostThreadMessageA(receiverId, WM_QUIT, 0, 0);
    WaitForSingleObject(receiver, INFINITE);
    FreeLibrary(dll);
    std::printf("click seen while busy: %d, after disabling: %d, clicks posted: %ld\n", seenWhileBusy ? 1 : 0,
                seenAfterDisabling ? 1 : 0, r.clicks);
    return seenWhileBusy && !seenAfterDisabling && r.clicks == 1 ? 0 : 1;
}
