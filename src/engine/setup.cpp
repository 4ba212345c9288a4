// Per-run preparation: the kernel level (Fun8, see level.cpp) and the pixel mode choice per frame size
// (Fun7).
#include "engine_internal.h"
#include "roriveder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <vector>

namespace orvo::engine {
namespace {

// Written between runs by Fun7 only; atomics so a render thread may read while the main thread prepares.
constexpr int kSizeClasses = 32;
// An entry of 0 means that size class has not been calibrated yet.
std::atomic<int> gModeBySize[kSizeClasses] = {};

// This is the floor of log2 of the pixel count, capped at 31. 640x480 = 307200 pixels gives class
// 18, so frames within a factor of two share one mode.
int sizeClass(int64_t pixels) {
    int c = 0;
    while (pixels > 1 && c < kSizeClasses - 1) {
        pixels >>= 1;
        ++c;
    }
    return c;
}

// Timing takes the best of three runs, so a single slow run does not decide the mode.
double secondsOf(void (*run)(void*), void* state) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run(state);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// A frame with every block moving, on up to half a megapixel: enough to see which mode the caches favour.
struct Trial {
    int32_t width, height, gridW, gridH;
    std::vector<int16_t> cellA, cellB, pixA, pixB;
    std::vector<int32_t> wideA, wideB;
    std::vector<uint8_t> source, target;

    Trial(int32_t w, int32_t h)
        : width(w)
        , height(h)
        , gridW(w / kCell + 1)
        , gridH(h / kCell + 1)
        , cellA((size_t)gridW * gridH)
        , cellB(cellA.size())
        , pixA((size_t)w * h)
        , pixB(pixA.size())
        , wideA(pixA.size())
        , wideB(pixA.size())
        , source((size_t)strideOf(w) * h)
        , target(source.size()) {
        for (size_t i = 0; i < cellA.size(); ++i) {
            // Shifts spread over -40..40 with the refill bit set and counter 0, so nearly every
            // block does full work in both modes.
            cellA[i] = (int16_t)((i * 37) % 81 - 40);
            cellB[i] = packCellB((int)((i * 53) % 81) - 40, true, 0);
        }
        for (size_t i = 0; i < source.size(); ++i) source[i] = (uint8_t)(i * 7);
    }
    // Mode 1 runs Fun4 then Fun5, and mode 2 runs Fun12, Fun13 and Fun14, each on the same trial
    // buffers.
    static void modeOne(void* p) {
        auto& t = *static_cast<Trial*>(p);
        RoriveDerFun4(t.pixA.data(), t.pixB.data(), t.cellA.data(), t.cellB.data(), t.gridW, t.gridH,
                      t.width);
        RoriveDerFun5(t.pixA.data(), t.pixB.data(), t.source.data(), t.target.data(), t.width, t.height);
    }
    static void modeTwo(void* p) {
        auto& t = *static_cast<Trial*>(p);
        RoriveDerFun12(t.wideA.data(), t.cellA.data(), t.cellB.data(), t.gridW, t.gridH, t.width);
        RoriveDerFun13(t.wideB.data(), t.wideA.data(), t.width, t.height);
        RoriveDerFun14(t.wideB.data(), t.source.data(), t.target.data(), t.width, t.height);
    }
};

int calibrate(int32_t width, int32_t height) {
    // Width is capped at 2048 and height chosen for about 2^19 pixels, but not above the frame's.
    // A width of 1920 gives 273 rows.
    const int32_t w = width < 2048 ? width : 2048;
    int32_t h = (int32_t)((int64_t(1) << 19) / w);
    if (h > height) h = height;
    Trial trial(w, h);
    const double one = secondsOf(&Trial::modeOne, &trial);
    const double two = secondsOf(&Trial::modeTwo, &trial);
    // Mode 2 must be more than 5% faster to win. Otherwise mode 1 is chosen.
    return two < one * 0.95 ? 2 : 1;
}

} // namespace

} // namespace orvo::engine

using namespace orvo::engine;

extern "C" int32_t RORIVEDER_CALL RoriveDerFun7(int32_t width, int32_t height, int32_t code) {
    // A wrong code or a frame that `frameFits` rejects returns 0, refusing the size.
    if (code != RORIVEDER_CODE) return 0;
    if (!frameFits(width, height)) return 0;
    const int64_t pixels = (int64_t)width * height;
    std::atomic<int>& cached = gModeBySize[sizeClass(pixels)];
    int mode = cached.load(std::memory_order_relaxed);
    // Only the first call for a size class calibrates. Later calls return the stored mode.
    if (mode == 0) {
        mode = calibrate(width, height);
        cached.store(mode, std::memory_order_relaxed);
    }
    return mode;
}

extern "C" void RORIVEDER_CALL RoriveDerFun8(void) {
    // The kernel level is reset from `startLevel` at the start of every buffer preparation.
    forceLevel(startLevel());
}
