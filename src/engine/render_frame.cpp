// The render both pixel modes share: block rows whose table is all zero cost one scan, and the blocks
// that render are walked as runs of whole rows, never pixel by pixel.
#include "engine_internal.h"
#include "span.h"

namespace orvo::engine {
namespace {

constexpr int32_t kMaxRuns = 32767 / kCell + 2;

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
    const SpanKernel span = spanKernel(level(), job.stride);
    Runs runs;
    for (int32_t r = 0; r < height;) {
        const int32_t by = (r < rows ? r : rows - 1) / kCell;
        // Rows above the maps repeat the last map row, so they belong to the last block row.
        const int32_t end = (by + 1) * kCell >= rows ? height : (by + 1) * kCell;
        const int16_t* table = d.table + (int64_t)by * gridW;
        runs.count = 0;
        if (lines || !allZero(table, gridW)) findRuns(table, gridW, width, lines, runs);
        if (runs.count == 0) {
            r = end;
            continue;
        }
        for (; r < end; ++r) {
            job.row = r;
            job.out = target + (size_t)r * job.stride;
            job.shifts = d.shifts + (size_t)(r < rows ? r : rows - 1) * width;
            job.rowShift = d.rows ? d.rows[r] : 0;
            job.rowLight = d.rows ? rowLight(d.rows, r, height) : 0;
            for (int k = 0; k < runs.count; ++k) span(job, runs.x0[k], runs.x1[k], runs.mouse[k]);
        }
    }
}

} // namespace orvo::engine
