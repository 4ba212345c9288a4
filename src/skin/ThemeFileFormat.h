#pragma once

#include <cstddef>
#include <cstdint>

namespace orvo::skin::themefile {

// The ".skn" layout: a 24-byte header, then a chain of 77-byte entries each pointing at its data and at
// the next entry; all numbers little-endian, no alignment gaps.
constexpr char kMagic[] = "SkinKit_TB";
constexpr size_t kMagicField = 12;
constexpr int32_t kHeaderSize = 24;
constexpr size_t kEntrySize = 77;
constexpr size_t kNameField = 64;
constexpr size_t kKindAt = 64, kDataOffsetAt = 65, kDataSizeAt = 69, kNextAt = 73;

enum Kind : uint8_t { File = 0, Integer = 1, Flag = 2, Text = 3 };

inline int32_t readInt32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

inline void writeInt32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

} // namespace orvo::skin::themefile
