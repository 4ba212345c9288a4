#include "LinuxPlaces.h"
#include "SystemConventions.h"

#include "platform/Port.h"
#include "platform/WholeFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvo {

namespace {

constexpr const char* kAutostartName = "orvo-duzada.desktop";

// Asked of the folder itself: a file made there and removed again.
bool takesFiles(const std::string& folder) {
    const std::string probe = folder + ".orvo-duzada-probe";
    port().deleteFile(probe);
    if (!port().createNewFile(probe, {})) return false;
    port().deleteFile(probe);
    return true;
}

std::string optionFolder(const std::string& exeDir) {
    const std::string folder =
        chooseOptionFolder(exeDir, takesFiles(exeDir), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    std::error_code ignored; // a folder that cannot be made refuses the save, which says so
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string fileText(const std::string& path) {
    std::vector<uint8_t> bytes;
    return port().readFile(path, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string();
}

// Writes the entry when the box is checked, and removes it when it is not, but only an entry that
// starts this very program: one made for another copy stays.
void logonStart(const std::string& exePath, bool wanted) {
    const std::string folder = autostartFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (folder.empty()) return;
    const std::string path = folder + kAutostartName;
    const std::string wantedText = autostartEntryText(exePath);
    const std::string present = fileText(path);
    if (wanted && present != wantedText) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        writeWholeFile(path, std::vector<uint8_t>(wantedText.begin(), wantedText.end()));
    } else if (!wanted && present.find("\nExec=" + autostartExec(exePath) + "\n") != std::string::npos) {
        port().deleteFile(path);
    }
}

} // namespace

SystemConventions linuxConventions() {
    return {optionFolder, logonStart, "Run at logon"};
}

} // namespace orvo
