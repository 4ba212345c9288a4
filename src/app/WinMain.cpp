#include "Startup.h"
#include "platform/win32/Win32Port.h"

#include <cstdint>

void orvoRegisterEmbeddedResources();

// The system's entry for a GUI program; its arguments are read through the port instead.
extern "C" int __stdcall WinMain(void*, void*, char*, int) {
    static orvo::win32::Win32Port port;
    orvo::setPort(&port);
    orvoRegisterEmbeddedResources();
    return orvo::runProgram();
}
