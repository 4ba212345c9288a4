#include "probe_commands.h"

#include "RippleMessages.h"
#include "zuduvive.h"

#include <cstdio>

namespace {

using Enable = void(__cdecl*)(int32_t, uintptr_t);
using Disable = void(__cdecl*)();

// A corner nothing else uses.
constexpr int kX = 37, kY = 41;

DWORD WINAPI clickOnce(LPVOID) {
    return static_cast<DWORD>(click(kX, kY, false));
}

// Clicks from another thread while this one stays away from its queue for `busyMs`, then counts the left
// button posts for the click point.
int clicksPosted(HWND target, DWORD busyMs) {
    HANDLE clicker = CreateThread(nullptr, 0, clickOnce, nullptr, 0, nullptr);
    if (!clicker) return -1;
    Sleep(busyMs);
    WaitForSingleObject(clicker, INFINITE);
    CloseHandle(clicker);
    int seen = 0;
    MSG msg;
    while (PeekMessageA(&msg, target, 0, 0, PM_REMOVE))
        if (msg.message == orvo::hook::RippleLeftButton && msg.wParam == kX && msg.lParam == kY) ++seen;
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
    HWND target = CreateWindowExA(0, "STATIC", "duzada hook target", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  nullptr, nullptr);
    if (!enable || !disable || !target) return 1;

    disable(); // nothing installed yet
    enable(ZUDUVIVE_CODE, reinterpret_cast<uintptr_t>(target));
    enable(ZUDUVIVE_CODE, reinterpret_cast<uintptr_t>(target));
    const int whileBusy = clicksPosted(target, busyMs);
    disable();
    disable();
    const int afterDisabling = clicksPosted(target, 500);
    std::printf("clicks posted while busy: %d, after disabling: %d\n", whileBusy, afterDisabling);
    DestroyWindow(target);
    FreeLibrary(dll);
    return whileBusy == 1 && afterDisabling == 0 ? 0 : 1;
}
