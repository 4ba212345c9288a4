#pragma once

#include "../Port.h"

#include <cstdint>

namespace orvo::sim {

// A pixel of a device-independent view as 0x00RRGGBB; y counts from the top.
inline uint32_t readPixel(const PixelView& v, int x, int y) {
    const uint8_t* p = v.bits + static_cast<size_t>(v.height - 1 - y) * v.stride + x * (v.bitsPerPixel / 8);
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

inline void writePixel(const PixelView& v, int x, int y, uint32_t rgb) {
    uint8_t* p = v.bits + static_cast<size_t>(v.height - 1 - y) * v.stride + x * (v.bitsPerPixel / 8);
    p[0] = rgb & 0xFF;
    p[1] = (rgb >> 8) & 0xFF;
    p[2] = (rgb >> 16) & 0xFF;
}

} // namespace orvo::sim
