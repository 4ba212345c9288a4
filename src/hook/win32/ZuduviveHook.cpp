#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "../RippleMessages.h"
#include "../zuduvive.h"

namespace {

// A low-level hook runs on the installing thread, out of that thread's message loop: no sharing
// between processes, and only that thread touches these.
HHOOK hook = nullptr;
HWND target = nullptr;

HMODULE thisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&thisModule), &module);
    return module;
}

// Every mouse event in the session passes through here: post and pass on, nothing that could wait.
LRESULT CALLBACK mouseProc(int code, WPARAM event, LPARAM data) {
    if (code == HC_ACTION && target) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        UINT message = 0;
        if (event == WM_LBUTTONDOWN)
            message = orvo::hook::RippleLeftButton;
        else if (event == WM_RBUTTONDOWN)
            message = orvo::hook::RippleRightButton;
        else if (event == WM_MOUSEMOVE)
            message = orvo::hook::RippleMouseMove;
        if (message)
            PostMessageA(target, message, static_cast<WPARAM>(info->pt.x), static_cast<LPARAM>(info->pt.y));
    }
    return CallNextHookEx(hook, code, event, data);
}

} // namespace

extern "C" {

ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseEnabled(int32_t code, uintptr_t window) {
    if (code != ZUDUVIVE_CODE) return;
    SetMouseDisabled();
    target = reinterpret_cast<HWND>(window);
    hook = SetWindowsHookExA(WH_MOUSE_LL, mouseProc, thisModule(), 0);
    if (!hook) target = nullptr;
}

ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseDisabled(void) {
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
    target = nullptr;
}

} // extern "C"
