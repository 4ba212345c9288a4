// Records in the block table which blocks the render step draws, and keeps the cell maps it fills their pixel
// shifts from. Frames too small to keep them get the shifts here, by bilinear interpolation, only in the
// blocks that still have to be rendered and whose corners changed.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orvo::engine {
namespace {

Corners cornersOf(const int16_t* cellMapA, const int16_t* cellMapB, int32_t bx, int32_t by, int32_t gridW,
                  int32_t gridH) {
    const int32_t x1 = bx + 1 < gridW ? bx + 1 : bx;
    const int32_t y1 = by + 1 < gridH ? by + 1 : by;
    const int64_t idx[4] = {(int64_t)by * gridW + bx, (int64_t)by * gridW + x1, (int64_t)y1 * gridW + bx,
                            (int64_t)y1 * gridW + x1};
    Corners c;
    for (int k = 0; k < 4; ++k) {
        c.x[k] = (int16_t)clampInt(cellMapA[idx[k]], -kMaxQuarter, kMaxQuarter);
        c.y[k] = (int16_t)clampInt(quarterY(cellMapB[idx[k]]), -kMaxQuarter, kMaxQuarter);
    }
    return c;
}

// Blocks one at a time at the scalar level.
void fillBlocks(Level lv, const BlockRun& run) {
    if (lv >= kAvx512) {
        fillBlocksAvx512(run);
        return;
    }
    if (lv >= kAvx2) {
        fillBlocksAvx2(run);
        return;
    }
    if (lv >= kSse2) {
        fillBlocksSse2(run);
        return;
    }
    for (int32_t k = 0; k < run.count; ++k)
        if (run.refill[k])
            fillBlock(lv, cornersOf(run.cellMapA, run.cellMapB, run.first + k, run.by, run.gridW, run.gridH),
                      run.rows, blockColumns(run, k), run.out + (int64_t)k * kCell, run.outStride);
}

inline int roundShift(int32_t v) {
    return v >= 0 ? (v + 128) >> 8 : -((-v + 128) >> 8);
}

// One block row's table entries and refill flags from its still counters and refill bits; blocks from
// `inside` on have no pixels and are never refilled. Returns kRendering and kRefilled, as they apply.
constexpr int kRendering = 1, kRefilled = 2;

int markRowScalar(const int16_t* cells, int16_t* table, int16_t* refill, int32_t from, int32_t gridW,
                  int32_t inside) {
    int marks = 0;
    for (int32_t bx = from; bx < gridW; ++bx) {
        const bool render = stillCount(cells[bx]) < kStill;
        refill[bx] = render && needsRefill(cells[bx]) && bx < inside;
        table[bx] = render;
        marks |= (render ? kRendering : 0) | (refill[bx] ? kRefilled : 0);
    }
    return marks;
}

#if defined(__i386__) || defined(__x86_64__)
__attribute__((target("avx2"))) int markRowAvx2(const int16_t* cells, int16_t* table, int16_t* refill,
                                                int32_t gridW, int32_t inside) {
    const __m256i three = _mm256_set1_epi16(3), bit = _mm256_set1_epi16(kRefill), one = _mm256_set1_epi16(1);
    __m256i rendering = _mm256_setzero_si256(), refilled = rendering;
    int32_t bx = 0;
    for (; bx + 16 <= inside; bx += 16) {
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + bx));
        const __m256i render = _mm256_cmpgt_epi16(three, _mm256_and_si256(b, three));
        const __m256i fill = _mm256_and_si256(render, _mm256_cmpeq_epi16(_mm256_and_si256(b, bit), bit));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(table + bx), _mm256_and_si256(render, one));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(refill + bx), _mm256_and_si256(fill, one));
        rendering = _mm256_or_si256(rendering, render);
        refilled = _mm256_or_si256(refilled, fill);
    }
    return markRowScalar(cells, table, refill, bx, gridW, inside) |
           (_mm256_testz_si256(rendering, rendering) ? 0 : kRendering) |
           (_mm256_testz_si256(refilled, refilled) ? 0 : kRefilled);
}
#endif

int markRow(Level lv, const int16_t* cells, int16_t* table, int16_t* refill, int32_t gridW, int32_t inside) {
#if defined(__i386__) || defined(__x86_64__)
    if (lv >= kAvx2) return markRowAvx2(cells, table, refill, gridW, inside);
#endif
    (void)lv;
    return markRowScalar(cells, table, refill, 0, gridW, inside);
}

// Marks the blocks that render in the table (1, else 0) and, given `shifts`, fills the pixel shifts of those
// whose corners changed. Returns whether any block was refilled.
bool expand(uint16_t* shifts, int16_t* table, const int16_t* cellMapA, const int16_t* cellMapB, int32_t gridW,
            int32_t gridH, int32_t width) {
    const int64_t size = tableSize(gridW, gridH);
    int16_t* quiet = hasQuietSlot(width, gridW, gridH) ? table + size : nullptr;
    // Still water: nothing renders now and nothing rendered last time.
    const bool wasQuiet = (quiet && *quiet == kQuiet) || allZero(table, size);
    if (wasQuiet && allEqual(cellMapB, size, kStill)) {
        if (quiet) *quiet = kQuiet;
        return false;
    }
    bool rendering = false, refilled = false;
    const Level lv = level();
    for (int32_t by = 0; by < blockRows(gridH); ++by) {
        const int64_t at = (int64_t)by * gridW;
        if (allEqual(cellMapB + at, gridW, kStill) && allZero(table + at, gridW)) continue;
        int16_t refill[kMaxGridWidth];
        const int marks = markRow(lv, cellMapB + at, table + at, refill, gridW, (width + kCell - 1) / kCell);
        const bool any = marks & kRefilled;
        rendering |= (marks & kRendering) != 0;
        if (any && shifts)
            fillBlockRow(lv, {cellMapA, cellMapB, gridW, gridH, width}, by, 0, gridW, refill,
                         shifts + (int64_t)by * kCell * width, width);
        refilled |= any;
    }
    if (quiet) *quiet = rendering ? 0 : kQuiet;
    return refilled;
}

// The cell maps as this step left them, for the render to fill the shifts from.
void keepCells(int16_t* to, const int16_t* cellMapA, const int16_t* cellMapB, int32_t gridW, int32_t gridH) {
    const int64_t points = (int64_t)gridW * gridH;
    std::memcpy(to, cellMapA, sizeof(int16_t) * points);
    std::memcpy(to + points, cellMapB, sizeof(int16_t) * points);
}

} // namespace

void fillBlockRow(Level lv, const CellMaps& cells, int32_t by, int32_t from, int32_t to,
                  const int16_t* refill, uint16_t* out, int32_t outStride) {
    const int32_t r0 = by * kCell, rows = mapRows(cells.gridH);
    const int nr = rows - r0 < kCell ? rows - r0 : kCell;
    for (int32_t first = from; first < to; first += kBlockRun) {
        const int32_t count = to - first < kBlockRun ? to - first : kBlockRun;
        if (allZero(refill + (first - from), count)) continue;
        const BlockRun run{cells.a,
                           cells.b,
                           cells.gridW,
                           cells.gridH,
                           cells.width,
                           by,
                           first,
                           count,
                           refill + (first - from),
                           nr,
                           out + (int64_t)(first - from) * kCell,
                           outStride};
        fillBlocks(lv, run);
    }
}

void fillBlockScalar(const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride) {
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const int32_t w[4] = {(8 - i) * (8 - j), i * (8 - j), (8 - i) * j, i * j};
            int32_t vx = 0, vy = 0;
            for (int k = 0; k < 4; ++k) {
                vx += c.x[k] * w[k];
                vy += c.y[k] * w[k];
            }
            out[(int64_t)j * outStride + i] = packShift(roundShift(vx), roundShift(vy));
        }
}

void fillBlock(Level lv, const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride) {
    if (lv >= kSse2)
        fillBlockSse2(c, rows, cols, out, outStride);
    else
        fillBlockScalar(c, rows, cols, out, outStride);
}

} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun4(int16_t* pixelMapA, int16_t* pixelMapB, const int16_t* cellMapA,
                                             const int16_t* cellMapB, int32_t gridW, int32_t gridH,
                                             int32_t width) {
    if (!pixelMapA || !pixelMapB || !cellMapA || !cellMapB || !gridFits(gridW, gridH, width)) return;
    if (!keepsCells(width, gridH)) {
        expand(reinterpret_cast<uint16_t*>(pixelMapA), pixelMapB, cellMapA, cellMapB, gridW, gridH, width);
        return;
    }
    // The render fills the shifts itself, from the corners kept here.
    if (expand(nullptr, pixelMapB, cellMapA, cellMapB, gridW, gridH, width))
        keepCells(pixelMapA, cellMapA, cellMapB, gridW, gridH);
}

// Wide map A holds the same two maps one after the other, and a mark tells Fun13 and Fun16 when to copy them.
extern "C" void RORIVEDER_CALL RoriveDerFun12(int32_t* wideMapA, const int16_t* cellMapA,
                                              const int16_t* cellMapB, int32_t gridW, int32_t gridH,
                                              int32_t width) {
    if (!wideMapA || !cellMapA || !cellMapB || !gridFits(gridW, gridH, width)) return;
    int16_t* wide = reinterpret_cast<int16_t*>(wideMapA);
    int16_t* table = wide + (int64_t)width * mapRows(gridH);
    if (!wideCompact(width, gridH)) {
        expand(reinterpret_cast<uint16_t*>(wide), table, cellMapA, cellMapB, gridW, gridH, width);
        return;
    }
    // Fun13 and Fun16 pass the corners kept here on to wide map B when a block was refilled.
    const bool refilled = expand(nullptr, table, cellMapA, cellMapB, gridW, gridH, width);
    if (refilled) keepCells(wide, cellMapA, cellMapB, gridW, gridH);
    table[tableSize(gridW, gridH) + kRefilledMark] = refilled;
}
