#include "HookSim.h"

#include "../RippleMessages.h"
#include "../zuduvive.h"

#include <mutex>

namespace orvo::hooksim {

namespace {

std::mutex stateMutex;
bool hooked = false;
WindowHandle hookTarget = 0;

void inject(uint32_t message, int x, int y) {
    WindowHandle to = 0;
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        if (!hooked) return;
        to = hookTarget;
    }
    port().postMessage(to, message, static_cast<uintptr_t>(static_cast<intptr_t>(x)), y);
}

} // namespace

bool installed() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return hooked;
}

WindowHandle target() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return hooked ? hookTarget : 0;
}

void injectMove(int x, int y) {
    inject(hook::RippleMouseMove, x, y);
}
void injectLeft(int x, int y) {
    inject(hook::RippleLeftButton, x, y);
}
void injectRight(int x, int y) {
    inject(hook::RippleRightButton, x, y);
}

} // namespace orvo::hooksim

extern "C" {

void SetMouseEnabled(int32_t code, uintptr_t window) {
    if (code != ZUDUVIVE_CODE) return;
    std::lock_guard<std::mutex> lock(orvo::hooksim::stateMutex);
    orvo::hooksim::hooked = true;
    orvo::hooksim::hookTarget = window;
}

void SetMouseDisabled(void) {
    std::lock_guard<std::mutex> lock(orvo::hooksim::stateMutex);
    orvo::hooksim::hooked = false;
    orvo::hooksim::hookTarget = 0;
}

} // extern "C"
