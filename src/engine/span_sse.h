// What the SSE spans share: a chunk's 8 source offsets and lights, exactly the scalar ones, and lighting
// of gathered pixels while each still sits in a 4-byte lane.
#ifndef ORVO_ENGINE_SPAN_SSE_H
#define ORVO_ENGINE_SPAN_SSE_H

#include "span.h"

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>

namespace orvo::engine {

// The row's constants, set up once per span.
struct SseSpan {
    __m128i maxX, maxY, sourceRow, weights, limit, rowLight, lane;
    bool plain, lineLight;
};

__attribute__((target("sse2"))) inline SseSpan sseSpan(const RowJob& j) {
    return {_mm_set1_epi16((int16_t)(j.width - 1)),
            _mm_set1_epi16((int16_t)(j.height - 1)),
            _mm_set1_epi16(shiftedRow16(j)),
            _mm_set1_epi32((3 << 16) | j.stride),
            _mm_set1_epi32(j.readLimit),
            _mm_set1_epi16((int16_t)j.rowLight),
            _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7),
            !j.columns && j.rowShift == 0 && j.rowLight == 0,
            j.columns || j.rowLight};
}

// Column lights of pixels x .. x+n-1 (n <= 8): whole vectors inside the row, the edges one by one.
__attribute__((target("sse2"))) inline __m128i columnLights8(const RowJob& j, int32_t x, int n) {
    if (n == 8 && x >= 1 && x + 9 <= j.width) {
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.columns + x - 1));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.columns + x + 1));
        const __m128i d =
            _mm_min_epi16(_mm_max_epi16(_mm_subs_epi16(after, before), _mm_set1_epi16(-kLineSpan)),
                          _mm_set1_epi16(kLineSpan));
        return _mm_mullo_epi16(d, _mm_set1_epi16(kLineLight));
    }
    alignas(16) int16_t part[8] = {};
    for (int i = 0; i < n; ++i) part[i] = (int16_t)columnLight(j.columns, x + i, j.width);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(part));
}

// Pixels x .. x+n-1 (n <= 8) of the span: their mouse shifts (zero without mouse) and column line entries.
__attribute__((target("sse2"))) inline void loadChunk(const RowJob& j, int32_t x, int n, bool mouse,
                                                      __m128i& p, __m128i& c) {
    p = c = _mm_setzero_si128();
    if (n == 8) {
        if (mouse) p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.shifts + (x - j.shiftsFrom)));
        if (j.columns) c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.columns + x));
        return;
    }
    alignas(16) int16_t part[2][8] = {};
    for (int i = 0; i < n; ++i) {
        if (mouse) part[0][i] = (int16_t)j.shifts[x + i - j.shiftsFrom];
        if (j.columns) part[1][i] = j.columns[x + i];
    }
    p = _mm_load_si128(reinterpret_cast<const __m128i*>(part[0]));
    c = _mm_load_si128(reinterpret_cast<const __m128i*>(part[1]));
}

// Source offsets of pixels 0-3 (lo) and 4-7 (hi) of the chunk at x and their lights; saturating adds are
// exact because a sum that saturates lies beyond the frame edge it is clamped to anyway.
// Rows inside (see rowStaysInside) need no row clamp.
template <bool rowsInside>
__attribute__((target("sse2"))) inline void chunkOffsets(const SseSpan& s, const RowJob& j, int32_t x, int n,
                                                         __m128i p, __m128i c, __m128i& lo, __m128i& hi,
                                                         __m128i& lights) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i dx = _mm_srai_epi16(_mm_slli_epi16(p, 8), 8), dy = _mm_srai_epi16(p, 8);
    lights = _mm_mullo_epi16(_mm_sub_epi16(dx, dy), _mm_set1_epi16(kShiftLight));
    if (s.lineLight)
        lights = _mm_add_epi16(_mm_add_epi16(lights, j.columns ? columnLights8(j, x, n) : zero), s.rowLight);
    lights = _mm_min_epi16(_mm_max_epi16(lights, _mm_set1_epi16(-kMaxLight)), _mm_set1_epi16(kMaxLight));
    __m128i sx = j.columns ? _mm_adds_epi16(dx, c) : dx;
    sx = _mm_adds_epi16(sx, _mm_add_epi16(s.lane, _mm_set1_epi16((int16_t)x)));
    sx = _mm_min_epi16(_mm_max_epi16(sx, zero), s.maxX);
    __m128i sy = _mm_adds_epi16(dy, s.sourceRow);
    if (!rowsInside) sy = _mm_min_epi16(_mm_max_epi16(sy, zero), s.maxY);
    lo = _mm_madd_epi16(_mm_unpacklo_epi16(sy, sx), s.weights);
    hi = _mm_madd_epi16(_mm_unpackhi_epi16(sy, sx), s.weights);
}

// Pixel bytes with a light each added, clamped to 0..255: signed saturation around 128 is exactly that clamp.
__attribute__((target("sse2"))) inline __m128i addLights(__m128i pixels, __m128i lights) {
    const __m128i bias = _mm_set1_epi8((char)0x80);
    return _mm_xor_si128(_mm_adds_epi8(_mm_xor_si128(pixels, bias), lights), bias);
}

// Lights pixels 0-3 (in lo) and 4-7 (in hi), one to each 4-byte lane; the spare bytes take a light too.
__attribute__((target("sse2"))) inline void lightLanes(__m128i& lo, __m128i& hi, __m128i lights) {
    const __m128i bytes = _mm_packs_epi16(lights, lights);
    const __m128i pairs = _mm_unpacklo_epi8(bytes, bytes);
    lo = addLights(lo, _mm_unpacklo_epi16(pairs, pairs));
    hi = addLights(hi, _mm_unpackhi_epi16(pairs, pairs));
}

// The chunk the scalar way: its last one in the span, or one whose reads might pass the frame's end.
__attribute__((target("sse2"))) inline void copyChunk(const RowJob& j, int32_t x, int n, bool endsRun,
                                                      bool wide, __m128i lo, __m128i hi, __m128i lights) {
    alignas(16) int32_t offsets[8];
    alignas(16) int16_t light[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(offsets), lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(offsets + 4), hi);
    copyPixels(j.out + x * 3, j.source, offsets, n, endsRun, wide);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(lights, _mm_setzero_si128())) == 0xffff) return;
    _mm_store_si128(reinterpret_cast<__m128i*>(light), lights);
    lightPixels(j.out + x * 3, light, n);
}

} // namespace orvo::engine

#endif
#endif
