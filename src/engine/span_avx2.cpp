// The AVX2 span: 16 pixels a chunk in two 8-way gathers, kept in the order the offsets come in and stored
// group by group. As in the AVX-512 span, what a row has (lines, mouse shifts, rows the steepest water
// cannot move past the frame's top or bottom, chunks it cannot move past the sides) picks a kernel without
// the work the row does not need, and block rows without lines fill their shifts on the way.
#include "fill_avx2.h"
#include "span.h"

namespace orvo::engine {

#if defined(__i386__) || defined(__x86_64__)
#define ORVO_AVX2 __attribute__((target("avx2")))
namespace {

// Column lights of pixels x .. x+15: whole vectors inside the row, the edges one by one.
ORVO_AVX2 inline __m256i columnLights16(const RowJob& j, int32_t x) {
    if (x >= 1 && x + 17 <= j.width) {
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.columns + x - 1));
        const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.columns + x + 1));
        const __m256i d = _mm256_min_epi16(
            _mm256_max_epi16(_mm256_subs_epi16(after, before), _mm256_set1_epi16(-kLineSpan)),
            _mm256_set1_epi16(kLineSpan));
        return _mm256_mullo_epi16(d, _mm256_set1_epi16(kLineLight));
    }
    alignas(32) int16_t part[16];
    for (int i = 0; i < 16; ++i) part[i] = (int16_t)columnLight(j.columns, x + i, j.width);
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(part));
}

// What every chunk of a span shares, copied out of the job so that it stays in registers: the compiler would
// read the job again after every store.
struct SpanContext {
    const RowJob& j;
    __m256i maxX, maxY, weights, limit, rowLight, pack, spreadLo, spreadHi, bias;
    const uint16_t* shifts; // the row's shifts, from column shiftsFrom on
    int32_t shiftsFrom;
    const int* base;
};

// Where the row being rendered lies; a span over several rows steps it down.
struct RowPlace {
    __m256i sourceRow;
    const uint8_t* own;
    // The row fetched ahead; an address, for near the frame's end it lies past the frame, where a fetch
    // ahead does nothing and cannot fail.
    uintptr_t ahead;
    uint8_t* out;
    int32_t stride;
    ORVO_AVX2 void down(__m256i one) {
        sourceRow = _mm256_add_epi16(sourceRow, one);
        own += stride;
        ahead += (uintptr_t)stride;
        out += stride;
    }
};

ORVO_AVX2 inline SpanContext spanContext(const RowJob& j) {
    // Opaque to the compiler, so that it keeps it in a register instead of building it every chunk.
    __m256i bias = _mm256_set1_epi8((char)0x80);
    asm("" : "+x"(bias));
    return {j, _mm256_set1_epi16((int16_t)(j.width - 1)), _mm256_set1_epi16((int16_t)(j.height - 1)),
            _mm256_set1_epi32((3 << 16) | j.stride), _mm256_set1_epi32(j.readLimit),
            _mm256_set1_epi16((int16_t)j.rowLight),
            // Drops every fourth byte: four gathered pixels become twelve bytes in each half.
            _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8, 9,
                             10, 12, 13, 14, -1, -1, -1, -1),
            // The lights of pixels 0-3 and 8-11, then of 4-7 and 12-15, three bytes each; the spare bytes get
            // none.
            _mm256_setr_epi8(0, 0, 0, 2, 2, 2, 4, 4, 4, 6, 6, 6, -1, -1, -1, -1, 0, 0, 0, 2, 2, 2, 4, 4, 4, 6,
                             6, 6, -1, -1, -1, -1),
            _mm256_setr_epi8(8, 8, 8, 10, 10, 10, 12, 12, 12, 14, 14, 14, -1, -1, -1, -1, 8, 8, 8, 10, 10, 10,
                             12, 12, 12, 14, 14, 14, -1, -1, -1, -1),
            bias, j.shifts, j.shiftsFrom, reinterpret_cast<const int*>(j.source)};
}

ORVO_AVX2 inline RowPlace rowPlace(const RowJob& j) {
    // Rows beyond the gathers' reach are first read by the rows to come, in scattered places the processor's
    // own prefetching does not foresee: each chunk fetches ahead the row two past the 32 the steepest water
    // moves a pixel by.
    const int64_t aheadRow = (int64_t)(j.row + 34) * j.stride + 64;
    return {_mm256_set1_epi16(shiftedRow16(j)), j.source + (size_t)j.row * j.stride,
            reinterpret_cast<uintptr_t>(j.source) + (uintptr_t)aheadRow, j.out, j.stride};
}

// Packs, lights and stores the gathered pixels: a holds pixels 0-3 and 8-11, b 4-7 and 12-15.
template <bool last>
ORVO_AVX2 __attribute__((always_inline)) inline void storeChunk(const SpanContext& c, uint8_t* out, __m256i a,
                                                                __m256i b, __m256i lights) {
    a = _mm256_xor_si256(_mm256_adds_epi8(_mm256_xor_si256(_mm256_shuffle_epi8(a, c.pack), c.bias),
                                          _mm256_shuffle_epi8(lights, c.spreadLo)),
                         c.bias);
    b = _mm256_xor_si256(_mm256_adds_epi8(_mm256_xor_si256(_mm256_shuffle_epi8(b, c.pack), c.bias),
                                          _mm256_shuffle_epi8(lights, c.spreadHi)),
                         c.bias);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(a));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm256_castsi256_si128(b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 24), _mm256_extracti128_si256(a, 1));
    const __m128i end = _mm256_extracti128_si256(b, 1);
    if (last) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 36), end);
        const int32_t four = _mm_extract_epi32(end, 2);
        std::memcpy(out + 44, &four, 4);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 36), end);
    }
}

// The 16 pixels from x, shifted by dx and dy. Unless the chunk ends the run (last), at least two more pixels
// of the run follow: its stores write 4 spare bytes, which the next store overwrites. Rows inside need no
// row clamp and no check that a gather stays inside the frame; columns inside need no column clamp, and with
// both the offsets are taken from the chunk's own first pixel.
template <bool rowsInside, bool lines, bool columnsInside, bool last>
ORVO_AVX2 __attribute__((always_inline)) inline void
shiftedChunk(const SpanContext& c, const RowPlace& at, int32_t x, __m256i columns, __m256i dx, __m256i dy) {
    const RowJob& j = c.j;
    const __m256i zero = _mm256_setzero_si256();
    uint8_t* out = at.out + x * 3;
    // Each pixel's light ends up in the low byte of its lane.
    __m256i lights = _mm256_mullo_epi16(_mm256_sub_epi16(dx, dy), _mm256_set1_epi16(kShiftLight));
    if (lines) {
        if (j.columns) lights = _mm256_add_epi16(lights, columnLights16(j, x));
        lights = _mm256_add_epi16(lights, c.rowLight);
    }
    lights = _mm256_min_epi16(_mm256_max_epi16(lights, _mm256_set1_epi16(-kMaxLight)),
                              _mm256_set1_epi16(kMaxLight));
    constexpr bool relative = rowsInside && columnsInside && !lines;
    if (relative) {
        const __m256i lane = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const __m256i sx = _mm256_add_epi16(dx, lane);
        const int* base = reinterpret_cast<const int*>(at.own + x * 3);
        const __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi16(dy, sx), c.weights);
        const __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi16(dy, sx), c.weights);
        __builtin_prefetch(reinterpret_cast<const void*>(at.ahead + x * 3), 0, 2);
        const __m256i a = _mm256_mask_i32gather_epi32(zero, base, lo, _mm256_set1_epi32(-1), 1);
        const __m256i b = _mm256_mask_i32gather_epi32(zero, base, hi, _mm256_set1_epi32(-1), 1);
        storeChunk<last>(c, out, a, b, lights);
        return;
    }
    __m256i sx = dx;
    if (lines && j.columns)
        sx = _mm256_adds_epi16(sx, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.columns + x)));
    if (columnsInside)
        sx = _mm256_add_epi16(sx, columns);
    else
        sx = _mm256_min_epi16(_mm256_max_epi16(_mm256_adds_epi16(sx, columns), zero), c.maxX);
    __m256i sy = _mm256_adds_epi16(dy, at.sourceRow);
    if (!rowsInside) sy = _mm256_min_epi16(_mm256_max_epi16(sy, zero), c.maxY);
    // The unpacks work within 128-bit halves: lo holds pixels 0-3 and 8-11, hi 4-7 and 12-15.
    const __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi16(sy, sx), c.weights);
    const __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi16(sy, sx), c.weights);
    const bool wide = rowsInside || !_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpgt_epi32(lo, c.limit),
                                                                          _mm256_cmpgt_epi32(hi, c.limit)));
    if (wide) {
        __builtin_prefetch(reinterpret_cast<const void*>(at.ahead + x * 3), 0, 2);
        const __m256i a = _mm256_mask_i32gather_epi32(zero, c.base, lo, _mm256_set1_epi32(-1), 1);
        const __m256i b = _mm256_mask_i32gather_epi32(zero, c.base, hi, _mm256_set1_epi32(-1), 1);
        storeChunk<last>(c, out, a, b, lights);
        return;
    }
    // Near the end of the frame, where a gather could read past it: pixel by pixel, in pixel order.
    alignas(32) int32_t offsets[16];
    alignas(32) int16_t light[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets + 8), _mm256_permute2x128_si256(lo, hi, 0x31));
    copyPixels(out, j.source, offsets, 16, last, false);
    // Sign-extends each lane's low byte.
    _mm256_store_si256(reinterpret_cast<__m256i*>(light), _mm256_srai_epi16(_mm256_slli_epi16(lights, 8), 8));
    lightPixels(out, light, 16);
}

// A chunk whose shifts the row's job holds. A row without lines skips still chunks.
template <bool rowsInside, bool lines, bool mouse, bool columnsInside, bool last = false>
ORVO_AVX2 __attribute__((always_inline)) inline void spanChunk(const SpanContext& c, const RowPlace& at,
                                                               int32_t x, __m256i columns) {
    const __m256i p =
        mouse ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c.shifts + (x - c.shiftsFrom)))
              : _mm256_setzero_si256();
    if (!lines && _mm256_testz_si256(p, p)) {
        std::memcpy(at.out + x * 3, at.own + x * 3, 48);
        return;
    }
    const __m256i dx = _mm256_srai_epi16(_mm256_slli_epi16(p, 8), 8), dy = _mm256_srai_epi16(p, 8);
    shiftedChunk<rowsInside, lines, columnsInside, last>(c, at, x, columns, dx, dy);
}

// Chunks that start here or later and no later than the last one lie farther than the largest shift from
// both sides.
constexpr int32_t kInsideFrom = kMaxShift + 1;
inline int32_t insideLast(const RowJob& j) {
    return j.width - 16 - kMaxShift;
}
// Whole chunks that are not a run's last start no later than two pixels before its last 16.
inline int32_t lastWholeOf(int32_t x1) {
    return x1 - 18;
}

template <bool rowsInside, bool lines, bool mouse>
ORVO_AVX2 void spanChunks(const RowJob& j, int32_t x0, int32_t x1) {
    __m256i step = _mm256_set1_epi16(16);
    asm("" : "+x"(step));
    const SpanContext c = spanContext(j);
    const RowPlace at = rowPlace(j);
    const __m256i lane = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m256i columns = _mm256_add_epi16(lane, _mm256_set1_epi16((int16_t)x0));
    const int32_t lastWhole = lastWholeOf(x1), lastInside = insideLast(j);
    int32_t x = x0;
    if (!lines) {
        for (; x <= lastWhole && x < kInsideFrom; x += 16, columns = _mm256_add_epi16(columns, step))
            spanChunk<rowsInside, lines, mouse, false>(c, at, x, columns);
        for (; x <= lastWhole && x <= lastInside; x += 16, columns = _mm256_add_epi16(columns, step))
            spanChunk<rowsInside, lines, mouse, true>(c, at, x, columns);
    }
    for (; x <= lastWhole; x += 16, columns = _mm256_add_epi16(columns, step))
        spanChunk<rowsInside, lines, mouse, false>(c, at, x, columns);
    if (x == x1) return;
    // Up to 17 pixels are left: whole chunks with stores that end where the chunk does, the last one ending
    // with the run and perhaps doing again some pixels done already.
    if (x1 - x0 >= 16) {
        if (x1 - x > 16) spanChunk<rowsInside, lines, mouse, false, true>(c, at, x, columns);
        x = x1 - 16;
        columns = _mm256_add_epi16(lane, _mm256_set1_epi16((int16_t)x));
        spanChunk<rowsInside, lines, mouse, false, true>(c, at, x, columns);
    } else {
        spanScalar(j, x, x1, mouse);
    }
}

// One chunk's column down all the rows of a block row, its shifts filled on the way from the block pair's
// sums: the fill's pixel rows, never stored.
template <bool rowsInside, bool columnsInside>
ORVO_AVX2 __attribute__((always_inline)) inline void
filledChunkDown(const SpanContext& c, RowPlace at, int32_t rows, int32_t x, __m256i columns, __m256i sumX,
                __m256i sumY, __m256i riseX, __m256i riseY, __m256i one) {
    for (int32_t r = 0; r < rows; ++r) {
        const __m256i dx = fill256::shiftOf(sumX), dy = fill256::shiftOf(sumY);
        const __m256i moved = _mm256_or_si256(dx, dy);
        if (_mm256_testz_si256(moved, moved))
            std::memcpy(at.out + x * 3, at.own + x * 3, 48);
        else
            shiftedChunk<rowsInside, false, columnsInside, false>(c, at, x, columns, dx, dy);
        sumX = _mm256_add_epi16(sumX, riseX);
        sumY = _mm256_add_epi16(sumY, riseY);
        at.down(one);
    }
}

// The whole chunks a chunk's column at a time; the run's last pixels as the row span does them, from shifts
// the fill stores for them alone.
template <bool rowsInside>
ORVO_AVX2 void filledBlockRows(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by,
                               int32_t x0, int32_t x1) {
    __m256i one = _mm256_set1_epi16(1);
    asm("" : "+x"(one));
    const SpanContext c = spanContext(first);
    const RowPlace top = rowPlace(first);
    const __m256i lane = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const int32_t lastWhole = lastWholeOf(x1), lastInside = insideLast(first);
    const int32_t tail = lastWhole < x0 ? x0 : x0 + ((lastWhole - x0) / 16 + 1) * 16;
    fill256::PairCorners corners;
    for (int32_t from = x0; from < tail; from += kBlockRun * kCell) {
        const int32_t to = tail - from < kBlockRun * kCell ? tail : from + kBlockRun * kCell;
        corners.of({kept.a, kept.b, kept.gridW, kept.gridH, kept.width, by, from / kCell, (to - from) / kCell,
                    nullptr, rows, nullptr, 0});
        for (int32_t x = from; x < to; x += 16) {
            const int32_t k = (x - from) / kCell;
            const __m256i sumX = fill256::blockPair(corners.columnX, k),
                          sumY = fill256::blockPair(corners.columnY, k);
            const __m256i riseX = fill256::blockPair(corners.riseX, k),
                          riseY = fill256::blockPair(corners.riseY, k);
            const __m256i columns = _mm256_add_epi16(lane, _mm256_set1_epi16((int16_t)x));
            if (x >= kInsideFrom && x <= lastInside)
                filledChunkDown<rowsInside, true>(c, top, rows, x, columns, sumX, sumY, riseX, riseY, one);
            else
                filledChunkDown<rowsInside, false>(c, top, rows, x, columns, sumX, sumY, riseX, riseY, one);
        }
    }
    if (tail == x1) return;
    // At most 17 pixels: three blocks.
    constexpr int32_t kTailColumns = 4 * kCell;
    static constexpr int16_t kRefill[4] = {1, 1, 1, 1};
    uint16_t shifts[kCell * kTailColumns];
    fillBlocksAvx2({kept.a, kept.b, kept.gridW, kept.gridH, kept.width, by, tail / kCell,
                    (x1 - tail + kCell - 1) / kCell, kRefill, rows, shifts, kTailColumns});
    RowJob j = first;
    j.shifts = shifts;
    j.shiftsFrom = tail;
    for (int32_t r = 0; r < rows; ++r, ++j.row, j.out += j.stride, j.shifts += kTailColumns)
        spanAvx2(j, tail, x1, true);
}

} // namespace

void spanFilledAvx2(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by, int32_t x0,
                    int32_t x1) {
    if (blockRowStaysInside(first, rows))
        filledBlockRows<true>(first, rows, kept, by, x0, x1);
    else
        filledBlockRows<false>(first, rows, kept, by, x0, x1);
}

void spanAvx2(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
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
#undef ORVO_AVX2
#endif

} // namespace orvo::engine
