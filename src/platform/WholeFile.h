#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// Gives `path` all of `data` or leaves it as it was, whatever stops the program or the disk halfway:
// the data goes to a file beside it, reaches the disk, and then takes the old file's place in one step.
// False when the folder or the file refuses; nothing of the attempt is left behind then.
bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& data);

// The file beside `path` that a save is written to before it replaces `path`.
std::string wholeFileDraft(const std::string& path);

} // namespace orvo
