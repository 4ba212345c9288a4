#pragma once

#include <atomic>
#include <cstdint>

namespace orvo::effect {

// A mouse drop in pixels: x from the effect region's left edge, y from its bottom edge.
struct Drop {
    int32_t DropX = 0;
    int32_t DropY = 0;
    int32_t DropStrength = 0;
};

// The one drop waiting for the next wave step. Position, strength and the pending mark live in a single
// atomic word, so the render thread takes a drop whole and a later event simply replaces it.
class PendingDrop {
public:
    void post(const Drop& drop) { word_.store(pack(drop), std::memory_order_release); }
    // Takes the waiting drop, if any, and leaves none pending.
    bool take(Drop& drop) { return unpack(word_.exchange(0, std::memory_order_acquire), drop); }
    bool peek(Drop& drop) const { return unpack(word_.load(std::memory_order_acquire), drop); }
    bool DropPending() const { return word_.load(std::memory_order_relaxed) & kPending; }
    void clear() { word_.store(0, std::memory_order_relaxed); }

private:
    static constexpr uint64_t kPending = uint64_t(1) << 63;
    static constexpr int kCoordinateBits = 24;
    static constexpr int32_t kCoordinateLimit = (1 << (kCoordinateBits - 1)) - 1;
    static constexpr int32_t kStrengthLimit = (1 << 15) - 1;

    static uint64_t pack(const Drop& d);
    static bool unpack(uint64_t word, Drop& d);

    std::atomic<uint64_t> word_{0};
};

} // namespace orvo::effect
