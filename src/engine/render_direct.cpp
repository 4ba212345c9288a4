// Pixel mode 1: the render reads packed shifts and clamps each displaced pixel to the frame itself.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstddef>

namespace orvo::engine {
namespace {

// Lines == false: mouse waves only, blocks the map marks as still are not touched at all.
template <bool Lines>
void render(const int16_t* pixelMapA, const int16_t* pixelMapB, const int16_t* columnLine,
            const int16_t* rowLine, const uint8_t* source, uint8_t* target, int32_t width, int32_t height) {
    const int32_t stride = strideOf(width);
    const int32_t gridW = width / kCell + 1;
    const int32_t rows = mapRows(height / kCell + 1);
    const Level lv = level();
    const int32_t readLimit = readLimitOf(width, height);
    const uint16_t* shifts = reinterpret_cast<const uint16_t*>(pixelMapA);
    for (int32_t r = 0; r < height; ++r) {
        const int32_t mr = r < rows ? r : rows - 1;
        if (!Lines && (r % kCell == 0 || r == rows) &&
            allZero(pixelMapB + (size_t)(mr / kCell) * gridW, gridW)) {
            // Nothing to render up to the next block row (or, above the maps, up to the top).
            r = r < rows ? r + kCell - 1 - r % kCell : height - 1;
            continue;
        }
        const uint16_t* shiftRow = shifts + (size_t)mr * width;
        const int16_t* flags = pixelMapB + (size_t)(mr / kCell) * gridW;
        uint8_t* out = target + (size_t)r * stride;
        Span span{nullptr, nullptr, Lines ? rowLine[r] : 0, 0, r, 0, width, height, stride};
        for (int32_t x0 = 0, bx = 0; x0 < width; x0 += kCell, ++bx) {
            const bool mouse = flags[bx] != 0;
            if (!Lines && !mouse) continue;
            span.x0 = x0;
            span.count = width - x0 < kCell ? width - x0 : kCell;
            span.shifts = mouse ? shiftRow + x0 : nullptr;
            span.columns = Lines ? columnLine + x0 : nullptr;
            int32_t offsets[kCell];
            spanOffsets(lv, span, offsets);
            copySpan(out + (size_t)x0 * 3, source, offsets, span.count, readLimit);
        }
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun5(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !source || !target || !frameFits(width, height)) return;
    render<false>(pixelMapA, pixelMapB, nullptr, nullptr, source, target, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun6(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const int16_t* columnLine, const int16_t* rowLine,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !columnLine || !rowLine || !source || !target ||
        !frameFits(width, height))
        return;
    render<true>(pixelMapA, pixelMapB, columnLine, rowLine, source, target, width, height);
}

// The title preview's packed rows have the same stride: 560 * 3 is already a multiple of 4.
extern "C" void RORIVEDER_CALL RoriveDerFun15(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                              const uint8_t* source, uint8_t* target, int32_t width,
                                              int32_t height) {
    RoriveDerFun5(pixelMapA, pixelMapB, source, target, width, height);
}
