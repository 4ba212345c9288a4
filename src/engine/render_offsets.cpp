// Pixel mode 2: all clamping happens while building wide map B; the render is a plain gather.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstddef>

namespace orvo::engine {
namespace {

// Whether every block starting in this row holds the left-alone mark (kSkipShift == kSkipOffset).
bool allLeft(const int32_t* row, int32_t width) {
    for (int32_t x0 = 0; x0 < width; x0 += kCell)
        if (row[x0] != kSkipShift) return false;
    return true;
}

template <bool Lines>
void buildOffsets(int32_t* wideMapB, const int32_t* wideMapA, const int16_t* columnLine,
                  const int16_t* rowLine, int32_t width, int32_t height) {
    const int32_t stride = strideOf(width);
    // Wide map A holds only `rows` rows. Pixel rows at or past that count read its last row
    // (`mr`), so the top of a taller frame repeats the last mapped row.
    const int32_t rows = mapRows(height / kCell + 1);
    const Level lv = level();
    for (int32_t r = 0; r < height; ++r) {
        const int32_t mr = r < rows ? r : rows - 1;
        // This test runs at the first row of each block row, and again at `r == rows` where the
        // clamped rows begin. When every block there is left alone, the whole block row is handled
        // in one pass.
        if (!Lines && (r % kCell == 0 || r == rows) &&
            allLeft(wideMapA + (size_t)(mr / kCell * kCell) * width, width)) {
            // Only the marks: every block of this block row (or, above the maps, of the rest) is left alone.
            const int32_t last = r < rows ? r + kCell - 1 - r % kCell : height - 1;
            // Only rows that start a block receive the mark, and only at each block's first
            // column. The other entries of B are not written.
            for (int32_t b = r; b <= last && b < height; ++b)
                if (b % kCell == 0)
                    for (int32_t x0 = 0; x0 < width; x0 += kCell)
                        wideMapB[(size_t)b * width + x0] = kSkipOffset;
            // The loop's `++r` then resumes at the next block row.
            r = last;
            continue;
        }
        const int32_t* shiftRow = wideMapA + (size_t)mr * width;
        // A block's skip test reads its first row's entry only, so every row of the block follows
        // the same decision.
        const int32_t* firsts = wideMapA + (size_t)(mr / kCell * kCell) * width;
        int32_t* out = wideMapB + (size_t)r * width;
        Span span{nullptr, nullptr, Lines ? rowLine[r] : 0, 0, r, 0, width, height, stride};
        for (int32_t x0 = 0; x0 < width; x0 += kCell) {
            // With lines, a block without shifts still goes through `spanOffsets` with null
            // shifts, so only the lines move it.
            const bool mouse = firsts[x0] != kSkipShift;
            if (!Lines && !mouse) {
                // A skipped block is marked on its first row only. Its later rows keep whatever B
                // already held.
                if (r % kCell == 0) out[x0] = kSkipOffset;
                continue;
            }
            span.x0 = x0;
            // The last block of a row may be narrower. Width 20 with 8-pixel blocks gives counts
            // 8, 8 and 4.
            span.count = width - x0 < kCell ? width - x0 : kCell;
            uint16_t shifts[kCell];
            // Wide map A's entries are cut to their low 16 bits here.
            for (int i = 0; i < span.count; ++i) shifts[i] = (uint16_t)shiftRow[x0 + i];
            span.shifts = mouse ? shifts : nullptr;
            span.columns = Lines ? columnLine + x0 : nullptr;
            int32_t offsets[kCell];
            spanOffsets(lv, span, offsets);
            // B stores each offset relative to its own pixel. Pixel `x0+i` of row `r` keeps
            // `spanOffsets`' value minus `r*stride + (x0+i)*3`.
            const int32_t own = r * stride + x0 * 3;
            for (int i = 0; i < span.count; ++i) out[x0 + i] = offsets[i] - own - i * 3;
        }
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun13(int32_t* wideMapB, const int32_t* wideMapA, int32_t width,
                                              int32_t height) {
    // Null buffers or a frame that `frameFits` rejects leave wide map B untouched.
    if (!wideMapB || !wideMapA || !frameFits(width, height)) return;
    buildOffsets<false>(wideMapB, wideMapA, nullptr, nullptr, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun16(int32_t* wideMapB, const int32_t* wideMapA,
                                              const int16_t* columnLine, const int16_t* rowLine,
                                              int32_t width, int32_t height) {
    if (!wideMapB || !wideMapA || !columnLine || !rowLine || !frameFits(width, height)) return;
    buildOffsets<true>(wideMapB, wideMapA, columnLine, rowLine, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun14(const int32_t* wideMapB, const uint8_t* source, uint8_t* target,
                                              int32_t width, int32_t height) {
    if (!wideMapB || !source || !target || !frameFits(width, height)) return;
    const size_t stride = (size_t)strideOf(width);
    const int32_t readLimit = readLimitOf(width, height);
    for (int32_t r = 0; r < height; ++r) {
        // A block row whose every block starts with `kSkipOffset` is skipped whole, and its target
        // rows keep their previous contents.
        if (r % kCell == 0 && allLeft(wideMapB + (size_t)r * width, width)) {
            r += kCell - 1;
            continue;
        }
        const int32_t* offsets = wideMapB + (size_t)r * width;
        const int32_t* firsts = wideMapB + (size_t)(r / kCell * kCell) * width;
        const uint8_t* in = source + (size_t)r * stride;
        uint8_t* out = target + (size_t)r * stride;
        for (int32_t x0 = 0; x0 < width; x0 += kCell) {
            // A left-alone block is tested through its first row, as the builder marked it.
            if (firsts[x0] == kSkipOffset) continue;
            const int count = width - x0 < kCell ? width - x0 : kCell;
            int32_t absolute[kCell];
            // Adding `(x0+i)*3` back makes the offset relative to `in`. An offset of -3 at `x = 5`
            // becomes 12, which is pixel 4 of the same row.
            for (int i = 0; i < count; ++i) absolute[i] = offsets[x0 + i] + (x0 + i) * 3;
            // The read limit is shifted by this row's start so that it is measured from `in`, as
            // the offsets are.
            copySpan(out + (size_t)x0 * 3, in, absolute, count, readLimit - r * (int32_t)stride);
        }
    }
}
