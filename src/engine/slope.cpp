// Cell maps: the wave's slope at every grid point as a quarter-pixel shift, plus which blocks still move.
#include "slope.h"
#include "roriveder.h"

namespace orvo::engine {
namespace {

constexpr int32_t kMaxTrackedRows = 4200;

// Slopes of one grid row; returns whether any shift in it is non-zero.
bool slopeRow(Level lv, int16_t* a, int16_t* b, const int16_t* below, const int16_t* row,
              const int16_t* above, int32_t gridW) {
    int16_t any = 0;
    auto cell = [&](int32_t x) {
        const int32_t left = x > 0 ? row[x - 1] : 0, right = x + 1 < gridW ? row[x + 1] : 0;
        const int16_t qx = slopeToQuarter(right - left);
        const int16_t qy = slopeToQuarter((above ? above[x] : 0) - (below ? below[x] : 0));
        const bool changed = qx != a[x] || qy != quarterY(b[x]);
        a[x] = qx;
        b[x] = packCellB(qy, changed, stillCount(b[x]));
        any |= qx | qy;
    };
    int32_t x = 0;
    if (gridW > 2) {
        cell(0);
        x = 1;
#if defined(__i386__) || defined(__x86_64__)
        if (lv >= kAvx2) x = slopeInteriorAvx2(a, b, below, row, above, x, gridW - 1, any);
        if (lv >= kSse2) x = slopeInteriorSse2(a, b, below, row, above, x, gridW - 1, any);
#endif
    }
    (void)lv;
    for (; x < gridW; ++x) cell(x);
    return any != 0;
}

// Still counters and refill bits of one block row from its corners. A block needs new pixel shifts when a
// corner changed or when it was left alone last step (its shifts were not kept up then).
void countRow(Level lv, int16_t* b, const int16_t* a, const int16_t* aTop, const int16_t* bTop,
              int32_t gridW) {
    int32_t x = 0;
#if defined(__i386__) || defined(__x86_64__)
    if (lv >= kAvx2) x = countInteriorAvx2(b, a, aTop, bTop, x, gridW - 1);
    if (lv >= kSse2) x = countInteriorSse2(b, a, aTop, bTop, x, gridW - 1);
#endif
    (void)lv;
    for (; x < gridW; ++x) {
        const int32_t x1 = x + 1 < gridW ? x + 1 : x;
        const int moving = (a[x] | a[x1] | aTop[x] | aTop[x1] | quarterY(b[x]) | quarterY(b[x1]) |
                            quarterY(bTop[x]) | quarterY(bTop[x1])) != 0;
        const bool changed = (b[x] | b[x1] | bTop[x] | bTop[x1]) & kRefill;
        const int count = stillCount(b[x]);
        const int next = moving ? 0 : (count < kStill ? count + 1 : kStill);
        // While rendering the bit asks for new shifts; on the step a block is left alone it asks for the
        // mark that tells the render so. A block left alone for longer reads exactly kStill.
        const bool refill = next < kStill ? changed || count == kStill : count < kStill;
        b[x] = packCellB(quarterY(b[x]), refill, next);
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun3(int16_t* cellMapA, int16_t* cellMapB, const int16_t* grid,
                                             int32_t gridW, int32_t gridH) {
    if (!cellMapA || !cellMapB || !grid || !gridAccepted(gridW, gridH)) return;
    // Still water everywhere and every counter full: nothing changes. A full counter needs all four corners
    // without shift, and every point is some block's corner, so cell map A is all zero as well.
    const int64_t cells = (int64_t)gridW * gridH;
    if (allZero(grid, cells) && allEqual(cellMapB, cells, kStill)) return;
    // Rows of still water are only scanned: their shifts are zero and their counters already full.
    const Level lv = level();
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
            any = slopeRow(lv, a, b, y > 0 ? grid + at - gridW : nullptr, grid + at,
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
        countRow(lv, b, cellMapA + (int64_t)y * gridW, cellMapA + (int64_t)y1 * gridW,
                 cellMapB + (int64_t)y1 * gridW, gridW);
    }
}
