/*
 * Process-wide services of the Win32 port. It gives the executable path and command line, a
 * system-wide single-holder lock, thread priority and sleep. It also gives a 64-bit millisecond
 * clock and frees held icons and locks on destruction.
 */
#include "Win32Api.h"
#include "Win32Port.h"

namespace orvo::win32 {

Win32Port::~Win32Port() {
    for (auto& [key, icon] : trayIcons_) DestroyIcon(static_cast<HICON>(icon));
    for (void* lock : locks_) CloseHandle(lock);
}

std::string Win32Port::executablePath() {
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::string path(size, '\0');
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), size);
        if (length == 0) return {};
        // A length equal to size means the path was cut. The doubling stops at 32768 and returns
        // what fits.
        if (length < size || size >= 32768) {
            path.resize(length);
            return path;
        }
    }
}

std::string Win32Port::commandLine() {
    return GetCommandLineA();
}

bool Win32Port::acquireNamedLock(const std::string& name) {
    HANDLE mutex = CreateMutexA(nullptr, TRUE, name.c_str());
    if (!mutex) return false;
    // Someone else created the mutex, so this caller does not own it; the extra handle is closed
    // at once.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    locks_.push_back(mutex);
    return true;
}

void Win32Port::setCurrentThreadIdle() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
}

void Win32Port::sleep(unsigned milliseconds) {
    Sleep(milliseconds);
}

uint64_t Win32Port::tickCount() {
    // The 64-bit clock where the system has it; otherwise the 32-bit one, carried past its wrap.
    using TickCount64 = ULONGLONG(WINAPI*)();
    // Looked up once; a function-local static is initialised once even with several threads.
    static const auto tick64 = reinterpret_cast<TickCount64>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount64")));
    if (tick64) return tick64();
    // Keeps last and high consistent when several threads ask at once.
    static std::mutex wrapMutex;
    static uint32_t last = 0;
    static uint64_t high = 0;
    std::lock_guard<std::mutex> lock(wrapMutex);
    const uint32_t now = GetTickCount();
    // A reading below the last one means the count wrapped. For example, last 0xFFFFFF00 and now
    // 0x100 add 2^32 to high.
    if (now < last) high += 1ull << 32;
    last = now;
    return high | now;
}

} // namespace orvo::win32
