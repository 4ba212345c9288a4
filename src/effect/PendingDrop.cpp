/*
 * Packs a drop into one word: bit 63 marks it pending, bits 48 up the strength, bits 24 to 47 y
 * and bits 0 to 23 x, each coordinate as 24-bit two's complement.
 */
#include "PendingDrop.h"

#include <algorithm>

namespace orvo::effect {

namespace {

constexpr uint64_t kCoordinateMask = (uint64_t(1) << 24) - 1;

int32_t signExtend24(uint64_t bits) {
    // Moving the 24 bits to the top and shifting back arithmetically copies bit 23 upward:
    // 0xFFFFFF becomes -1.
    return static_cast<int32_t>(static_cast<uint32_t>(bits << 8)) >> 8;
}

} // namespace

uint64_t PendingDrop::pack(const Drop& d) {
    // Far beyond any screen the point is clamped; the engine ignores cells outside its grid either way.
    const int32_t x = std::clamp(d.DropX, -kCoordinateLimit, kCoordinateLimit);
    const int32_t y = std::clamp(d.DropY, -kCoordinateLimit, kCoordinateLimit);
    const int32_t strength = std::clamp(d.DropStrength, 0, kStrengthLimit);
    return kPending | (static_cast<uint64_t>(strength) << 48) |
           ((static_cast<uint64_t>(static_cast<uint32_t>(y)) & kCoordinateMask) << 24) |
           (static_cast<uint64_t>(static_cast<uint32_t>(x)) & kCoordinateMask);
}

bool PendingDrop::unpack(uint64_t word, Drop& d) {
    if (!(word & kPending)) return false;
    d.DropX = signExtend24(word & kCoordinateMask);
    d.DropY = signExtend24((word >> 24) & kCoordinateMask);
    // The strength was clamped to 15 bits on packing, which this mask reads back.
    d.DropStrength = static_cast<int32_t>((word >> 48) & 0x7FFF);
    return true;
}

} // namespace orvo::effect
