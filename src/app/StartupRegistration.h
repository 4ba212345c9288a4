#pragma once

#include <string>

namespace orvo {

constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The command the system runs at logon: the quoted executable path and " -start".
std::string startupCommand(const std::string& exePath);

// Makes the per-user logon entry "Orvo Duzada" run this copy of the program, writing only when the stored
// text differs. Registry failures are swallowed: closing the window must go on.
void ensureStartupRegistration(const std::string& exePath);

} // namespace orvo
