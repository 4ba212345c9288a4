/*
 * Builds icon and PNG files in memory from square Surfaces. iconFile turns each surface into an
 * entry: a PNG at 256 pixels and up, and below that a 32-bit bitmap with a 40-byte header and an
 * AND mask. It then writes the 6-byte icon header, one 16-byte directory record per entry giving
 * its size and offset, and the entries in that same order. All multi-byte numbers go out
 * little-endian through put16 and put32.
 */
#include "IconFile.h"

#include <stb/stb_image_write.h>

namespace pictures {

namespace {

void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::vector<uint8_t> bitmapEntry(const Surface& s) {
    const int n = s.width();
    std::vector<uint8_t> out;
    // The header holds width, doubled height, one plane and 32 bits. The six zero fields leave
    // compression, image size, resolution and colour counts unset.
    put32(out, 40); // BITMAPINFOHEADER
    put32(out, static_cast<uint32_t>(n));
    put32(out, static_cast<uint32_t>(2 * n)); // colour rows and mask rows
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    for (int y = n - 1; y >= 0; --y) // bottom-up
        for (int x = 0; x < n; ++x) {
            const uint32_t p = s.argb(x, y);
            // Fully transparent pixels are written as 0, so no colour hides under alpha 0. Others
            // keep their straight colour, landing as B, G, R, A bytes in little-endian order.
            put32(out, p >> 24 ? p : 0);
        }
    // Mask rows are padded to 32 bits; a set bit lets the background through where alpha is not read.
    const int maskStride = (n + 31) / 32 * 4;
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(static_cast<size_t>(maskStride), 0);
        // Pixels under half alpha get their mask bit set, most significant bit first: x=9 sets bit
        // 0x40 of byte 1.
        for (int x = 0; x < n; ++x)
            if ((s.argb(x, y) >> 24) < 128)
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

std::vector<uint8_t> pngFile(const Surface& s) {
    const int n = s.width();
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const uint32_t p = s.argb(x, y);
            // Rows go top-down, and each 0xAARRGGBB is split into R, G, B, A bytes, the order stb
            // expects for 4 components.
            for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(p >> shift));
        }
    std::vector<uint8_t> out;
    // stb passes the encoded bytes to the callback, which appends them to out through the context
    // pointer. The row stride is n*4 bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<const uint8_t*>(data);
            static_cast<std::vector<uint8_t>*>(context)->insert(
                static_cast<std::vector<uint8_t>*>(context)->end(), bytes, bytes + size);
        },
        &out, n, n, 4, rgba.data(), n * 4);
    return out;
}

std::vector<uint8_t> iconFile(const std::vector<Surface>& pictures) {
    std::vector<std::vector<uint8_t>> entries;
    // Only width is read; each surface is taken to be square.
    for (const Surface& s : pictures) entries.push_back(s.width() >= 256 ? pngFile(s) : bitmapEntry(s));

    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<unsigned>(pictures.size()));
    // Data starts after the 6-byte header and 16 bytes per record: three pictures put the first
    // entry at byte 54.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int n = pictures[i].width();
        out.push_back(static_cast<uint8_t>(n >= 256 ? 0 : n)); // 0 stands for 256
        out.push_back(static_cast<uint8_t>(n >= 256 ? 0 : n));
        out.push_back(0); // no palette
        out.push_back(0);
        put16(out, 1);  // planes
        put16(out, 32); // bits per pixel
        put32(out, static_cast<uint32_t>(entries[i].size()));
        put32(out, offset);
        // Each offset is the sum of all earlier entry sizes, which matches the order the entries
        // are appended below.
        offset += static_cast<uint32_t>(entries[i].size());
    }
    for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

} // namespace pictures
