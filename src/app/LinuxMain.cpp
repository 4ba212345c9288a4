#include "Startup.h"
#include "SystemConventions.h"
#include "platform/x11/X11Port.h"

#include <cstdio>
#include <string>

void orvoRegisterEmbeddedResources();

// The native Linux program: the X display or, without one, a single line saying so.
int main() {
    static orvo::x11::X11Port port;
    std::string missing;
    if (!port.open(missing)) {
        std::fprintf(stderr, "orvo-duzada needs %s\n", missing.c_str());
        return 1;
    }
    orvo::setPort(&port);
    orvo::setSystemConventions(orvo::linuxConventions());
    orvoRegisterEmbeddedResources();
    return orvo::runProgram();
}
