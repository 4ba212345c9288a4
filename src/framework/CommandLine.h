#pragma once

#include <string>
#include <vector>

namespace orvo {

// Splits a raw command line the way the framework's argument access does: blanks and control characters
// separate, a double-quoted run keeps its blanks, the quotes themselves are removed. The first entry is
// the program path.
std::vector<std::string> splitCommandLine(const std::string& raw);

// Arguments after the program path.
std::vector<std::string> programArguments(const std::string& raw);

} // namespace orvo
