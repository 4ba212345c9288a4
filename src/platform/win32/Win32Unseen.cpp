// What tells the program that nobody can see the desktop: windows over it, a full-screen program, a locked
// session, a dark display. The calls are looked up at run time: older systems have some of them only.
#include "Win32Api.h"
#include "Win32Port.h"

namespace orvo::win32 {

namespace {

// The console display's power setting, spelled out: older headers lack it.
const GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};

// Returns null when the library or the function is missing, and each caller reads null as "no" or
// "not watched".
template <typename Call> Call lookUp(const char* library, const char* name) {
    HMODULE module = LoadLibraryA(library);
    return module ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

} // namespace

bool windowCloaked(HWND window) {
    using GetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
    // The lookup runs once, on the first call. Without the desktop window manager, every window
    // counts as not cloaked.
    static const GetWindowAttribute call = lookUp<GetWindowAttribute>("dwmapi.dll", "DwmGetWindowAttribute");
    constexpr DWORD kCloaked = 14;
    DWORD value = 0;
    // Only a call that succeeds and reports a nonzero value counts as cloaked.
    return call && call(window, kCloaked, &value, sizeof value) == S_OK && value != 0;
}

bool Win32Port::isWindowMinimized(WindowHandle window) {
    return IsIconic(toHwnd(window)) != 0;
}

bool Win32Port::isWindowCloaked(WindowHandle window) {
    return windowCloaked(toHwnd(window));
}

bool Win32Port::fullScreenProgramInFront() {
    using QueryState = HRESULT(WINAPI*)(int*);
    static const QueryState query = lookUp<QueryState>("shell32.dll", "SHQueryUserNotificationState");
    constexpr int kBusy = 2, kDirect3DFullScreen = 3, kPresentation = 4;
    int state = 0;
    // When the query is missing or fails, nothing counts as a full-screen program in front.
    if (!query || query(&state) != S_OK) return false;
    return state == kBusy || state == kDirect3DFullScreen || state == kPresentation;
}

bool Win32Port::watchSessionAndDisplay(WindowHandle window) {
    using RegisterSession = BOOL(WINAPI*)(HWND, DWORD);
    using RegisterPower = HANDLE(WINAPI*)(HANDLE, const GUID*, DWORD);
    static const RegisterSession session =
        lookUp<RegisterSession>("wtsapi32.dll", "WTSRegisterSessionNotification");
    static const RegisterPower power =
        lookUp<RegisterPower>("user32.dll", "RegisterPowerSettingNotification");
    constexpr DWORD kThisSession = 0, kWindowHandle = 0;
    HWND hwnd = toHwnd(window);
    const bool sessionWatched = session && session(hwnd, kThisSession);
    const bool displayWatched = power && power(hwnd, &kConsoleDisplayState, kWindowHandle);
    // Returns true when either registration succeeded, so the window gets session changes, display
    // power changes, or both.
    return sessionWatched || displayWatched;
}

// Reads the display state from the record a power-setting broadcast points to. It returns false,
// and leaves state untouched, for a null record, for another setting, or for data shorter than a
// DWORD.
bool consoleDisplayState(LPARAM setting, LPARAM& state) {
    // Mirrors the layout of the system's power-setting record, in which dataLength bytes of data
    // follow the header.
    struct Setting {
        GUID powerSetting;
        DWORD dataLength;
        UCHAR data[1];
    };
    const auto* s = reinterpret_cast<const Setting*>(setting);
    if (!s || s->dataLength < sizeof(DWORD) || !IsEqualGUID(s->powerSetting, kConsoleDisplayState))
        return false;
    DWORD value = 0;
    CopyMemory(&value, s->data, sizeof value);
    state = static_cast<LPARAM>(value);
    return true;
}

} // namespace orvo::win32
