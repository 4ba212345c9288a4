#pragma once

#include <cstdint>
#include <string_view>

namespace orvo {

// What a picture file's bytes claim before it is decoded: its size, the rows a BMP holds, the lengths of a
// PNG's chunks and how far its data could inflate. The decoder allocates what they claim, so a picture past
// the size limits, a BMP cut short, a chunk running past the end of the bytes or data too short to inflate
// to the claimed pixels is refused from the header and the chunk list alone.
bool pictureClaimsFit(std::string_view data, int maxSide, int64_t maxPixels);

} // namespace orvo
