// The ripple engine's C++ face: the numbered C functions of roriveder.h under the names of what they do,
// each sequence written once. Header only, so the library's boundary stays plain C.
#ifndef ORVO_WATER_SURFACE_H
#define ORVO_WATER_SURFACE_H

#include "roriveder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvo::water {

inline constexpr int32_t kCellSize = RORIVEDER_CELL;

inline int32_t gridWidthFor(int32_t width) {
    return width / kCellSize + 1;
}
inline int32_t gridHeightFor(int32_t height) {
    return height / kCellSize + 1;
}

// Starts a preparation of buffers; the engine asks for it before every one.
inline void beginPreparation() {
    RoriveDerFun8();
}
// The pixel mode (1 or 2) the engine wants for frames of this size, or 0 when it refuses the size.
inline int32_t pixelModeFor(int32_t width, int32_t height) {
    return RoriveDerFun7(width, height, RORIVEDER_CODE);
}

// The automatic wave's displacement of whole columns and rows; null for none.
struct WaveLines {
    const int16_t* columns = nullptr;
    const int16_t* rows = nullptr;
    bool any() const { return columns || rows; }
};

// Fills both lines of `length` entries with the automatic wave at `phase` (0..720).
inline void fillWaveLines(int16_t* lineA, int16_t* lineB, int32_t length, int32_t phase, int32_t frequency,
                          int32_t amplitude, double perspective) {
    RoriveDerFun9(lineA, lineB, length, phase, frequency, amplitude, perspective);
}
// The automatic wave alone: the source with every column (a horizontal wave) or every row shifted.
inline void renderShiftedColumns(const int16_t* columnLine, const uint8_t* source, uint8_t* target,
                                 int32_t width, int32_t height) {
    RoriveDerFun10(columnLine, source, target, width, height);
}
inline void renderShiftedRows(const int16_t* rowLine, const uint8_t* source, uint8_t* target, int32_t width,
                              int32_t height) {
    RoriveDerFun11(rowLine, source, target, width, height);
}
// Only the rows r (bottom row 0) whose flag is set; the others keep what the target holds.
inline void renderShiftedRows(const int16_t* rowLine, const uint8_t* source, uint8_t* target, int32_t width,
                              int32_t height, const uint8_t* rows) {
    RoriveDerFun11Rows(rowLine, source, target, width, height, rows);
}

// The buffers of one water surface, zeroed; the per-pixel maps of the other pixel mode may be null.
struct WaterBuffers {
    int16_t* waveCurrent = nullptr;
    int16_t* wavePrevious = nullptr;
    int16_t* cellMapA = nullptr;
    int16_t* cellMapB = nullptr;
    int16_t* pixelMapA = nullptr; // pixel mode 1
    int16_t* pixelMapB = nullptr;
    int32_t* wideMapA = nullptr; // pixel mode 2
    int32_t* wideMapB = nullptr;
};

enum class WaveGrid { Current, Previous };

// A damped wave on a grid of cells over a frame of pixels, and the refraction it gives a picture. It
// either borrows its buffers, which the caller keeps alive, or owns them. An empty surface does nothing.
class WaterSurface {
public:
    WaterSurface() = default;
    WaterSurface(int32_t width, int32_t height, int32_t pixelMode, const WaterBuffers& borrowed)
        : width_(width)
        , height_(height)
        , gridWidth_(gridWidthFor(width))
        , gridHeight_(gridHeightFor(height))
        , pixelMode_(pixelMode)
        , b_(borrowed) {}
    // Zeroed buffers of its own for this size and pixel mode; throws std::bad_alloc when they do not fit.
    static WaterSurface owning(int32_t width, int32_t height, int32_t pixelMode) {
        WaterSurface s(width, height, pixelMode, {});
        s.store_ = std::make_unique<Store>(s);
        return s;
    }
    // A surface moved from is empty, so it can never reach buffers that went with the move.
    WaterSurface(WaterSurface&& other) noexcept { *this = std::move(other); }
    WaterSurface& operator=(WaterSurface&& other) noexcept {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        gridWidth_ = std::exchange(other.gridWidth_, 0);
        gridHeight_ = std::exchange(other.gridHeight_, 0);
        pixelMode_ = std::exchange(other.pixelMode_, 0);
        b_ = std::exchange(other.b_, WaterBuffers{});
        store_ = std::move(other.store_);
        return *this;
    }
    WaterSurface(const WaterSurface&) = delete;
    WaterSurface& operator=(const WaterSurface&) = delete;

    bool empty() const { return !b_.waveCurrent; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t gridWidth() const { return gridWidth_; }
    int32_t gridHeight() const { return gridHeight_; }
    int32_t pixelMode() const { return pixelMode_; }
    size_t cellCount() const { return static_cast<size_t>(gridWidth_) * gridHeight_; }
    const WaterBuffers& buffers() const { return b_; }

    // A drop at a cell (cell rows count from the bottom); one outside the grid is ignored.
    void addDrop(int32_t cellX, int32_t cellY, int32_t strength, WaveGrid into = WaveGrid::Current) {
        if (empty()) return;
        RoriveDerFun1(into == WaveGrid::Current ? b_.waveCurrent : b_.wavePrevious, cellX, cellY, strength,
                      gridWidth_, gridHeight_);
    }

    // The wave one step on (the next state, and the cell maps from it), the grids then exchanged.
    void stepWave(int32_t damping) {
        if (empty()) return;
        RoriveDerFun2(b_.waveCurrent, b_.wavePrevious, b_.wavePrevious, gridWidth_, gridHeight_, damping);
        RoriveDerFun3(b_.cellMapA, b_.cellMapB, b_.wavePrevious, gridWidth_, gridHeight_);
        std::swap(b_.waveCurrent, b_.wavePrevious);
    }
    // The per-pixel shifts from the cell maps; pixel mode 2 folds the lines in here, mode 1 at the render.
    void expandShifts(WaveLines lines = {}) {
        if (empty()) return;
        if (pixelMode_ == 1) {
            RoriveDerFun4(b_.pixelMapA, b_.pixelMapB, b_.cellMapA, b_.cellMapB, gridWidth_, gridHeight_,
                          width_);
        } else if (pixelMode_ == 2) {
            RoriveDerFun12(b_.wideMapA, b_.cellMapA, b_.cellMapB, gridWidth_, gridHeight_, width_);
            if (lines.any())
                RoriveDerFun16(b_.wideMapB, b_.wideMapA, lines.columns, lines.rows, width_, height_);
            else
                RoriveDerFun13(b_.wideMapB, b_.wideMapA, width_, height_);
        }
    }
    // What the program does each wave step.
    void advance(int32_t damping, WaveLines lines = {}) {
        stepWave(damping);
        expandShifts(lines);
    }

    // The source refracted by the last expanded shifts, with the same lines as that expansion. Still areas of
    // the target are left as they are.
    void render(const uint8_t* source, uint8_t* target, WaveLines lines = {}) const {
        if (empty()) return;
        if (pixelMode_ == 1) {
            if (lines.any())
                RoriveDerFun6(b_.pixelMapA, b_.pixelMapB, lines.columns, lines.rows, source, target, width_,
                              height_);
            else
                RoriveDerFun5(b_.pixelMapA, b_.pixelMapB, source, target, width_, height_);
        } else if (pixelMode_ == 2) {
            RoriveDerFun14(b_.wideMapB, source, target, width_, height_);
        }
    }
    // As render, for the title banner's packed picture.
    void renderBanner(const uint8_t* source, uint8_t* target) const {
        if (!empty() && pixelMode_ == 1)
            RoriveDerFun15(b_.pixelMapA, b_.pixelMapB, source, target, width_, height_);
        else
            render(source, target);
    }

    // Flat water with no motion left.
    bool still() const {
        if (empty()) return true;
        const size_t cells = static_cast<size_t>(gridWidth_) * gridHeight_;
        for (size_t i = 0; i < cells; ++i)
            if (b_.waveCurrent[i] || b_.wavePrevious[i]) return false;
        return true;
    }
    // Everything back to rest.
    void clear() {
        zeroWaves();
        forgetShifts();
    }
    // The shifts as if nothing had been rendered yet: the engine skips still areas, which would keep
    // showing an old picture after the source changed.
    void forgetShifts() {
        const size_t cells = static_cast<size_t>(gridWidth_) * gridHeight_;
        const size_t pixels = static_cast<size_t>(width_) * height_;
        zero(b_.cellMapA, cells);
        zero(b_.cellMapB, cells);
        zero(b_.pixelMapA, pixels);
        zero(b_.pixelMapB, pixels);
        zero(b_.wideMapA, pixels);
        zero(b_.wideMapB, pixels);
    }

private:
    struct Store {
        explicit Store(WaterSurface& s) {
            const size_t cells = static_cast<size_t>(s.gridWidth_) * s.gridHeight_;
            const size_t pixels = static_cast<size_t>(s.width_) * s.height_;
            for (auto* grid : {&waveA, &waveB, &cellA, &cellB}) grid->resize(cells);
            if (s.pixelMode_ == 1) pixelA.resize(pixels), pixelB.resize(pixels);
            if (s.pixelMode_ == 2) wideA.resize(pixels), wideB.resize(pixels);
            s.b_ = {waveA.data(),    waveB.data(),    cellA.data(),   cellB.data(),
                    pointer(pixelA), pointer(pixelB), pointer(wideA), pointer(wideB)};
        }
        template <typename T> static T* pointer(std::vector<T>& v) { return v.empty() ? nullptr : v.data(); }
        std::vector<int16_t> waveA, waveB, cellA, cellB, pixelA, pixelB;
        std::vector<int32_t> wideA, wideB;
    };

    template <typename T> static void zero(T* p, size_t n) {
        if (p) std::fill(p, p + n, T{0});
    }
    void zeroWaves() {
        const size_t cells = static_cast<size_t>(gridWidth_) * gridHeight_;
        zero(b_.waveCurrent, cells);
        zero(b_.wavePrevious, cells);
    }

    int32_t width_ = 0, height_ = 0, gridWidth_ = 0, gridHeight_ = 0, pixelMode_ = 0;
    WaterBuffers b_;
    std::unique_ptr<Store> store_;
};

} // namespace orvo::water

#endif
