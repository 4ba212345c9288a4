// The AVX-512 span: 32 pixels a chunk, one 16-way gather for each half, and byte permutes that put the
// gathered pixels in order and drop their spare bytes across the whole vector. Masked loads and stores make
// the run's last chunk as cheap as the others and never touch a byte past it. Block rows without lines fill
// their shifts on the way, a chunk's column down the rows at a time.
#include "fill_avx512.h"
#include "span.h"

namespace orvo::engine {

#if defined(__i386__) || defined(__x86_64__)
#define ORVO_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))
namespace {

// Pixel p's gathered dwords: lo holds pixels 0-3, 8-11, 16-19, 24-27 (the in-lane unpacks' order), hi the
// groups of four between them. Entry o of the table picks byte o of the packed row: byte o % 3 of pixel
// o / 3, counting hi's bytes from 64 as the two-source permute does.
struct PackOrder {
    uint8_t first[64]{}, second[64]{}, spread[2][64]{};
    constexpr PackOrder() {
        for (int o = 0; o < 128; ++o) {
            const int p = o / 3, group = p / 4;
            const uint8_t from = (uint8_t)(((group / 2) * 4 + p % 4) * 4 + o % 3 + (group % 2) * 64);
            // Pixel q's light is the low byte of its 16-bit lane.
            const int q = p < 32 ? p : 31;
            const uint8_t light = (uint8_t)(q * 2);
            if (o < 64)
                first[o] = from, spread[0][o] = light;
            else
                second[o - 64] = from, spread[1][o - 64] = light;
        }
    }
};
constexpr PackOrder kPack;

constexpr int16_t kLane[32] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// As addLights, 64 bytes at a time; bias holds 0x80 in every byte, kept in a register by the caller.
ORVO_AVX512 inline __m512i addLights512(__m512i pixels, __m512i lights, __m512i bias) {
    return _mm512_xor_si512(_mm512_adds_epi8(_mm512_xor_si512(pixels, bias), lights), bias);
}

// Column lights of pixels x .. x+n-1 (n <= 32): whole vectors inside the row, the edges one by one.
ORVO_AVX512 inline __m512i columnLights32(const RowJob& j, int32_t x, int n) {
    if (!j.columns) return _mm512_setzero_si512();
    if (n == 32 && x >= 1 && x + 33 <= j.width) {
        const __m512i before = _mm512_loadu_si512(j.columns + x - 1);
        const __m512i after = _mm512_loadu_si512(j.columns + x + 1);
        const __m512i d = _mm512_min_epi16(
            _mm512_max_epi16(_mm512_subs_epi16(after, before), _mm512_set1_epi16(-kLineSpan)),
            _mm512_set1_epi16(kLineSpan));
        return _mm512_mullo_epi16(d, _mm512_set1_epi16(kLineLight));
    }
    int16_t part[32] = {};
    for (int i = 0; i < n; ++i) part[i] = (int16_t)columnLight(j.columns, x + i, j.width);
    return _mm512_loadu_si512(part);
}

// What every chunk of a span shares, built once and copied out of the job, so that it stays in registers:
// the compiler would read the job again after every store.
struct SpanContext {
    const RowJob& j;
    int32_t x1;
    __m512i maxX, maxY, weights, limit, rowLight, first, second, spread0, spread1, bias;
    __m512i darkest, brightest; // the light's bounds, a byte each
    const uint16_t* shifts;     // the row's shifts, from column shiftsFrom on
    int32_t shiftsFrom;
    const int* base;
};

// Where the row being rendered lies; a span over several rows steps it down.
struct RowPlace {
    __m512i sourceRow;
    const uint8_t* own;
    // The row fetched ahead; an address, for near the frame's end it lies past the frame, where a fetch
    // ahead does nothing and cannot fail.
    uintptr_t ahead;
    uint8_t* out;
    int32_t stride;
    ORVO_AVX512 void down(__m512i one) {
        sourceRow = _mm512_add_epi16(sourceRow, one);
        own += stride;
        ahead += (uintptr_t)stride;
        out += stride;
    }
};

ORVO_AVX512 inline SpanContext spanContext(const RowJob& j, int32_t x1) {
    // Opaque to the compiler, so that it keeps these in registers instead of building them every chunk.
    __m512i bias = _mm512_set1_epi8((char)0x80);
    __m512i darkest = _mm512_set1_epi8(-kMaxLight), brightest = _mm512_set1_epi8(kMaxLight);
    asm("" : "+v"(bias), "+v"(darkest), "+v"(brightest));
    return {j,
            x1,
            _mm512_set1_epi16((int16_t)(j.width - 1)),
            _mm512_set1_epi16((int16_t)(j.height - 1)),
            _mm512_set1_epi32((3 << 16) | j.stride),
            _mm512_set1_epi32(j.readLimit),
            _mm512_set1_epi16((int16_t)j.rowLight),
            _mm512_loadu_si512(kPack.first),
            _mm512_loadu_si512(kPack.second),
            _mm512_loadu_si512(kPack.spread[0]),
            _mm512_loadu_si512(kPack.spread[1]),
            bias,
            darkest,
            brightest,
            j.shifts,
            j.shiftsFrom,
            reinterpret_cast<const int*>(j.source)};
}

ORVO_AVX512 inline RowPlace rowPlace(const RowJob& j) {
    // As the AVX2 span: fetch ahead the row just past the 32 rows the steepest water reaches.
    const int64_t aheadRow = (int64_t)(j.row + 34) * j.stride;
    return {_mm512_set1_epi16(shiftedRow16(j)), j.source + (size_t)j.row * j.stride,
            reinterpret_cast<uintptr_t>(j.source) + (uintptr_t)aheadRow, j.out, j.stride};
}

// One chunk of n pixels from x (whole: n is 32) whose packed shifts are p, dx their low bytes as 16-bit
// lanes; lanes past n hold no shift. Rows the steepest water cannot move past the frame's top or bottom
// (rowsInside) need no row clamp and no check that a gather stays inside the frame; a row without lines
// (the rain and the mouse alone) lights from the shifts' bytes as they are and skips still chunks, and its
// chunks no shift can move past the frame's sides (columnsInside) need no column clamp either.
template <bool rowsInside, bool lines, bool whole, bool columnsInside>
ORVO_AVX512 __attribute__((always_inline)) inline void shiftedChunk(const SpanContext& c, const RowPlace& at,
                                                                    int32_t x, int n, __m512i columns,
                                                                    __m512i p, __m512i dx) {
    const RowJob& j = c.j;
    const __m512i zero = _mm512_setzero_si512();
    const __mmask32 valid = whole ? ~__mmask32{0} : (__mmask32{1} << n) - 1;
    uint8_t* out = at.out + x * 3;
    if (!lines && !_mm512_test_epi16_mask(p, p)) {
        std::memcpy(out, at.own + x * 3, whole ? 96 : (size_t)n * 3);
        return;
    }
    const __m512i dy = _mm512_srai_epi16(p, 8);
    // Each pixel's light ends up in the low byte of its lane.
    __m512i lights;
    if (lines) {
        lights =
            _mm512_add_epi16(_mm512_mullo_epi16(_mm512_sub_epi16(dx, dy), _mm512_set1_epi16(kShiftLight)),
                             columnLights32(j, x, n));
        lights = _mm512_min_epi16(
            _mm512_max_epi16(_mm512_add_epi16(lights, c.rowLight), _mm512_set1_epi16(-kMaxLight)),
            _mm512_set1_epi16(kMaxLight));
    } else {
        // The shifts' bytes as they are: dx - dy, tripled with saturation, which the clamp to the brightest
        // light hides.
        const __m512i d = _mm512_subs_epi8(p, dy);
        lights = _mm512_adds_epi8(_mm512_adds_epi8(d, d), d);
        lights = _mm512_min_epi8(_mm512_max_epi8(lights, c.darkest), c.brightest);
    }
    __m512i sx = dx;
    if (lines && j.columns) sx = _mm512_adds_epi16(sx, _mm512_maskz_loadu_epi16(valid, j.columns + x));
    if (columnsInside)
        sx = _mm512_add_epi16(sx, columns);
    else
        sx = _mm512_min_epi16(_mm512_max_epi16(_mm512_adds_epi16(sx, columns), zero), c.maxX);
    __m512i sy = _mm512_adds_epi16(dy, at.sourceRow);
    if (!rowsInside) sy = _mm512_min_epi16(_mm512_max_epi16(sy, zero), c.maxY);
    const __m512i lo = _mm512_madd_epi16(_mm512_unpacklo_epi16(sy, sx), c.weights);
    const __m512i hi = _mm512_madd_epi16(_mm512_unpackhi_epi16(sy, sx), c.weights);
    const bool wide =
        rowsInside || !(_mm512_cmpgt_epi32_mask(lo, c.limit) | _mm512_cmpgt_epi32_mask(hi, c.limit));
    if (wide) {
        __builtin_prefetch(reinterpret_cast<const void*>(at.ahead + x * 3), 0, 2);
        __builtin_prefetch(reinterpret_cast<const void*>(at.ahead + x * 3 + 64), 0, 2);
        // The masked forms name every input: the plain ones leave a register undefined, which the compiler
        // warns of.
        const __m512i a = _mm512_mask_i32gather_epi32(zero, 0xffff, lo, c.base, 1);
        const __m512i b = _mm512_mask_i32gather_epi32(zero, 0xffff, hi, c.base, 1);
        const __m512i front =
            addLights512(_mm512_permutex2var_epi8(a, c.first, b),
                         _mm512_maskz_permutexvar_epi8(~__mmask64{0}, c.spread0, lights), c.bias);
        const __m512i back =
            addLights512(_mm512_permutex2var_epi8(a, c.second, b),
                         _mm512_maskz_permutexvar_epi8(~__mmask64{0}, c.spread1, lights), c.bias);
        const int total = n * 3;
        if (whole) {
            _mm512_storeu_si512(out, front);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64),
                                _mm512_maskz_extracti64x4_epi64(0xff, back, 0));
        } else if (total >= 64) {
            _mm512_storeu_si512(out, front);
            _mm512_mask_storeu_epi8(out + 64, (__mmask64{1} << (total - 64)) - 1, back);
        } else {
            _mm512_mask_storeu_epi8(out, (__mmask64{1} << total) - 1, front);
        }
        return;
    }
    // Near the end of the frame, where a gather could read past it: pixel by pixel, in pixel order.
    int32_t offsets[32];
    int16_t light[32];
    const __m512i toFirst = _mm512_setr_epi32(0, 1, 2, 3, 16, 17, 18, 19, 4, 5, 6, 7, 20, 21, 22, 23);
    const __m512i toSecond = _mm512_add_epi32(toFirst, _mm512_set1_epi32(8));
    _mm512_storeu_si512(offsets, _mm512_permutex2var_epi32(lo, toFirst, hi));
    _mm512_storeu_si512(offsets + 16, _mm512_permutex2var_epi32(lo, toSecond, hi));
    copyPixels(out, j.source, offsets, n, x + n == c.x1, false);
    // Sign-extends each lane's low byte.
    _mm512_storeu_si512(light, _mm512_srai_epi16(_mm512_slli_epi16(lights, 8), 8));
    lightPixels(out, light, n);
}

// A chunk whose shifts the row's job holds.
template <bool rowsInside, bool lines, bool mouse, bool whole, bool columnsInside = false>
ORVO_AVX512 __attribute__((always_inline)) inline void spanChunk(const SpanContext& c, const RowPlace& at,
                                                                 int32_t x, int n, __m512i columns) {
    const __mmask32 valid = whole ? ~__mmask32{0} : (__mmask32{1} << n) - 1;
    const uint16_t* shifts = c.shifts + (x - c.shiftsFrom);
    const __m512i p = !mouse ? _mm512_setzero_si512()
                             : (whole ? _mm512_loadu_si512(shifts) : _mm512_maskz_loadu_epi16(valid, shifts));
    const __m512i dx = _mm512_srai_epi16(_mm512_slli_epi16(p, 8), 8);
    shiftedChunk<rowsInside, lines, whole, columnsInside>(c, at, x, n, columns, p, dx);
}

// Chunks that start here or later and no later than the last one lie farther than the largest shift from
// both sides.
constexpr int32_t kInsideFrom = kMaxShift + 1;
inline int32_t insideLast(const RowJob& j) {
    return j.width - 32 - kMaxShift;
}

// Whole chunks, then the run's last few pixels as one masked chunk.
template <bool rowsInside, bool lines, bool mouse>
ORVO_AVX512 void spanChunks(const RowJob& j, int32_t x0, int32_t x1) {
    __m512i step = _mm512_set1_epi16(32);
    asm("" : "+v"(step));
    const SpanContext c = spanContext(j, x1);
    const RowPlace at = rowPlace(j);
    __m512i columns = _mm512_add_epi16(_mm512_loadu_si512(kLane), _mm512_set1_epi16((int16_t)x0));
    const int32_t lastWhole = x1 - 32, lastInside = insideLast(j);
    int32_t x = x0;
    if (!lines) {
        for (; x <= lastWhole && x < kInsideFrom; x += 32, columns = _mm512_add_epi16(columns, step))
            spanChunk<rowsInside, lines, mouse, true>(c, at, x, 32, columns);
        for (; x <= lastWhole && x <= lastInside; x += 32, columns = _mm512_add_epi16(columns, step))
            spanChunk<rowsInside, lines, mouse, true, true>(c, at, x, 32, columns);
    }
    for (; x <= lastWhole; x += 32, columns = _mm512_add_epi16(columns, step))
        spanChunk<rowsInside, lines, mouse, true>(c, at, x, 32, columns);
    if (x < x1) spanChunk<rowsInside, lines, mouse, false>(c, at, x, x1 - x, columns);
}

// One chunk's column down all the rows of a block row, its shifts filled on the way from the block corners'
// sums: the fill's pixel rows, never stored.
template <bool rowsInside, bool whole, bool columnsInside>
ORVO_AVX512 __attribute__((always_inline)) inline void
filledChunkDown(const SpanContext& c, RowPlace at, int32_t rows, int32_t x, int n, __m512i columns,
                __m512i sumX, __m512i sumY, __m512i riseX, __m512i riseY, __m512i one) {
    const __mmask32 valid = whole ? ~__mmask32{0} : (__mmask32{1} << n) - 1;
    const __m512i lowByte = _mm512_set1_epi16(0xff);
    for (int32_t r = 0; r < rows; ++r) {
        __m512i dx;
        __m512i p = fill512::packedShifts(sumX, sumY, lowByte, dx);
        if (!whole) p = _mm512_maskz_mov_epi16(valid, p), dx = _mm512_maskz_mov_epi16(valid, dx);
        shiftedChunk<rowsInside, false, whole, columnsInside>(c, at, x, n, columns, p, dx);
        sumX = _mm512_add_epi16(sumX, riseX);
        sumY = _mm512_add_epi16(sumY, riseY);
        at.down(one);
    }
}

template <bool rowsInside>
ORVO_AVX512 void filledBlockRows(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by,
                                 int32_t x0, int32_t x1) {
    __m512i one = _mm512_set1_epi16(1);
    asm("" : "+v"(one));
    const SpanContext c = spanContext(first, x1);
    const RowPlace top = rowPlace(first);
    const fill512::QuadWeights w = fill512::quadWeights();
    const int32_t lastInside = insideLast(first);
    fill512::QuadCorners corners;
    for (int32_t from = x0; from < x1; from += kBlockRun * kCell) {
        const int32_t to = x1 - from < kBlockRun * kCell ? x1 : from + kBlockRun * kCell;
        const BlockRun run{kept.a,     kept.b, kept.gridW,   kept.gridH,
                           kept.width, by,     from / kCell, (to - from + kCell - 1) / kCell,
                           nullptr,    rows,   nullptr,      0};
        corners.of(run);
        for (int32_t x = from; x < to; x += 32) {
            const int32_t k = (x - from) / kCell;
            const __m512i sumX = fill512::blockQuad(corners.columnX, k, w),
                          sumY = fill512::blockQuad(corners.columnY, k, w);
            const __m512i riseX = fill512::blockQuad(corners.riseX, k, w),
                          riseY = fill512::blockQuad(corners.riseY, k, w);
            const __m512i columns =
                _mm512_add_epi16(_mm512_loadu_si512(kLane), _mm512_set1_epi16((int16_t)x));
            if (to - x < 32)
                filledChunkDown<rowsInside, false, false>(c, top, rows, x, to - x, columns, sumX, sumY, riseX,
                                                          riseY, one);
            else if (x >= kInsideFrom && x <= lastInside)
                filledChunkDown<rowsInside, true, true>(c, top, rows, x, 32, columns, sumX, sumY, riseX,
                                                        riseY, one);
            else
                filledChunkDown<rowsInside, true, false>(c, top, rows, x, 32, columns, sumX, sumY, riseX,
                                                         riseY, one);
        }
    }
}

} // namespace

void spanAvx512(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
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

void spanFilledAvx512(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by, int32_t x0,
                      int32_t x1) {
    if (blockRowStaysInside(first, rows))
        filledBlockRows<true>(first, rows, kept, by, x0, x1);
    else
        filledBlockRows<false>(first, rows, kept, by, x0, x1);
}
#undef ORVO_AVX512
#endif

} // namespace orvo::engine
