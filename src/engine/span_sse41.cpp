// The span for processors with SSE4.1 but no AVX2 (most laptops and small desktops without AVX2 have it): the
// AVX2 span's method 8 pixels a chunk, with byte shuffles packing the gathered pixels and spreading their
// lights, which the SSE2 span does with masks and shifts.
#include "fill_sse2.h"
#include "span_sse.h"
#include "span_sse2.h"

#include <smmintrin.h>

namespace orvo::engine {

#if defined(__i386__) || defined(__x86_64__)
#define ORVO_SSE41 __attribute__((target("sse4.1")))
namespace {

// Four fetches from the offsets in a vector. They go through memory, which the compiler would otherwise
// turn into taking them out of the vector one by one, which costs more.
ORVO_SSE41 inline __m128i gather4(const uint8_t* base, __m128i offsets) {
    alignas(16) int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), offsets);
    asm("" : "+m"(at));
    return gather4Sse2(base, at);
}

// What every chunk of a span shares, copied out of the job so that it stays in registers.
struct SpanContext {
    const RowJob& j;
    __m128i maxX, maxY, weights, limit, rowLight, pack, spreadLo, spreadHi, bias;
    const uint16_t* shifts; // the row's shifts, from column shiftsFrom on
    int32_t shiftsFrom;
};

// Where the row being rendered lies; a span over several rows steps it down.
struct RowPlace {
    __m128i sourceRow;
    const uint8_t* own;
    // The row fetched ahead; an address, for near the frame's end it lies past the frame, where a fetch
    // ahead does nothing and cannot fail.
    uintptr_t ahead;
    uint8_t* out;
    int32_t stride;
    ORVO_SSE41 void down(__m128i one) {
        sourceRow = _mm_add_epi16(sourceRow, one);
        own += stride;
        ahead += (uintptr_t)stride;
        out += stride;
    }
};

ORVO_SSE41 inline SpanContext spanContext(const RowJob& j) {
    return {j, _mm_set1_epi16((int16_t)(j.width - 1)), _mm_set1_epi16((int16_t)(j.height - 1)),
            _mm_set1_epi32((3 << 16) | j.stride), _mm_set1_epi32(j.readLimit),
            _mm_set1_epi16((int16_t)j.rowLight),
            // Drops every fourth byte: four fetched pixels become twelve bytes.
            _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1),
            // The lights of pixels 0-3, then of 4-7, three bytes each; the spare bytes get none.
            _mm_setr_epi8(0, 0, 0, 2, 2, 2, 4, 4, 4, 6, 6, 6, -1, -1, -1, -1),
            _mm_setr_epi8(8, 8, 8, 10, 10, 10, 12, 12, 12, 14, 14, 14, -1, -1, -1, -1),
            _mm_set1_epi8((char)0x80), j.shifts, j.shiftsFrom};
}

ORVO_SSE41 inline RowPlace rowPlace(const RowJob& j) {
    // As the AVX2 span: fetch ahead the row just past the 32 rows the steepest water reaches.
    const int64_t aheadRow = (int64_t)(j.row + 34) * j.stride + 64;
    return {_mm_set1_epi16(shiftedRow16(j)), j.source + (size_t)j.row * j.stride,
            reinterpret_cast<uintptr_t>(j.source) + (uintptr_t)aheadRow, j.out, j.stride};
}

// Packs, lights and stores the fetched pixels: a holds pixels 0-3, b 4-7.
template <bool last>
ORVO_SSE41 __attribute__((always_inline)) inline void storeChunk(const SpanContext& c, uint8_t* out,
                                                                 __m128i a, __m128i b, __m128i lights) {
    a = _mm_xor_si128(_mm_adds_epi8(_mm_xor_si128(_mm_shuffle_epi8(a, c.pack), c.bias),
                                    _mm_shuffle_epi8(lights, c.spreadLo)),
                      c.bias);
    b = _mm_xor_si128(_mm_adds_epi8(_mm_xor_si128(_mm_shuffle_epi8(b, c.pack), c.bias),
                                    _mm_shuffle_epi8(lights, c.spreadHi)),
                      c.bias);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), a);
    if (last) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), b);
        const int32_t four = _mm_extract_epi32(b, 2);
        std::memcpy(out + 20, &four, 4);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), b);
    }
}

// The 8 pixels from x, shifted by dx and dy, as the AVX2 span's chunk: unless the chunk ends the run (last),
// at least two more pixels of the run follow, for its second store writes 4 spare bytes. With rows and
// columns inside, the offsets are taken from the chunk's own first pixel.
template <bool rowsInside, bool lines, bool columnsInside, bool last>
ORVO_SSE41 __attribute__((always_inline)) inline void
shiftedChunk(const SpanContext& c, const RowPlace& at, int32_t x, __m128i columns, __m128i dx, __m128i dy) {
    const RowJob& j = c.j;
    const __m128i zero = _mm_setzero_si128();
    uint8_t* out = at.out + x * 3;
    // Each pixel's light ends up in the low byte of its lane.
    __m128i lights = _mm_mullo_epi16(_mm_sub_epi16(dx, dy), _mm_set1_epi16(kShiftLight));
    if (lines) {
        if (j.columns) lights = _mm_add_epi16(lights, columnLights8(j, x, 8));
        lights = _mm_add_epi16(lights, c.rowLight);
    }
    lights = _mm_min_epi16(_mm_max_epi16(lights, _mm_set1_epi16(-kMaxLight)), _mm_set1_epi16(kMaxLight));
    constexpr bool relative = rowsInside && columnsInside && !lines;
    if (relative) {
        const __m128i sx = _mm_add_epi16(dx, _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
        const uint8_t* base = at.own + x * 3;
        const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(dy, sx), c.weights);
        const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(dy, sx), c.weights);
        __builtin_prefetch(reinterpret_cast<const void*>(at.ahead + x * 3), 0, 2);
        storeChunk<last>(c, out, gather4(base, lo), gather4(base, hi), lights);
        return;
    }
    __m128i sx = dx;
    if (lines && j.columns)
        sx = _mm_adds_epi16(sx, _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.columns + x)));
    if (columnsInside)
        sx = _mm_add_epi16(sx, columns);
    else
        sx = _mm_min_epi16(_mm_max_epi16(_mm_adds_epi16(sx, columns), zero), c.maxX);
    __m128i sy = _mm_adds_epi16(dy, at.sourceRow);
    if (!rowsInside) sy = _mm_min_epi16(_mm_max_epi16(sy, zero), c.maxY);
    const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(sy, sx), c.weights);
    const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(sy, sx), c.weights);
    const bool wide = rowsInside || !_mm_movemask_epi8(_mm_or_si128(_mm_cmpgt_epi32(lo, c.limit),
                                                                    _mm_cmpgt_epi32(hi, c.limit)));
    if (wide) {
        __builtin_prefetch(reinterpret_cast<const void*>(at.ahead + x * 3), 0, 2);
        storeChunk<last>(c, out, gather4(j.source, lo), gather4(j.source, hi), lights);
        return;
    }
    // Near the end of the frame, where a fetch could read past it: pixel by pixel.
    alignas(16) int32_t offsets[8];
    alignas(16) int16_t light[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(offsets), lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(offsets + 4), hi);
    copyPixels(out, j.source, offsets, 8, last, false);
    // Sign-extends each lane's low byte.
    _mm_store_si128(reinterpret_cast<__m128i*>(light), _mm_srai_epi16(_mm_slli_epi16(lights, 8), 8));
    lightPixels(out, light, 8);
}

// A chunk whose shifts the row's job holds. A row without lines skips still chunks.
template <bool rowsInside, bool lines, bool mouse, bool columnsInside, bool last = false>
ORVO_SSE41 __attribute__((always_inline)) inline void spanChunk(const SpanContext& c, const RowPlace& at,
                                                                int32_t x, __m128i columns) {
    const __m128i p = mouse ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(c.shifts + (x - c.shiftsFrom)))
                            : _mm_setzero_si128();
    if (!lines && _mm_testz_si128(p, p)) {
        std::memcpy(at.out + x * 3, at.own + x * 3, 24);
        return;
    }
    const __m128i dx = _mm_srai_epi16(_mm_slli_epi16(p, 8), 8), dy = _mm_srai_epi16(p, 8);
    shiftedChunk<rowsInside, lines, columnsInside, last>(c, at, x, columns, dx, dy);
}

// Chunks that start here or later and no later than the last one lie farther than the largest shift from
// both sides.
constexpr int32_t kInsideFrom = kMaxShift + 1;
inline int32_t insideLast(const RowJob& j) {
    return j.width - 8 - kMaxShift;
}

template <bool rowsInside, bool lines, bool mouse>
ORVO_SSE41 void spanChunks(const RowJob& j, int32_t x0, int32_t x1) {
    const SpanContext c = spanContext(j);
    const RowPlace at = rowPlace(j);
    const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), step = _mm_set1_epi16(8);
    __m128i columns = _mm_add_epi16(lane, _mm_set1_epi16((int16_t)x0));
    const int32_t lastInside = insideLast(j);
    int32_t x = x0;
    for (; x + 10 <= x1; x += 8, columns = _mm_add_epi16(columns, step)) {
        if (!lines && x >= kInsideFrom && x <= lastInside)
            spanChunk<rowsInside, lines, mouse, true>(c, at, x, columns);
        else
            spanChunk<rowsInside, lines, mouse, false>(c, at, x, columns);
    }
    if (x == x1) return;
    // Up to 9 pixels are left, done as in the AVX2 span.
    if (x1 - x0 >= 8) {
        if (x1 - x > 8) spanChunk<rowsInside, lines, mouse, false, true>(c, at, x, columns);
        x = x1 - 8;
        spanChunk<rowsInside, lines, mouse, false, true>(c, at, x,
                                                         _mm_add_epi16(lane, _mm_set1_epi16((int16_t)x)));
    } else {
        spanScalar(j, x, x1, mouse);
    }
}

// One chunk's column down all the rows of a block row, its shifts filled on the way from the block's sums:
// the fill's pixel rows, never stored.
template <bool rowsInside, bool columnsInside>
ORVO_SSE41 __attribute__((always_inline)) inline void
filledChunkDown(const SpanContext& c, RowPlace at, int32_t rows, int32_t x, __m128i columns, __m128i sumX,
                __m128i sumY, __m128i riseX, __m128i riseY, __m128i one) {
    for (int32_t r = 0; r < rows; ++r) {
        const __m128i dx = fill128::shiftOf(sumX), dy = fill128::shiftOf(sumY);
        const __m128i moved = _mm_or_si128(dx, dy);
        if (_mm_testz_si128(moved, moved))
            std::memcpy(at.out + x * 3, at.own + x * 3, 24);
        else
            shiftedChunk<rowsInside, false, columnsInside, false>(c, at, x, columns, dx, dy);
        sumX = _mm_add_epi16(sumX, riseX);
        sumY = _mm_add_epi16(sumY, riseY);
        at.down(one);
    }
}

// The whole chunks a chunk's column at a time; the run's last pixels as the row span does them, from shifts
// the fill stores for them alone.
template <bool rowsInside>
ORVO_SSE41 void filledBlockRows(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by,
                                int32_t x0, int32_t x1) {
    const __m128i one = _mm_set1_epi16(1);
    const SpanContext c = spanContext(first);
    const RowPlace top = rowPlace(first);
    const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const int32_t lastInside = insideLast(first);
    // Whole chunks that are not a run's last start no later than two pixels before its last 8.
    const int32_t lastWhole = x1 - 10;
    const int32_t tail = lastWhole < x0 ? x0 : x0 + ((lastWhole - x0) / 8 + 1) * 8;
    fill128::BlockCorners corners;
    for (int32_t from = x0; from < tail; from += kBlockRun * kCell) {
        const int32_t to = tail - from < kBlockRun * kCell ? tail : from + kBlockRun * kCell;
        corners.of({kept.a, kept.b, kept.gridW, kept.gridH, kept.width, by, from / kCell, (to - from) / kCell,
                    nullptr, rows, nullptr, 0});
        for (int32_t x = from; x < to; x += 8) {
            const int32_t k = (x - from) / kCell;
            const __m128i sumX = fill128::blockRow(corners.columnX, k),
                          sumY = fill128::blockRow(corners.columnY, k);
            const __m128i riseX = fill128::blockRow(corners.riseX, k),
                          riseY = fill128::blockRow(corners.riseY, k);
            const __m128i columns = _mm_add_epi16(lane, _mm_set1_epi16((int16_t)x));
            if (x >= kInsideFrom && x <= lastInside)
                filledChunkDown<rowsInside, true>(c, top, rows, x, columns, sumX, sumY, riseX, riseY, one);
            else
                filledChunkDown<rowsInside, false>(c, top, rows, x, columns, sumX, sumY, riseX, riseY, one);
        }
    }
    if (tail == x1) return;
    // At most 9 pixels: two blocks.
    constexpr int32_t kTailColumns = 2 * kCell;
    static constexpr int16_t kRefill[2] = {1, 1};
    uint16_t shifts[kCell * kTailColumns];
    fillBlocksSse2({kept.a, kept.b, kept.gridW, kept.gridH, kept.width, by, tail / kCell,
                    (x1 - tail + kCell - 1) / kCell, kRefill, rows, shifts, kTailColumns});
    RowJob j = first;
    j.shifts = shifts;
    j.shiftsFrom = tail;
    for (int32_t r = 0; r < rows; ++r, ++j.row, j.out += j.stride, j.shifts += kTailColumns)
        spanSse41(j, tail, x1, true);
}

} // namespace

void spanFilledSse41(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by, int32_t x0,
                     int32_t x1) {
    if (blockRowStaysInside(first, rows))
        filledBlockRows<true>(first, rows, kept, by, x0, x1);
    else
        filledBlockRows<false>(first, rows, kept, by, x0, x1);
}

void spanSse41(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    using Chunks = void (*)(const RowJob&, int32_t, int32_t);
    // By whether rows stay inside, lines and mouse shifts.
    static constexpr Chunks kChunks[2][2][2] = {
        {{spanChunks<false, false, false>, spanChunks<false, false, true>},
         {spanChunks<false, true, false>, spanChunks<false, true, true>}},
        {{spanChunks<true, false, false>, spanChunks<true, false, true>},
         {spanChunks<true, true, false>, spanChunks<true, true, true>}}};
    const bool lines = j.columns || j.rowShift || j.rowLight;
    kChunks[rowStaysInside(j)][lines][mouse](j, x0, x1);
}
#undef ORVO_SSE41
#endif

} // namespace orvo::engine
