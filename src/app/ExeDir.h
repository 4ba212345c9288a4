#pragma once

#include <string>

namespace orvo {

// The executable's folder with a trailing "\": set when the program's main unit starts, released at its end.
const std::string& exeDir();
// The folder Option.ini lives in, by the system's conventions; set and released with exeDir().
const std::string& optionDir();
void initializeMainUnit();
void finalizeMainUnit();

// The folder part of a path, keeping the last separator ("\" or "/").
std::string folderOfPath(const std::string& path);

} // namespace orvo
