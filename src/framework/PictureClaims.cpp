#include "PictureClaims.h"

#include <stb/stb_image.h>

#include <cstring>

namespace orvo {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Every chunk's data, type and checksum lie inside the bytes, up to the end chunk.
bool pngChunksFit(const unsigned char* data, size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return true; // not PNG
    for (size_t at = 8; at + 8 <= size;) {
        const uint32_t length = bigEndian32(data + at);
        if (length > size - at - 8 || size - at - 8 - length < 4) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + static_cast<size_t>(length);
    }
    return true;
}

} // namespace

bool pictureClaimsFit(std::string_view data, int maxSide, int64_t maxPixels) {
    if (data.empty() || data.size() > 0x7FFFFFFF) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(data.size()), &w, &h, &n)) return false;
    return w >= 1 && h >= 1 && w <= maxSide && h <= maxSide && static_cast<int64_t>(w) * h <= maxPixels &&
           pngChunksFit(bytes, data.size());
}

} // namespace orvo
