#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "../RippleMessages.h"
#include "../zuduvive.h"

namespace {

// The system calls a low-level hook on the thread that installed it and drops a hook that keeps it
// waiting too long; the program's main thread captures, blits and runs modal dialogs, so the hook has a
// thread of its own that does nothing but answer it.

// Owned by the hook thread: the hook procedure runs there and nowhere else.
HHOOK hook = nullptr;
HWND target = nullptr;

// Owned by whoever calls SetMouseEnabled/SetMouseDisabled, under the lock.
SRWLOCK controlLock = SRWLOCK_INIT;
HANDLE hookThread = nullptr;
DWORD hookThreadId = 0;

struct HookStart {
    HWND target = nullptr;
    HANDLE ready = nullptr;
    bool installed = false;
};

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

DWORD serveHook(HookStart& start) {
    target = start.target;
    MSG msg;
    // The queue exists before anyone is told the thread is up, so the quit posted later cannot be lost.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    hook = SetWindowsHookExA(WH_MOUSE_LL, mouseProc, thisModule(), 0);
    start.installed = hook != nullptr;
    SetEvent(start.ready); // `start` belongs to the caller again from here
    if (!hook) return 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    UnhookWindowsHookEx(hook);
    hook = nullptr;
    target = nullptr;
    return 0;
}

DWORD WINAPI hookThreadMain(LPVOID start) {
    // The thread holds the library, so unloading it without SetMouseDisabled cannot pull the code away
    // under the loop.
    HMODULE pinned = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&thisModule),
                       &pinned);
    const DWORD code = serveHook(*static_cast<HookStart*>(start));
    if (pinned) FreeLibraryAndExitThread(pinned, code);
    return code;
}

void stopHookThread() {
    if (!hookThread) return;
    PostThreadMessageA(hookThreadId, WM_QUIT, 0, 0);
    WaitForSingleObject(hookThread, INFINITE);
    CloseHandle(hookThread);
    hookThread = nullptr;
    hookThreadId = 0;
}

void startHookThread(HWND window) {
    HookStart start;
    start.target = window;
    start.ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!start.ready) return;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, hookThreadMain, &start, 0, &id);
    if (thread) {
        // Answering the system quickly is all it does; the rest of the machine may be busy.
        SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
        const HANDLE either[] = {start.ready, thread};
        WaitForMultipleObjects(2, either, FALSE, INFINITE);
        if (start.installed) {
            hookThread = thread;
            hookThreadId = id;
        } else {
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
        }
    }
    CloseHandle(start.ready);
}

} // namespace

extern "C" {

ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseEnabled(int32_t code, uintptr_t window) {
    if (code != ZUDUVIVE_CODE) return;
    AcquireSRWLockExclusive(&controlLock);
    stopHookThread();
    startHookThread(reinterpret_cast<HWND>(window));
    ReleaseSRWLockExclusive(&controlLock);
}

ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseDisabled(void) {
    AcquireSRWLockExclusive(&controlLock);
    stopHookThread();
    ReleaseSRWLockExclusive(&controlLock);
}

} // extern "C"
