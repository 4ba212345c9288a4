#include "SystemConventions.h"

#include "StartupRegistration.h"

namespace orvo {

namespace {

std::string besideProgram(const std::string& exeDir) {
    return exeDir;
}

// Only a checked box writes: an entry someone else left stays as it is.
void registerWhenWanted(const std::string& exePath, bool wanted) {
    if (wanted) ensureStartupRegistration(exePath);
}

SystemConventions current = windowsConventions();

} // namespace

SystemConventions windowsConventions() {
    return {besideProgram, registerWhenWanted, nullptr};
}

const SystemConventions& systemConventions() {
    return current;
}

void setSystemConventions(const SystemConventions& conventions) {
    current = conventions;
}

} // namespace orvo
