// Cell maps: the wave's slope at every grid point as a quarter-pixel shift, plus which blocks still move.
#include "engine_internal.h"
#include "roriveder.h"

namespace orvo::engine {
namespace {

// Height difference across two cells -> quarter pixels. Below the dead band the shift would round to
// nothing; the knee keeps weak title drops visible without strong desktop drops tearing the picture.
inline int16_t slopeToQuarter(int32_t dh) {
    const int32_t a = dh < 0 ? -dh : dh;
    if (a < 32) return 0;
    int32_t q = a <= 1024 ? a / 16 : 64 + (a - 1024) / 128;
    if (q > kMaxQuarter) q = kMaxQuarter;
    return (int16_t)(dh < 0 ? -q : q);
}

inline int32_t at(const int16_t* grid, int32_t x, int32_t y, int32_t gridW, int32_t gridH) {
    return (x < 0 || y < 0 || x >= gridW || y >= gridH) ? 0 : grid[(int64_t)y * gridW + x];
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun3(int16_t* cellMapA, int16_t* cellMapB, const int16_t* grid,
                                             int32_t gridW, int32_t gridH) {
    if (!cellMapA || !cellMapB || !grid || gridW < 1 || gridH < 1) return;
    for (int32_t y = 0; y < gridH; ++y)
        for (int32_t x = 0; x < gridW; ++x) {
            const int64_t c = (int64_t)y * gridW + x;
            const int16_t qx =
                slopeToQuarter(at(grid, x + 1, y, gridW, gridH) - at(grid, x - 1, y, gridW, gridH));
            const int16_t qy =
                slopeToQuarter(at(grid, x, y + 1, gridW, gridH) - at(grid, x, y - 1, gridW, gridH));
            cellMapA[c] = qx;
            cellMapB[c] = (int16_t)(qy * 4 + stillCount(cellMapB[c]));
        }
    // A block moves while any of its corners has a shift; it keeps rendering for kStill steps after.
    for (int32_t y = 0; y < gridH; ++y) {
        const int32_t y1 = y + 1 < gridH ? y + 1 : y;
        for (int32_t x = 0; x < gridW; ++x) {
            const int32_t x1 = x + 1 < gridW ? x + 1 : x;
            const int64_t c00 = (int64_t)y * gridW + x, c10 = (int64_t)y * gridW + x1;
            const int64_t c01 = (int64_t)y1 * gridW + x, c11 = (int64_t)y1 * gridW + x1;
            const int moving =
                (cellMapA[c00] | cellMapA[c10] | cellMapA[c01] | cellMapA[c11] | quarterY(cellMapB[c00]) |
                 quarterY(cellMapB[c10]) | quarterY(cellMapB[c01]) | quarterY(cellMapB[c11])) != 0;
            const int count = stillCount(cellMapB[c00]);
            const int next = moving ? 0 : (count < kStill ? count + 1 : kStill);
            cellMapB[c00] = (int16_t)(quarterY(cellMapB[c00]) * 4 + next);
        }
    }
}
