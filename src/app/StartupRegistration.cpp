#include "StartupRegistration.h"

#include "Startup.h"
#include "framework/Registry.h"

namespace orvo {

std::string startupCommand(const std::string& exePath) {
    return "\"" + exePath + "\" -start";
}

void ensureStartupRegistration(const std::string& exePath) {
    try {
        RegistryKey key;
        // A profile without the logon key yet gets one: the user asked to start at logon.
        key.open(kRunKey, true);
        const std::string wanted = startupCommand(exePath);
        if (!key.valueExists(kProgramTitle) || key.readString(kProgramTitle) != wanted)
            key.writeString(kProgramTitle, wanted);
        key.close();
    } catch (...) {
    }
}

} // namespace orvo
