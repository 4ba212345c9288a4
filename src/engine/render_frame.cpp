// The render both pixel modes share: block rows whose table is all zero cost one scan, and the blocks
// that render are walked as runs of whole rows, never pixel by pixel.
#include "engine_internal.h"
#include "span.h"

namespace orvo::engine {
namespace {

constexpr int32_t kMaxRuns = 32767 / kCell + 2;
// Block rows wider than this are rendered in pieces (2048 pixels: a display 2560 wide takes two).
constexpr int32_t kPieceColumns = 2048;

struct Runs {
    uint16_t x0[kMaxRuns], x1[kMaxRuns];
    uint8_t mouse[kMaxRuns];
    int count;
};

// Pixel runs of one block row: the rendered blocks only, or with lines the whole row split where the
// mouse shifts start and stop.
void findRuns(const int16_t* table, int32_t gridW, int32_t width, bool wholeRow, Runs& runs) {
    runs.count = 0;
    int32_t bx = 0;
    while (bx < gridW) {
        const bool mouse = table[bx] != 0;
        int32_t end = bx + 1;
        while (end < gridW && (table[end] != 0) == mouse) ++end;
        const int32_t x0 = bx * kCell, x1 = end * kCell < width ? end * kCell : width;
        if ((mouse || wholeRow) && x0 < x1) {
            runs.x0[runs.count] = (uint16_t)x0;
            runs.x1[runs.count] = (uint16_t)x1;
            runs.mouse[runs.count] = mouse;
            ++runs.count;
        }
        bx = end;
    }
}

} // namespace

void renderFrame(const Displacement& d, const uint8_t* source, uint8_t* target, int32_t width,
                 int32_t height) {
    const int32_t gridW = gridWidthOf(width), gridH = gridHeightOf(height), rows = mapRows(gridH);
    const bool lines = d.columns || d.rows;
    if (!lines && ((d.quiet && *d.quiet == kQuiet) || allZero(d.table, tableSize(gridW, gridH)))) return;
    RowJob job{source,
               nullptr,
               nullptr,
               d.columns,
               0,
               0,
               0,
               width,
               height,
               strideOf(width),
               readLimitOf(width, height)};
    const Level lv = level();
    const SpanKernel span = spanKernel(lv, job.stride);
    // Block rows without lines fill their shifts on the way where the level can.
    const FilledSpanKernel filledSpan = lines || d.shifts ? nullptr : filledSpanKernel(lv, job.stride);
    const CellMaps kept{d.keptCellMapA, d.keptCellMapB, gridW, gridH, width};
    // One block row's shifts, filled from the kept cell maps a piece of the row at a time: they are read
    // back while still in the cache.
    uint16_t filled[kCell * kPieceColumns];
    Runs runs;
    // A grid row's largest vertical shift in quarters, kept for the next block row, which shares the row.
    int32_t measuredRow = -1, measuredQuarters = 0;
    auto quartersOf = [&](int32_t gy) {
        if (gy != measuredRow) {
            measuredRow = gy;
            measuredQuarters = largestQuarterY(kept.b + (int64_t)gy * gridW, gridW);
        }
        return measuredQuarters;
    };
    for (int32_t r = 0; r < height;) {
        const int32_t by = (r < rows ? r : rows - 1) / kCell, r0 = by * kCell;
        // Rows above the maps repeat the last map row, so they belong to the last block row.
        const int32_t end = (by + 1) * kCell >= rows ? height : (by + 1) * kCell;
        const int16_t* table = d.table + (int64_t)by * gridW;
        runs.count = 0;
        if (lines || !allZero(table, gridW)) findRuns(table, gridW, width, lines, runs);
        if (runs.count == 0) {
            r = end;
            continue;
        }
        // A bilinear fill never moves a pixel farther than its block's corners do (rounded), so the rows of a
        // calm block row need no clamp well before the frame's top and bottom.
        job.reachY = kMaxShift;
        if (!d.shifts) {
            const int32_t below = quartersOf(by), above = quartersOf(by + 1 < gridH ? by + 1 : by);
            const int32_t quarters = below > above ? below : above;
            const int32_t reach = ((quarters < kMaxQuarter ? quarters : kMaxQuarter) + 2) / 4;
            job.reachY = reach < kMaxShift ? reach : kMaxShift;
        }
        if (filledSpan && end <= rows) {
            // Without lines every run renders blocks the table marks, which are the blocks a fill refills.
            job.row = r;
            job.out = target + (size_t)r * job.stride;
            job.shifts = nullptr;
            for (int k = 0; k < runs.count; ++k) filledSpan(job, end - r, kept, by, runs.x0[k], runs.x1[k]);
            r = end;
            continue;
        }
        for (int32_t from = 0; from < width; from += kPieceColumns) {
            const int32_t to = width - from < kPieceColumns ? width : from + kPieceColumns;
            // Every block the table renders gets its shifts.
            if (!d.shifts) {
                const int32_t firstBlock = from / kCell, lastBlock = (to + kCell - 1) / kCell;
                fillBlockRow(lv, kept, by, firstBlock, lastBlock, table + firstBlock, filled, kPieceColumns);
            }
            for (int32_t row = r; row < end; ++row) {
                const int32_t mapRow = row < rows ? row : rows - 1;
                job.row = row;
                job.out = target + (size_t)row * job.stride;
                job.shifts =
                    d.shifts ? d.shifts + (size_t)mapRow * width : filled + (mapRow - r0) * kPieceColumns;
                job.shiftsFrom = d.shifts ? 0 : from;
                job.rowShift = d.rows ? d.rows[row] : 0;
                job.rowLight = d.rows ? rowLight(d.rows, row, height) : 0;
                for (int k = 0; k < runs.count; ++k) {
                    const int32_t x0 = runs.x0[k] > from ? runs.x0[k] : from,
                                  x1 = runs.x1[k] < to ? runs.x1[k] : to;
                    if (x0 < x1) span(job, x0, x1, runs.mouse[k]);
                }
            }
        }
        r = end;
    }
}

} // namespace orvo::engine
