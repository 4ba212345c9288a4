// What a window's process holds: memory, kernel handles and window-system objects.
#pragma once

#include <windows.h>

// Prints "pid=N private_kb=N committed_kb=N working_set_kb=N peak_working_set_kb=N handles=N gdi=N user=N"
// for the process that owns the window; a figure the system would not give reads -1. Exit code as the probe's
// commands.
int printProcessUsage(HWND window);
