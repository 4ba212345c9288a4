/*
 * Reads, writes and tests string values under the current user's registry root. Key paths are
 * taken relative to that root. Each call opens its key alone and closes it before returning, so no
 * handle outlives a call.
 */
#include "Win32Api.h"
#include "Win32Port.h"

namespace orvo::win32 {

namespace {

// Paths are relative to the per-user root; a leading separator is tolerated.
std::string subKey(const std::string& key) {
    // For example, \A\B is opened as A\B, and a key of separators only becomes an empty path.
    const size_t start = key.find_first_not_of('\\');
    return start == std::string::npos ? std::string() : key.substr(start);
}

} // namespace

bool Win32Port::registryKeyExists(const std::string& key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool Win32Port::registryRead(const std::string& key, const std::string& name, std::string& value) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, size = 0;
    // The first query asks only for type and size. Any type other than a string fails, and value
    // is left unchanged.
    bool ok = RegQueryValueExA(handle, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
              (type == REG_SZ || type == REG_EXPAND_SZ);
    if (ok) {
        std::string text(size, '\0');
        // A value grown since the first query fails with more data here. A smaller one is cut to
        // the returned size just below.
        ok = RegQueryValueExA(handle, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                              &size) == ERROR_SUCCESS;
        if (ok) {
            text.resize(size);
            // Stored strings usually carry their terminator, but need not.
            while (!text.empty() && text.back() == '\0') text.pop_back();
            value = text;
        }
    }
    RegCloseKey(handle);
    return ok;
}

bool Win32Port::registryWrite(const std::string& key, const std::string& name, const std::string& value) {
    const std::string path = subKey(key);
    HKEY handle = nullptr;
    // Opens the key if it exists, or else creates it together with any missing parent keys.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS &&
        RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const bool ok =
        RegSetValueExA(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return ok;
}

} // namespace orvo::win32
