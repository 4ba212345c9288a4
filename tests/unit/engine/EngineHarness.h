// Test harness: every engine buffer with guard bytes around it, driven through a water surface that borrows
// them, as the program drives the engine.
#ifndef ORVO_ENGINE_HARNESS_H
#define ORVO_ENGINE_HARNESS_H

#include "water_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace orvo::test {

constexpr uint8_t kGuardByte = 0xA5;
constexpr size_t kGuardBytes = 64;

// A zeroed buffer of n elements with kGuardBytes of a known pattern on both sides.
template <class T> class Guarded {
public:
    explicit Guarded(size_t n = 0)
        : n_(n)
        , raw_(2 * kGuardBytes + n * sizeof(T), kGuardByte) {
        std::fill(raw_.begin() + kGuardBytes, raw_.end() - kGuardBytes, uint8_t(0));
    }
    T* data() { return reinterpret_cast<T*>(raw_.data() + kGuardBytes); }
    const T* data() const { return reinterpret_cast<const T*>(raw_.data() + kGuardBytes); }
    size_t size() const { return n_; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    bool intact() const {
        for (size_t i = 0; i < kGuardBytes; ++i)
            if (raw_[i] != kGuardByte || raw_[raw_.size() - 1 - i] != kGuardByte) return false;
        return true;
    }

private:
    size_t n_;
    std::vector<uint8_t> raw_;
};

enum class Dir { TopDown, BottomUp, LeftRight, RightLeft };

inline int32_t strideOf(int32_t width) {
    return (width * 3 + 3) & ~3;
}

// All buffers of one prepared frame, used the way the program uses them.
struct Session {
    int32_t w, h, gw, gh;
    Guarded<int16_t> gridA, gridB, cellA, cellB, pixA, pixB, colA, colB, rowA, rowB, zeroCol, zeroRow;
    Guarded<int32_t> wideA, wideB;
    Guarded<uint8_t> source, target;

    Session(int32_t width, int32_t height, uint32_t seed = 1);
    Session(const Session&) = delete; // the surface points into these buffers
    Session& operator=(const Session&) = delete;

    // The surface over these buffers in a pixel mode; which grid is current carries over between modes.
    water::WaterSurface& surface(int mode);

    void drop(int32_t cellX, int32_t cellY, int32_t strength) { water_.addDrop(cellX, cellY, strength); }
    void waveStep(int mode, int32_t damping = 6) { surface(mode).advance(damping); }
    void renderMouse(int mode) { surface(mode).render(source.data(), target.data()); }
    void lines(int32_t phase, int32_t frequency, int32_t amplitude, double perspective);
    const int16_t* columnLine(Dir d) { return d == Dir::LeftRight ? colB.data() : colA.data(); }
    const int16_t* rowLine(Dir d) { return d == Dir::TopDown ? rowA.data() : rowB.data(); }
    void renderAuto(Dir d);
    void renderMixed(int mode, Dir d);
    // Title preview path: the maps of pixel mode 1, the banner render.
    void renderTitle() { surface(1).renderBanner(source.data(), target.data()); }

    bool guardsIntact() const;
    // Pixel bytes only; row padding is the caller's.
    bool targetEquals(const Guarded<uint8_t>& other) const;
    bool targetIsSource() const { return targetEquals(source); }
    std::vector<uint8_t> targetPixels() const;
    // Every pixel's packed mouse shift over the rows the maps cover, filled from the cell maps as the render
    // fills it.
    std::vector<uint16_t> shifts() const;

private:
    water::WaterSurface water_;
};

} // namespace orvo::test

#endif
