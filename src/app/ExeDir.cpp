/*
 * Holds the executable's folder and the option folder as process-wide strings. Both are set by the
 * first initializeMainUnit and cleared when finalizeMainUnit has matched every start; extra
 * finishes are ignored.
 */
#include "ExeDir.h"

#include "SystemConventions.h"
#include "platform/Port.h"

namespace orvo {

namespace {
std::string exeDirValue;
std::string optionDirValue;
int unitInitCount = 0;
} // namespace

std::string folderOfPath(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    // "/home/u/bin/app" gives "/home/u/bin/"; a path with no separator gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const std::string& exeDir() {
    return exeDirValue;
}

const std::string& optionDir() {
    return optionDirValue;
}

void initializeMainUnit() {
    // Nested starts only raise the count. port() and systemConventions() must already be set, and
    // the option folder is derived from the executable's folder.
    if (unitInitCount++ != 0) return;
    exeDirValue = folderOfPath(port().executablePath());
    optionDirValue = systemConventions().optionFolder(exeDirValue);
}

void finalizeMainUnit() {
    if (unitInitCount == 0 || --unitInitCount != 0) return;
    exeDirValue.clear();
    optionDirValue.clear();
}

} // namespace orvo
