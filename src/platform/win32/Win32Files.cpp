#include "Win32Api.h"
#include "Win32Port.h"

namespace orvo::win32 {

namespace {

constexpr DWORD kMaxReadBytes = 64u << 20;

// A folder from a call that fills a buffer and answers the length it needed.
template <typename Call> std::string folder(Call call) {
    char buffer[MAX_PATH + 1] = {};
    const UINT length = call(buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    std::string path(buffer, length);
    if (path.back() != '\\') path += '\\';
    return path;
}

} // namespace

std::string Win32Port::readProfileString(const std::string& file, const std::string& section,
                                         const std::string& key, const std::string& fallback) {
    // The answer fills the buffer exactly (size - 1) when it may have been cut: try again, larger.
    for (DWORD size = 256;; size *= 2) {
        std::string buffer(size, '\0');
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(),
                                                      buffer.data(), size, file.c_str());
        if (length < size - 1 || size >= (1u << 20)) {
            buffer.resize(length);
            return buffer;
        }
    }
}

std::string Win32Port::tempFolder() {
    return folder([](char* b, UINT n) { return static_cast<UINT>(GetTempPathA(n, b)); });
}

std::string Win32Port::windowsFolder() {
    return folder([](char* b, UINT n) { return GetWindowsDirectoryA(b, n); });
}

std::string Win32Port::systemFolder() {
    return folder([](char* b, UINT n) { return GetSystemDirectoryA(b, n); });
}

bool Win32Port::fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Port::readFile(const std::string& path, std::vector<uint8_t>& data) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    const DWORD size = GetFileSize(file, &high);
    bool ok = size != INVALID_FILE_SIZE && high == 0 && size <= kMaxReadBytes;
    if (ok) {
        std::vector<uint8_t> bytes(size);
        DWORD read = 0;
        ok = (size == 0 || ReadFile(file, bytes.data(), size, &read, nullptr)) && read == size;
        if (ok) data = std::move(bytes);
    }
    CloseHandle(file);
    return ok;
}

bool Win32Port::createNewFile(const std::string& path, const std::vector<uint8_t>& data) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // On the disk before it is called written: a replace that follows must never bring an empty file.
    const bool ok =
        (data.empty() || (WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
                          written == data.size())) &&
        FlushFileBuffers(file);
    CloseHandle(file);
    if (!ok) DeleteFileA(path.c_str()); // a half-written file would pass for a complete one
    return ok;
}

bool Win32Port::deleteFile(const std::string& path) {
    return DeleteFileA(path.c_str()) != 0;
}

bool Win32Port::replaceFile(const std::string& from, const std::string& to) {
    // A rename may pass over a read-only file where a write would not: refuse it the same way.
    const DWORD attributes = GetFileAttributesA(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace orvo::win32
