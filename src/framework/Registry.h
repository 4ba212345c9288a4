#pragma once

#include <string>

namespace orvo {

// A per-user registry key opened without creating it; reads and writes string values.
class RegistryKey {
public:
    // False when the key does not exist, unless `canCreate`: the first write then makes it.
    bool open(const std::string& path, bool canCreate = false);
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    bool valueExists(const std::string& name) const;
    // Empty when the value is missing.
    std::string readString(const std::string& name) const;
    bool writeString(const std::string& name, const std::string& value);

private:
    std::string path_;
    bool open_ = false;
};

} // namespace orvo
