/*
 * Wraps a registry path held by the platform port. open only records the path and whether later
 * calls may reach the port; each read and write then goes to the port.
 */
#include "Registry.h"

#include "platform/Port.h"

namespace orvo {

namespace {
// Strips every leading backslash, so \\Software\\App becomes Software\\App.
std::string normalise(std::string path) {
    while (!path.empty() && path.front() == '\\') path.erase(path.begin());
    return path;
}
} // namespace

bool RegistryKey::open(const std::string& path, bool canCreate) {
    path_ = normalise(path);
    // With canCreate the key counts as open without asking the port.
    open_ = canCreate || port().registryKeyExists(path_);
    return open_;
}

bool RegistryKey::valueExists(const std::string& name) const {
    std::string v;
    return open_ && port().registryRead(path_, name, v);
}

std::string RegistryKey::readString(const std::string& name) const {
    std::string v;
    // A missing value leaves v empty; valueExists tells that apart from a stored empty string.
    if (open_) port().registryRead(path_, name, v);
    return v;
}

bool RegistryKey::writeString(const std::string& name, const std::string& value) {
    return open_ && port().registryWrite(path_, name, value);
}

} // namespace orvo
