#include "PictureClaims.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <cstring>

namespace orvo {

namespace {

// Deflate turns one byte into at most this many: a 258-byte copy costs two bits at best.
constexpr int64_t kMaxInflation = 1032;

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t littleEndian16(const unsigned char* p) {
    return p[0] | (uint32_t(p[1]) << 8);
}
int32_t littleEndian32(const unsigned char* p) {
    return static_cast<int32_t>(littleEndian16(p) | (littleEndian16(p + 2) << 16));
}

bool isPng(const unsigned char* data, size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

// Every chunk's data, type and checksum lie inside the bytes, up to the end chunk, and the image data
// chunks hold enough to inflate to the pixels the header claims.
bool pngChunksFit(const unsigned char* data, size_t size, int64_t pixels) {
    int64_t imageBytes = 0, bitsPerPixel = 0;
    for (size_t at = 8; at + 8 <= size;) {
        const uint32_t length = bigEndian32(data + at);
        if (length > size - at - 8 || size - at - 8 - length < 4) return false;
        const unsigned char* type = data + at + 4;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            static const int kChannels[7] = {1, 0, 3, 1, 2, 0, 4}; // by colour type
            const unsigned colourType = type[4 + 9];
            bitsPerPixel = int64_t(type[4 + 8]) * (colourType < 7 ? kChannels[colourType] : 0);
        }
        if (std::memcmp(type, "IDAT", 4) == 0) imageBytes += length;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += 12 + static_cast<size_t>(length);
    }
    return imageBytes * kMaxInflation + 4096 >= pixels * bitsPerPixel / 8;
}

// An uncompressed BMP holds every row it claims.
bool bmpRowsFit(const unsigned char* data, size_t size) {
    if (size < 2 || data[0] != 'B' || data[1] != 'M') return true; // not BMP: the decoder refuses it
    if (size < 30) return false; // the decoder would read the rest of the header as zeros
    const int64_t offset = static_cast<uint32_t>(littleEndian32(data + 10));
    int64_t width, height, bits;
    if (littleEndian32(data + 14) == 12) { // the oldest header: 16-bit sizes
        width = littleEndian16(data + 18), height = littleEndian16(data + 20),
        bits = littleEndian16(data + 24);
    } else {
        width = littleEndian32(data + 18), height = std::llabs(littleEndian32(data + 22));
        bits = littleEndian16(data + 28);
    }
    const int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return offset + rowBytes * height <= static_cast<int64_t>(size);
}

} // namespace

bool pictureClaimsFit(std::string_view data, int maxSide, int64_t maxPixels) {
    if (data.empty() || data.size() > 0x7FFFFFFF) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(data.size()), &w, &h, &n)) return false;
    if (w < 1 || h < 1 || w > maxSide || h > maxSide || static_cast<int64_t>(w) * h > maxPixels) return false;
    return isPng(bytes, data.size()) ? pngChunksFit(bytes, data.size(), static_cast<int64_t>(w) * h)
                                     : bmpRowsFit(bytes, data.size());
}

} // namespace orvo
