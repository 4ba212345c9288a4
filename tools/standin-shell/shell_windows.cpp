/*
 * One window procedure serves all four shell classes and hands every message to the ShellLayers
 * given to registerShellClasses, through a file-wide pointer. Progman first gets its own messages:
 * layout switches, icon visibility, restacking, the timer, close and destroy. Then every window
 * paints, prints and reports its z-order moves to the layers. registerShellClasses must run before
 * any window of these classes exists, since layerProc dereferences the pointer without a check.
 */
#include "shell_windows.h"

#include "shell_messages.h"

#include <cstdint>
#include <cstdio>

namespace {

ShellLayers* layers = nullptr;

void logPrint(HWND window, UINT message, LPARAM flags) {
    char cls[64] = {};
    // A class name longer than 63 characters is cut short; the handle prints in hex.
    GetClassNameA(window, cls, sizeof cls);
    std::printf("%s %s 0x%lx flags=0x%lx\n", message == WM_PRINT ? "WM_PRINT" : "WM_PRINTCLIENT", cls,
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)),
                static_cast<unsigned long>(flags));
    std::fflush(stdout);
}

// Messages only Progman answers; true when `message` was one.
bool progmanMessage(UINT message, WPARAM wParam, LRESULT& result) {
    // Every message handled here answers 0, including a layout number above 2, which is swallowed
    // without any change.
    result = 0;
    switch (message) {
    case kSpawnWorkerMessage:
        layers->spawnWorker();
        return true;
    case kForceLayoutMessage:
        if (wParam <= 2) layers->arrange(static_cast<Layout>(wParam));
        return true;
    case kIconsHiddenMessage:
        layers->setIconsHidden(wParam != 0);
        return true;
    case kRestackMessage:
        layers->keepAtBottom();
        return true;
    case WM_CLOSE:
        DestroyWindow(layers->progman());
        return true;
    case WM_TIMER: // the z-order's check now and then
        layers->keepAtBottom();
        return true;
    case WM_DESTROY:
        layers->closing();
        // Ends the message loop in main, after closing has destroyed the WorkerW top-levels.
        PostQuitMessage(0);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK layerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (window == layers->progman() && progmanMessage(message, wParam, result)) return result;
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers all of it
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        layers->paint(window, dc, ps.rcPaint);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT:
        logPrint(window, message, lParam);
        // WM_PRINTCLIENT carries no PRF flags, so passing 0 keeps print from reading its lParam as
        // PRF_CHECKVISIBLE.
        layers->print(window, reinterpret_cast<HDC>(wParam), message == WM_PRINT ? lParam : 0);
        return 0;
    case WM_WINDOWPOSCHANGING:
        layers->placing(window, *reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_WINDOWPOSCHANGED:
        layers->placed(window, reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

bool registerShellClasses(ShellLayers& shell) {
    layers = &shell;
    for (const char* name : {"Progman", "WorkerW", "SHELLDLL_DefView", "SysListView32"}) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = layerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        if (!RegisterClassA(&wc)) return false;
    }
    return true;
}
