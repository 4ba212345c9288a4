#pragma once

#include <cstdint>
#include <string_view>

namespace orvo {

// What a picture file's bytes claim before it is decoded: its size and, for PNG, the lengths of its chunks.
// The decoder allocates what they claim, so a picture whose size is past the limits, or whose chunk runs
// past the end of the bytes, is refused from these few bytes alone.
bool pictureClaimsFit(std::string_view data, int maxSide, int64_t maxPixels);

} // namespace orvo
