// What Windows keeps in its shell and registry, and what stands for it here.
#include "X11Port.h"
#include "X11State.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace orvo::x11 {

bool X11Port::registryKeyExists(const std::string&) {
    return false;
}

bool X11Port::registryRead(const std::string&, const std::string&, std::string&) {
    return false;
}

bool X11Port::registryWrite(const std::string&, const std::string&, const std::string&) {
    return false;
}

void X11Port::shellOpen(WindowHandle, const std::string& target) {
    // The desktop's own opener, in the background: the shell in between ends at once and is reaped.
    const char* argv[] = {"sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", target.c_str(), nullptr};
    pid_t shell = 0;
    if (posix_spawnp(&shell, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0)
        waitpid(shell, nullptr, 0);
}

std::string X11Port::clipboardText() {
    return s_->clipboard;
}

void X11Port::setClipboardText(const std::string& text) {
    s_->clipboard = text;
}

} // namespace orvo::x11
