#pragma once

#include <string>

namespace orvo {

// Where the program keeps its settings and how it starts at logon: the ways of Windows, unless the entry
// point chooses another system's before anything else runs.
struct SystemConventions {
    // The folder, with a trailing separator, that holds Option.ini, given the program's own folder.
    std::string (*optionFolder)(const std::string& exeDir);
    // Run on closing: the logon start as the "Run at ... Startup" box asks (`wanted`).
    void (*logonStart)(const std::string& exePath, bool wanted);
    // The box's caption; null keeps the form's.
    const char* logonCaption;
};

const SystemConventions& systemConventions();
void setSystemConventions(const SystemConventions& conventions);

// Option.ini beside the program; the per-user Run value in the registry.
SystemConventions windowsConventions();
// Option.ini beside the program when its folder takes files, else in the user's configuration folder;
// an XDG autostart entry.
SystemConventions linuxConventions();

} // namespace orvo
