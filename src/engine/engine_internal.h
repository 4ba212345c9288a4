/* Shared pieces of the ripple engine: frame geometry, displacement packing, kernel selection.
 *
 * Buffer layouts (all rows bottom-up, like the surfaces):
 *   cell map B  per grid point: vertical displacement in quarter pixels * 8, plus for the block whose
 *               bottom-left corner is that point a refill bit (4: its pixel shifts are stale, or it
 *               was just left alone) and a still counter (0..3, kStill = left alone). Between Fun3's
 *               passes the bit says the point's shift changed. Exactly kStill: long left alone.
 *   cell map A  per grid point: horizontal displacement in quarter pixels.
 *   pixel map A copies of cell maps A and B (gridW x gridH entries each) as of the last step that
 *               refilled a block: the render fills each block row's pixel shifts from them (see
 *               keepsCells). Frames too small for the copies hold per pixel of the mapRows() rows its
 *               packed shift (low byte dx, high byte dy, whole pixels).
 *   pixel map B the block table: gridW entries per block row, 0 = leave the block alone, else render;
 *               then the quiet mark, where there is room.
 *   wide map A  (int16 view) copies of cell maps A and B (gridW x gridH entries each) as of the last step
 *               that refilled a block, then the block table at width * mapRows(), its quiet mark and,
 *               right after it, whether this step refilled a block (see kRefilledMark). Thin frames (see
 *               wideCompact) hold pixel map A's shifts in place of the cell maps, and no such mark.
 *   wide map B  (int16 view) wide map A's cell maps, copied when Fun12 refilled a block, for the render
 *               to fill shifts from; the table as last copied, a lines flag, a quiet mark and copies of
 *               the column and row lines (see WideLayout). Thin frames hold per frame pixel its source
 *               pixel's index (low 24 bits) and its light (int8, high byte), or kSkipPixel. Rows above
 *               mapRows() repeat the last map row.
 *
 * No map stores light: the render derives it from the packed shifts and the lines (see pixelLight).
 */
#ifndef ORVO_ENGINE_INTERNAL_H
#define ORVO_ENGINE_INTERNAL_H

#include <cstdint>

namespace orvo::engine {

constexpr int kCell = 8;
constexpr int kMaxShift = 127;
constexpr int kMaxQuarter = kMaxShift * 4;
// A block stops rendering this many steps after it went still: the last render restores the source.
constexpr int kStill = 3;
constexpr int64_t kRefilledMark = 1;
constexpr int32_t kSkipPixel = INT32_MIN;

inline int32_t strideOf(int32_t width) {
    return (width * 3 + 3) & ~3;
}
inline int32_t mapRows(int32_t gridH) {
    return gridH > 1 ? (gridH - 1) * kCell : 1;
}
inline int32_t blockRows(int32_t gridH) {
    return gridH > 1 ? gridH - 1 : 1;
}
// The largest frames Fun7 accepts. Every exported function refuses anything larger, so fixed per-row arrays
// and 32-bit offsets hold for callers that never asked Fun7.
constexpr int32_t kMaxSide = 32767;
constexpr int64_t kMaxPixels = int64_t(1) << 27;
inline bool frameFits(int32_t width, int32_t height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
           (int64_t)width * height <= kMaxPixels;
}
// A grid some accepted frame has: its cells cover at most that frame's pixels.
inline bool gridAccepted(int32_t gridW, int32_t gridH) {
    return gridW >= 1 && gridH >= 1 && gridW <= kMaxSide / kCell + 1 && gridH <= kMaxSide / kCell + 1 &&
           (int64_t)(gridW - 1) * (gridH - 1) * kCell * kCell <= kMaxPixels;
}
inline bool gridFits(int32_t gridW, int32_t gridH, int32_t width) {
    return width >= 1 && width <= kMaxSide && gridW == width / kCell + 1 && gridAccepted(gridW, gridH) &&
           (int64_t)width * (gridH - 1) * kCell <= kMaxPixels;
}
// The highest source offset where 4 bytes can be read.
inline int32_t readLimitOf(int32_t width, int32_t height) {
    return strideOf(width) * height - 4;
}
inline int32_t gridWidthOf(int32_t width) {
    return width / kCell + 1;
}
inline int32_t gridHeightOf(int32_t height) {
    return height / kCell + 1;
}
inline int64_t tableSize(int32_t gridW, int32_t gridH) {
    return (int64_t)gridW * blockRows(gridH);
}

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

inline uint16_t packShift(int dx, int dy) {
    return (uint16_t)((uint8_t)dx | ((uint8_t)dy << 8));
}
inline int shiftX(uint32_t packed) {
    return (int8_t)(packed & 0xff);
}
inline int shiftY(uint32_t packed) {
    return (int8_t)((packed >> 8) & 0xff);
}

constexpr int kRefill = 4;
inline int quarterY(int16_t b) {
    return b >> 3;
}
inline int stillCount(int16_t b) {
    return b & 3;
}
inline bool needsRefill(int16_t b) {
    return (b & kRefill) != 0;
}
inline int16_t packCellB(int qy, bool refill, int count) {
    return (int16_t)(qy * 8 + (refill ? kRefill : 0) + count);
}

// Whole-row tests that let still water cost almost nothing.
bool allEqual(const int16_t* p, int64_t n, int16_t value);
// The largest |quarterY| among n cell map B entries.
int32_t largestQuarterY(const int16_t* b, int64_t n);
inline bool allZero(const int16_t* p, int64_t n) {
    return allEqual(p, n, 0);
}

// Light from the upper left of the screen: faces tilted toward it brighten, the others darken. A mouse
// shift follows the slope (dx with the height's rise to the right, dy with its rise upward), so dx - dy is
// how far a face turns toward the light. A line is lit from its own slope, its entries taken as heights.
constexpr int kShiftLight = 3; // per pixel of dx - dy
constexpr int kLineLight = 6;  // per unit of difference across two line entries
constexpr int kLineSpan = 16;  // the steepest line difference that still adds light
constexpr int kMaxLight = 96;  // bright enough to see on any picture, not enough to wash it out
inline int shiftLight(uint32_t packed) {
    return (shiftX(packed) - shiftY(packed)) * kShiftLight;
}
inline int lineLight(int32_t before, int32_t after) {
    return clampInt(after - before, -kLineSpan, kLineSpan) * kLineLight;
}
// Faces that rise to the right or fall toward the top face the light: rows count upward.
inline int columnLight(const int16_t* columns, int32_t x, int32_t width) {
    return lineLight(columns[x > 0 ? x - 1 : 0], columns[x + 1 < width ? x + 1 : x]);
}
inline int rowLight(const int16_t* rows, int32_t r, int32_t height) {
    return lineLight(rows[r + 1 < height ? r + 1 : r], rows[r > 0 ? r - 1 : 0]);
}
inline int pixelLight(int sum) {
    return clampInt(sum, -kMaxLight, kMaxLight);
}
inline uint8_t lit(uint8_t v, int light) {
    return (uint8_t)clampInt(v + light, 0, 255);
}

inline void copyPixel(uint8_t* out, const uint8_t* in) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// Kernel levels; the scalar level defines the results, the others must match it bit for bit.
enum Level { kScalar = 0, kSse2 = 1, kSse41 = 2, kAvx2 = 3, kAvx512 = 4 };
Level level();
// Tests pin a level; Fun8 resets it to the best the processor has, within the caps.
void forceLevel(Level wanted);
Level bestLevel();
// The level Fun8 picks: the best the processor has, no higher than ORVO_ENGINE_LEVEL (scalar, sse2, avx2,
// avx512) and the cap benchmarks set, so that each path can be measured through the whole program.
Level startLevel();
void capLevel(Level highest);
// A level's name as ORVO_ENGINE_LEVEL takes it, and back (false for an unknown name).
const char* levelName(Level lv);
bool levelNamed(const char* name, Level& lv);

// Quarter-pixel shifts at a block's four corners: 0 = bottom-left, 1 = bottom-right, 2 = top-left,
// 3 = top-right.
struct Corners {
    int16_t x[4];
    int16_t y[4];
};

// Writes the bilinear packed shifts of one block (rows x cols pixels, both <= 8) at out.
void fillBlock(Level lv, const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride);
void fillBlockScalar(const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride);
void fillBlockSse2(const Corners& c, int rows, int cols, uint16_t* out, int32_t outStride);

// Blocks first .. first+count-1 of block row by, filled row by row where refill says so; columns[k] is how
// many pixel columns block k has (1..8), rows how many pixel rows, out the block row's first pixel.
constexpr int32_t kBlockRun = 64;
struct BlockRun {
    const int16_t* cellMapA;
    const int16_t* cellMapB;
    int32_t gridW, gridH, width, by, first, count;
    const int16_t* refill; // a flag a block: fill it
    int rows;
    uint16_t* out; // block `first`'s first pixel
    int32_t outStride;
};
// How many pixel columns block k of the run has: 8, fewer at the frame's right edge, none past it.
inline int blockColumns(const BlockRun& run, int32_t k) {
    const int32_t n = run.width - (run.first + k) * kCell;
    return n < 0 ? 0 : (n < kCell ? n : kCell);
}
// Per grid point of the run (`entries` of them): the corner quarters below it times 8 (the first pixel row's
// weight) plus kRoundingHalf, and their rise to the point above. Entries past the frame's last grid point
// repeat it, as the corners of the last block do. Built for AVX2: only the vector fills may call it.
constexpr int16_t kRoundingHalf = 16; // weighted across a block's 8 columns, half of a pixel's 256
void runCorners(const BlockRun& run, int32_t entries, int16_t* dx, int16_t* dy, int16_t* columnX,
                int16_t* columnY);
// The cell maps of a frame `width` pixels wide, as a fill reads them.
struct CellMaps {
    const int16_t* a;
    const int16_t* b;
    int32_t gridW, gridH, width;
};
// Fills blocks from .. to-1 of block row `by` that `refill` (a flag per block, from block `from` on) marks:
// out is block `from`'s first pixel in the block row's first pixel row, the next pixel rows outStride apart.
constexpr int32_t kMaxGridWidth = kMaxSide / kCell + 1;
void fillBlockRow(Level lv, const CellMaps& cells, int32_t by, int32_t from, int32_t to,
                  const int16_t* refill, uint16_t* out, int32_t outStride);
void fillBlocksSse2(const BlockRun& run);
void fillBlocksAvx2(const BlockRun& run);
void fillBlocksAvx512(const BlockRun& run);

// Whether pixel mode 1 keeps copies of the cell maps in pixel map A, at every frame height of this grid.
// Only frames one pixel wide and under 8 rows high lack the room.
inline bool keepsCells(int32_t width, int32_t gridH) {
    return 2 * (int64_t)gridWidthOf(width) * gridH <= (int64_t)width * mapRows(gridH);
}

// What moves the pixels of a render: mouse shifts and block table (as in pixel maps A and B), and the
// automatic wave's lines (null for mouse-only renders, which skip the blocks the table leaves alone). The
// shifts are per pixel, or filled block row by block row from the kept cell maps when shifts is null.
struct Displacement {
    const uint16_t* shifts;
    const int16_t* keptCellMapA;
    const int16_t* keptCellMapB;
    const int16_t* table;
    const int16_t* quiet; // kQuiet: the table is known to be all zero; may be null
    const int16_t* columns;
    const int16_t* rows;
};

// The entry after a block table, where there is room for it: kQuiet when the table is all zero, so that
// still water costs no scan of it. Anything else means "look".
constexpr int16_t kQuiet = 1;
inline bool hasQuietSlot(int32_t width, int32_t gridW, int32_t gridH) {
    return tableSize(gridW, gridH) < (int64_t)width * mapRows(gridH);
}
void renderFrame(const Displacement& d, const uint8_t* source, uint8_t* target, int32_t width,
                 int32_t height);

// Whether pixel mode 2's maps take the layout above at every frame height of this grid: wide map B has room
// for shifts, table, flag, quiet mark and lines, and wide map A for the cell maps. Room grows with the
// height, so the grid's lowest frame decides. Frames one pixel wide or under 8 rows high are thin; they
// hold at most 32767 x 7 pixels, so a pixel's index fits in 24 bits.
inline bool wideCompact(int32_t width, int32_t gridH) {
    const int32_t gridW = gridWidthOf(width), rows = mapRows(gridH), lowest = gridH > 1 ? rows : 1;
    const int64_t mapped = (int64_t)width * rows;
    return mapped + tableSize(gridW, gridH) + 2 + width + lowest <= 2 * (int64_t)width * lowest &&
           2 * (int64_t)gridW * gridH <= mapped;
}

// Pixel mode 2's wide map B when compact (int16 indices).
struct WideLayout {
    bool compact;
    int64_t table, flag, quiet, columns, rows;
};
WideLayout wideLayout(int32_t width, int32_t height);

} // namespace orvo::engine

#endif
