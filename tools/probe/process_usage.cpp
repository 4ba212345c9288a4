/*
 * Finds the process that owns a window, opens it for query and read, and prints one line about it:
 * memory figures in kilobytes, its kernel handle count, and its GDI and USER object counts. Each
 * figure whose query fails keeps its -1. Returns 1 only when the process cannot be opened.
 */
#include "process_usage.h"

#include <psapi.h>

#include <cstdio>

int printProcessUsage(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return 1;
    long long privateKb = -1, committedKb = -1, workingKb = -1, peakKb = -1, handles = -1;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    // The EX structure is passed as its base type with its own size, which is what makes
    // PrivateUsage get filled.
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
        privateKb = static_cast<long long>(memory.PrivateUsage / 1024);
        committedKb = static_cast<long long>(memory.PagefileUsage / 1024);
        workingKb = static_cast<long long>(memory.WorkingSetSize / 1024);
        peakKb = static_cast<long long>(memory.PeakWorkingSetSize / 1024);
    }
    DWORD handleCount = 0;
    // handles stays -1 when the count cannot be read.
    if (GetProcessHandleCount(process, &handleCount)) handles = handleCount;
    // Zero is also what a system without the count answers; the caller tells the two apart.
    const DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS),
                user = GetGuiResources(process, GR_USEROBJECTS);
    CloseHandle(process);
    std::printf("pid=%lu private_kb=%lld committed_kb=%lld working_set_kb=%lld peak_working_set_kb=%lld "
                "handles=%lld gdi=%lu user=%lu\n",
                static_cast<unsigned long>(pid), privateKb, committedKb, workingKb, peakKb, handles,
                static_cast<unsigned long>(gdi), static_cast<unsigned long>(user));
    return 0;
}
