#include "X11Port.h"
#include "X11State.h"
#include "platform/ProfileText.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvo::x11 {

namespace {

constexpr off_t kMaxReadBytes = 64 << 20;

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The folder's own entry reaches the disk, so a file created or renamed in it is there after a crash.
void syncFolder(const std::string& path) {
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    ::close(folder);
}

} // namespace

std::string X11Port::readProfileString(const std::string& file, const std::string& section,
                                       const std::string& key, const std::string& fallback) {
    std::vector<uint8_t> bytes;
    if (!readFile(file, bytes)) return fallback;
    return profile::read(std::string(bytes.begin(), bytes.end()), section, key, fallback);
}

std::string X11Port::tempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp && *tmp ? tmp : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string X11Port::windowsFolder() {
    return {};
}

std::string X11Port::systemFolder() {
    return {};
}

bool X11Port::fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool X11Port::readFile(const std::string& path, std::vector<uint8_t>& data) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat info {};
    bool ok = fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxReadBytes;
    if (ok) {
        std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(file, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) done += static_cast<size_t>(n);
        }
        if (ok) data = std::move(bytes);
    }
    ::close(file);
    return ok;
}

bool X11Port::createNewFile(const std::string& path, const std::vector<uint8_t>& data) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < data.size()) {
        const ssize_t n = ::write(file, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // On the disk before it is called written: a replace that follows must never bring an empty file.
    ok = ok && fsync(file) == 0;
    ok = ::close(file) == 0 && ok;
    if (!ok) unlink(path.c_str()); // a half-written file would pass for a complete one
    return ok;
}

bool X11Port::deleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool X11Port::replaceFile(const std::string& from, const std::string& to) {
    // A rename passes over a file nobody may write; refuse it as the write itself would be refused.
    struct stat info {};
    if (stat(to.c_str(), &info) == 0 && access(to.c_str(), W_OK) != 0) return false;
    if (stat(to.c_str(), &info) == 0 && !(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return false;
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    syncFolder(to);
    return true;
}

} // namespace orvo::x11
