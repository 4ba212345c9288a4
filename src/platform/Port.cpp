#include "Port.h"

#include <cstdio>
#include <cstdlib>

namespace orvo {

namespace {
Port* currentPort = nullptr;
}

Port& port() {
    if (!currentPort) {
        std::fputs("no platform adapter installed\n", stderr);
        std::abort();
    }
    return *currentPort;
}

void setPort(Port* p) {
    currentPort = p;
}

} // namespace orvo
