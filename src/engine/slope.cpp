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
    int32_t q = a <= 1024 ? a / 32 : 32 + (a - 1024) / 128;
    if (q > kMaxQuarter) q = kMaxQuarter;
    return (int16_t)(dh < 0 ? -q : q);
}

constexpr int32_t kMaxTrackedRows = 4200;

// Slopes of one grid row; returns whether any shift in it is non-zero.
bool slopeRow(int16_t* a, int16_t* b, const int16_t* below, const int16_t* row, const int16_t* above,
              int32_t gridW) {
    int16_t any = 0;
    for (int32_t x = 0; x < gridW; ++x) {
        const int32_t left = x > 0 ? row[x - 1] : 0, right = x + 1 < gridW ? row[x + 1] : 0;
        const int16_t qx = slopeToQuarter(right - left);
        const int16_t qy = slopeToQuarter((above ? above[x] : 0) - (below ? below[x] : 0));
        const bool changed = qx != a[x] || qy != quarterY(b[x]);
        a[x] = qx;
        b[x] = packCellB(qy, changed, stillCount(b[x]));
        any |= qx | qy;
    }
    return any != 0;
}

// Still counters and refill bits of one block row from its corners. A block needs new pixel shifts when a
// corner changed or when it was left alone last step (its shifts were not kept up then).
void countRow(int16_t* b, const int16_t* a, const int16_t* aTop, const int16_t* bTop, int32_t gridW) {
    for (int32_t x = 0; x < gridW; ++x) {
        const int32_t x1 = x + 1 < gridW ? x + 1 : x;
        const int moving = (a[x] | a[x1] | aTop[x] | aTop[x1] | quarterY(b[x]) | quarterY(b[x1]) |
                            quarterY(bTop[x]) | quarterY(bTop[x1])) != 0;
        const bool changed = (b[x] | b[x1] | bTop[x] | bTop[x1]) & kRefill;
        const int count = stillCount(b[x]);
        const int next = moving ? 0 : (count < kStill ? count + 1 : kStill);
        b[x] = packCellB(quarterY(b[x]), changed || count == kStill, next);
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun3(int16_t* cellMapA, int16_t* cellMapB, const int16_t* grid,
                                             int32_t gridW, int32_t gridH) {
    if (!cellMapA || !cellMapB || !grid || gridW < 1 || gridH < 1) return;
    // Rows of still water are only scanned: their shifts are zero and their counters already full.
    bool shifted[kMaxTrackedRows];
    const bool track = gridH <= kMaxTrackedRows;
    bool zeroBelow = true, zeroHere = allZero(grid, gridW);
    for (int32_t y = 0; y < gridH; ++y) {
        const int64_t at = (int64_t)y * gridW;
        int16_t* a = cellMapA + at;
        int16_t* b = cellMapB + at;
        const bool hasAbove = y + 1 < gridH;
        const bool zeroAbove = !hasAbove || allZero(grid + at + gridW, gridW);
        bool any = true;
        if (zeroBelow && zeroHere && zeroAbove && track) {
            any = false;
            if (!allEqual(b, gridW, kStill) || !allZero(a, gridW)) {
                for (int32_t x = 0; x < gridW; ++x) {
                    b[x] = packCellB(0, a[x] != 0 || quarterY(b[x]) != 0, stillCount(b[x]));
                    a[x] = 0;
                }
            }
        } else {
            any = slopeRow(a, b, y > 0 ? grid + at - gridW : nullptr, grid + at,
                           hasAbove ? grid + at + gridW : nullptr, gridW);
        }
        if (track) shifted[y] = any;
        zeroBelow = zeroHere;
        zeroHere = zeroAbove;
    }
    // A block moves while any of its corners has a shift; it keeps rendering for kStill steps after.
    for (int32_t y = 0; y < gridH; ++y) {
        const int32_t y1 = y + 1 < gridH ? y + 1 : y;
        int16_t* b = cellMapB + (int64_t)y * gridW;
        if (track && !shifted[y] && !shifted[y1] && allEqual(b, gridW, kStill)) continue;
        countRow(b, cellMapA + (int64_t)y * gridW, cellMapA + (int64_t)y1 * gridW,
                 cellMapB + (int64_t)y1 * gridW, gridW);
    }
}
