// Spreads the cell maps to every pixel (pixel map A / wide map A) by bilinear interpolation, only in the
// blocks that still have to be rendered, and records those blocks for the render step.
#include "engine_internal.h"
#include "roriveder.h"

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

inline int roundShift(int32_t v) {
    return v >= 0 ? (v + 128) >> 8 : -((-v + 128) >> 8);
}

// Visits every block the maps hold with its pixel extent; rows above mapRows() belong to the render.
// Visits the blocks the maps hold with their pixel extent; rows above mapRows() belong to the render.
// Block rows where nothing renders now and nothing rendered last time are passed over whole.
template <class Visit>
void forEachBlock(const int16_t* cellMapB, int32_t gridW, int32_t gridH, int32_t width, Visit visit) {
    const int32_t rows = mapRows(gridH);
    for (int32_t by = 0; by < blockRows(gridH); ++by) {
        if (!visit.rowChanged(by)) continue;
        const int32_t r0 = by * kCell;
        const int nr = rows - r0 < kCell ? rows - r0 : kCell;
        for (int32_t bx = 0; bx < gridW; ++bx) {
            const int32_t x0 = bx * kCell;
            const int nc = width - x0 < kCell ? width - x0 : kCell;
            const int16_t b = cellMapB[(int64_t)by * gridW + bx];
            visit(bx, by, x0, r0, nc, nr, stillCount(b) < kStill, needsRefill(b));
        }
    }
}

} // namespace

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
    struct Visit {
        int16_t *shifts, *table;
        const int16_t *cellMapA, *cellMapB;
        int32_t gridW, gridH, width;
        Level lv;
        bool rowChanged(int32_t by) const {
            const int64_t at = (int64_t)by * gridW;
            return !(allEqual(cellMapB + at, gridW, kStill) && allZero(table + at, gridW));
        }
        void operator()(int32_t bx, int32_t by, int32_t x0, int32_t r0, int nc, int nr, bool render,
                        bool refill) const {
            table[(int64_t)by * gridW + bx] = render;
            if (render && refill && nc > 0)
                fillBlock(lv, cornersOf(cellMapA, cellMapB, bx, by, gridW, gridH), nr, nc,
                          reinterpret_cast<uint16_t*>(shifts) + (int64_t)r0 * width + x0, width);
        }
    };
    forEachBlock(cellMapB, gridW, gridH, width,
                 Visit{pixelMapA, pixelMapB, cellMapA, cellMapB, gridW, gridH, width, level()});
}

extern "C" void RORIVEDER_CALL RoriveDerFun12(int32_t* wideMapA, const int16_t* cellMapA,
                                              const int16_t* cellMapB, int32_t gridW, int32_t gridH,
                                              int32_t width) {
    if (!wideMapA || !cellMapA || !cellMapB || !gridFits(gridW, gridH, width)) return;
    struct Visit {
        int32_t* wide;
        const int16_t *cellMapA, *cellMapB;
        int32_t gridW, gridH, width;
        Level lv;
        bool rowChanged(int32_t by) const { return !allEqual(cellMapB + (int64_t)by * gridW, gridW, kStill); }
        void operator()(int32_t bx, int32_t by, int32_t x0, int32_t r0, int nc, int nr, bool render,
                        bool refill) const {
            if (nc <= 0 || (render && !refill)) return;
            int32_t* out = wide + (int64_t)r0 * width + x0;
            if (!render) {
                out[0] = kSkipShift;
                return;
            }
            uint16_t block[kCell * kCell];
            fillBlock(lv, cornersOf(cellMapA, cellMapB, bx, by, gridW, gridH), nr, nc, block, kCell);
            for (int j = 0; j < nr; ++j)
                for (int i = 0; i < nc; ++i) out[(int64_t)j * width + i] = block[j * kCell + i];
        }
    };
    forEachBlock(cellMapB, gridW, gridH, width,
                 Visit{wideMapA, cellMapA, cellMapB, gridW, gridH, width, level()});
}
