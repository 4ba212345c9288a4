// Test harness: every engine buffer with guard bytes around it, and the call sequences the program makes.
#ifndef ORVO_ENGINE_HARNESS_H
#define ORVO_ENGINE_HARNESS_H

#include "roriveder.h"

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
    bool currentIsA = true;

    Session(int32_t width, int32_t height, uint32_t seed = 1);

    int16_t* current() { return currentIsA ? gridA.data() : gridB.data(); }
    int16_t* previous() { return currentIsA ? gridB.data() : gridA.data(); }

    void drop(int32_t cellX, int32_t cellY, int32_t strength) {
        RoriveDerFun1(current(), cellX, cellY, strength, gw, gh);
    }
    void waveStep(int mode, int32_t damping = 6);
    void renderMouse(int mode);
    void lines(int32_t phase, int32_t frequency, int32_t amplitude, double perspective);
    const int16_t* columnLine(Dir d) { return d == Dir::LeftRight ? colB.data() : colA.data(); }
    const int16_t* rowLine(Dir d) { return d == Dir::TopDown ? rowA.data() : rowB.data(); }
    void renderAuto(Dir d);
    void renderMixed(int mode, Dir d);
    // Title preview path: same maps as mode 1, Fun15 render.
    void renderTitle() { RoriveDerFun15(pixA.data(), pixB.data(), source.data(), target.data(), w, h); }

    bool guardsIntact() const;
    // Pixel bytes only; row padding is the caller's.
    bool targetEquals(const Guarded<uint8_t>& other) const;
    bool targetIsSource() const { return targetEquals(source); }
    std::vector<uint8_t> targetPixels() const;
};

} // namespace orvo::test

#endif
