// Pixel mode 2: wide map B keeps its own copies of the table, the cell maps wide map A keeps and the lines,
// so the render is pixel mode 1's. Frames too thin for that layout store whole displacements.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstring>

namespace orvo::engine {
namespace {

// Thin frames hold at most 32767 x 7 pixels, so a source pixel's index fits below the light byte.
constexpr int32_t kIndexBits = 24;
// The low 24 bits hold the source index and the top byte holds the light as a signed byte. Index
// 100 with light -2 packs as 0xFE000064.
constexpr int32_t kIndexMask = (1 << kIndexBits) - 1;

// Copies wide map A's table and, when Fun12 refilled a block, the cell maps it keeps.
void copyTable(int16_t* b, const int16_t* a, const WideLayout& l, int32_t width, int32_t height) {
    const int32_t gridW = gridWidthOf(width), gridH = gridHeightOf(height);
    const int16_t* tableA = a + l.table;
    int16_t* tableB = b + l.table;
    const int64_t size = tableSize(gridW, gridH);
    // A counts as quiet when its quiet slot after the table holds `kQuiet` (if the layout has that
    // slot), or when the table is all zero.
    const bool quietA =
        (hasQuietSlot(width, gridW, gridH) && tableA[size] == kQuiet) || allZero(tableA, size);
    // When B is already quiet as well, only the mark is set and nothing is copied, so a quiet
    // frame costs only scans.
    if (quietA && (b[l.quiet] == kQuiet || allZero(tableB, size))) {
        b[l.quiet] = kQuiet;
        return;
    }
    std::memcpy(tableB, tableA, sizeof(int16_t) * size);
    // The refill mark after A's table triggers copying the two cell maps at A's start,
    // `2*gridW*gridH` entries.
    if (tableA[size + kRefilledMark]) std::memcpy(b, a, sizeof(int16_t) * 2 * gridW * gridH);
    // The quiet mark is written last, so B's quiet state follows A's whether or not A was copied.
    b[l.quiet] = quietA ? kQuiet : 0;
}

// Thin frames: every pixel's source pixel and light, or kSkipPixel where a mouse-only render leaves it alone.
// The light never reaches -128, so no entry reads as kSkipPixel.
void buildWhole(int32_t* b, const int16_t* a, const int16_t* columnLine, const int16_t* rowLine,
                int32_t width, int32_t height) {
    // The table follows `rows` mapped rows of `width` entries and holds one entry per block. A
    // non-zero entry marks a moving block.
    const int32_t gridW = gridWidthOf(width), rows = mapRows(gridHeightOf(height));
    const int16_t* table = a + (int64_t)width * rows;
    for (int32_t r = 0; r < height; ++r) {
        const int32_t mr = r < rows ? r : rows - 1;
        const int rowLit = rowLine ? rowLight(rowLine, r, height) : 0;
        for (int32_t x = 0; x < width; ++x) {
            const bool mouse = table[(int64_t)(mr / kCell) * gridW + x / kCell] != 0;
            int32_t& out = b[(int64_t)r * width + x];
            // With no lines, a still block needs nothing: `kSkipPixel` leaves its target pixel
            // alone.
            if (!mouse && !columnLine) {
                out = kSkipPixel;
                continue;
            }
            // Still blocks in the lined case take shift 0, so only the lines displace them.
            const uint32_t p = mouse ? (uint16_t)a[(int64_t)mr * width + x] : 0;
            // Both coordinates are clamped into the frame, so `sy*width+sx` stays below
            // `width*height`.
            const int64_t sx = clampInt(x + shiftX(p) + (columnLine ? columnLine[x] : 0), 0, width - 1);
            const int64_t sy = clampInt(r + shiftY(p) + (rowLine ? rowLine[r] : 0), 0, height - 1);
            const int light =
                pixelLight(shiftLight(p) + (columnLine ? columnLight(columnLine, x, width) : 0) + rowLit);
            out = (int32_t)(((uint32_t)(sy * width + sx) & kIndexMask) |
                            ((uint32_t)(uint8_t)light << kIndexBits));
        }
    }
}

void renderWhole(const int32_t* b, const uint8_t* source, uint8_t* target, int32_t width, int32_t height) {
    const int32_t stride = strideOf(width);
    for (int32_t r = 0; r < height; ++r)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t e = b[(int64_t)r * width + x];
            if (e == kSkipPixel) continue;
            // The light comes back sign-extended from the top byte. The index splits into row and
            // column by `width`, undoing `sy*width+sx`.
            const int32_t at = e & kIndexMask, light = (int8_t)((uint32_t)e >> kIndexBits);
            const uint8_t* in = source + (int64_t)(at / width) * stride + (int64_t)(at % width) * 3;
            uint8_t* out = target + (int64_t)r * stride + x * 3;
            for (int c = 0; c < 3; ++c) out[c] = lit(in[c], light);
        }
}

void build(int32_t* wideMapB, const int32_t* wideMapA, const int16_t* columnLine, const int16_t* rowLine,
           int32_t width, int32_t height) {
    const WideLayout l = wideLayout(width, height);
    const int16_t* a = reinterpret_cast<const int16_t*>(wideMapA);
    // A frame whose layout is not compact stores one packed index and light per pixel. Otherwise B
    // keeps copies for the pixel mode 1 render.
    if (!l.compact) {
        buildWhole(wideMapB, a, columnLine, rowLine, width, height);
        return;
    }
    int16_t* b = reinterpret_cast<int16_t*>(wideMapB);
    copyTable(b, a, l, width, height);
    // The flag records whether lines were given, so that Fun14 passes B's line copies only then.
    b[l.flag] = columnLine != nullptr;
    // Without lines, the column and row areas are left unwritten.
    if (!columnLine) return;
    std::memcpy(b + l.columns, columnLine, sizeof(int16_t) * width);
    std::memcpy(b + l.rows, rowLine, sizeof(int16_t) * height);
}

} // namespace

// Offsets are counted in 16-bit entries: mapped rows, then the table, the flag, the quiet slot,
// `width` column entries and `height` row entries. With width 100, `rows` starts at `quiet + 101`.
WideLayout wideLayout(int32_t width, int32_t height) {
    WideLayout l;
    l.table = (int64_t)width * mapRows(gridHeightOf(height));
    l.flag = l.table + tableSize(gridWidthOf(width), gridHeightOf(height));
    l.quiet = l.flag + 1;
    l.columns = l.quiet + 1;
    l.rows = l.columns + width;
    l.compact = wideCompact(width, gridHeightOf(height));
    return l;
}

} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun13(int32_t* wideMapB, const int32_t* wideMapA, int32_t width,
                                              int32_t height) {
    if (!wideMapB || !wideMapA || !frameFits(width, height)) return;
    build(wideMapB, wideMapA, nullptr, nullptr, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun16(int32_t* wideMapB, const int32_t* wideMapA,
                                              const int16_t* columnLine, const int16_t* rowLine,
                                              int32_t width, int32_t height) {
    if (!wideMapB || !wideMapA || !columnLine || !rowLine || !frameFits(width, height)) return;
    build(wideMapB, wideMapA, columnLine, rowLine, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun14(const int32_t* wideMapB, const uint8_t* source, uint8_t* target,
                                              int32_t width, int32_t height) {
    if (!wideMapB || !source || !target || !frameFits(width, height)) return;
    const WideLayout l = wideLayout(width, height);
    // Builder and render derive the layout from width and height alone, so both agree on where
    // each part lies.
    if (!l.compact) {
        renderWhole(wideMapB, source, target, width, height);
        return;
    }
    const int16_t* b = reinterpret_cast<const int16_t*>(wideMapB);
    const bool lines = b[l.flag] != 0;
    // `b` and `b + gridW*gridH` are the two cell map copies `copyTable` fills from A's start.
    renderFrame({nullptr, b, b + (int64_t)gridWidthOf(width) * gridHeightOf(height), b + l.table, b + l.quiet,
                 lines ? b + l.columns : nullptr, lines ? b + l.rows : nullptr},
                source, target, width, height);
}
