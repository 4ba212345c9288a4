#pragma once

#include <string>

namespace orvo {

// Pure rules of the Linux conventions, apart from the files they touch.

// Option.ini's folder: the program's own when it takes files, else `$XDG_CONFIG_HOME/orvo-duzada/`, else
// `$HOME/.config/orvo-duzada/` (a relative or empty variable counts as unset), else the program's again.
std::string chooseOptionFolder(const std::string& exeDir, bool exeDirWritable, const char* configHome,
                               const char* home);

// The folder autostart entries live in, with a trailing "/"; empty when neither variable gives one.
std::string autostartFolder(const char* configHome, const char* home);

// The text of the XDG autostart entry that starts `exePath` hidden ("-start") at logon.
std::string autostartEntryText(const std::string& exePath);

// The Exec line's value for `exePath`: quoted and escaped as desktop entries require.
std::string autostartExec(const std::string& exePath);

} // namespace orvo
