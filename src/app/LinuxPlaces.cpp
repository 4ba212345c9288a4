#include "LinuxPlaces.h"

namespace orvo {

namespace {

// An absolute path from the environment, with a trailing "/"; empty when unset or relative.
std::string absoluteFolder(const char* value) {
    if (!value || value[0] != '/') return {};
    std::string folder = value;
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string configFolder(const char* configHome, const char* home) {
    std::string folder = absoluteFolder(configHome);
    if (folder.empty() && !absoluteFolder(home).empty()) folder = absoluteFolder(home) + ".config/";
    return folder;
}

} // namespace

std::string chooseOptionFolder(const std::string& exeDir, bool exeDirWritable, const char* configHome,
                               const char* home) {
    if (exeDirWritable) return exeDir;
    const std::string config = configFolder(configHome, home);
    return config.empty() ? exeDir : config + "orvo-duzada/";
}

std::string autostartFolder(const char* configHome, const char* home) {
    const std::string config = configFolder(configHome, home);
    return config.empty() ? std::string() : config + "autostart/";
}

std::string autostartExec(const std::string& exePath) {
    // Inside double quotes the Exec rules escape ", `, $ and \ with a backslash; '%' starts a field code
    // and is doubled. The value is then a string, whose own escapes double each backslash once more.
    std::string quoted = "\"";
    for (char c : exePath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += "\" -start";
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\t')
            value += "\\t";
        else if (c == '\r')
            value += "\\r";
        else
            value += c;
    }
    return value;
}

std::string autostartEntryText(const std::string& exePath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvo Duzada\n"
           "Comment=The desktop as a water surface\n"
           "Exec=" +
           autostartExec(exePath) +
           "\n"
           "Icon=orvo-duzada\n"
           "Terminal=false\n";
}

} // namespace orvo
