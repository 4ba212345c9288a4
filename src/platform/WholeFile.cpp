#include "WholeFile.h"

#include "Port.h"

namespace orvo {

std::string wholeFileDraft(const std::string& path) {
    return path + ".saving";
}

bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& data) {
    const std::string draft = wholeFileDraft(path);
    // A save killed before its replace leaves its draft; only one instance runs, so it is no one's now.
    if (port().fileExists(draft)) port().deleteFile(draft);
    if (!port().createNewFile(draft, data)) return false;
    if (port().replaceFile(draft, path)) return true;
    port().deleteFile(draft);
    return false;
}

} // namespace orvo
