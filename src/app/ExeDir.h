#pragma once

#include <string>

namespace orvo {

// The executable's folder with a trailing "\": set when the program's main unit starts, released at its end.
const std::string& exeDir();
void initializeMainUnit();
void finalizeMainUnit();

// The folder part of a path, keeping the last separator.
std::string folderOfPath(const std::string& path);

} // namespace orvo
