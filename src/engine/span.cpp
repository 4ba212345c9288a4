// Displaced spans: where up to 8 target pixels of one row take their colour from, and the copy itself.
#include "engine_internal.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace orvo::engine {

void spanOffsetsScalar(const Span& s, int32_t* offsets) {
    for (int i = 0; i < s.count; ++i) {
        const int32_t x = s.x0 + i;
        const uint32_t p = s.shifts ? s.shifts[i] : 0;
        const int sx = clampInt(x + shiftX(p) + (s.columns ? s.columns[i] : 0), 0, s.width - 1);
        const int sy = clampInt(s.row + shiftY(p) + s.rowShift, 0, s.height - 1);
        offsets[i] = sy * s.stride + sx * 3;
    }
}

#if defined(__i386__) || defined(__x86_64__)
// Needs stride <= 32767 so that row and column meet in one multiply-add.
__attribute__((target("sse2"))) void spanOffsetsSse2(const Span& s, int32_t* offsets) {
    __m128i p = _mm_setzero_si128(), columns = _mm_setzero_si128();
    if (s.count == kCell) {
        // Whole spans load straight from the maps; a byte-wise copy first would stall the load.
        if (s.shifts) p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.shifts));
        if (s.columns) columns = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.columns));
    } else {
        alignas(16) int16_t part[2][kCell] = {};
        for (int i = 0; i < s.count; ++i) {
            if (s.shifts) part[0][i] = (int16_t)s.shifts[i];
            if (s.columns) part[1][i] = s.columns[i];
        }
        p = _mm_load_si128(reinterpret_cast<const __m128i*>(part[0]));
        columns = _mm_load_si128(reinterpret_cast<const __m128i*>(part[1]));
    }
    const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    __m128i sx = _mm_srai_epi16(_mm_slli_epi16(p, 8), 8);
    sx = _mm_adds_epi16(sx, columns);
    sx = _mm_adds_epi16(sx, _mm_add_epi16(lane, _mm_set1_epi16((int16_t)s.x0)));
    sx = _mm_min_epi16(_mm_max_epi16(sx, _mm_setzero_si128()), _mm_set1_epi16((int16_t)(s.width - 1)));
    __m128i sy =
        _mm_adds_epi16(_mm_srai_epi16(p, 8), _mm_set1_epi16((int16_t)clampInt(s.rowShift, -32768, 32767)));
    sy = _mm_adds_epi16(sy, _mm_set1_epi16((int16_t)s.row));
    sy = _mm_min_epi16(_mm_max_epi16(sy, _mm_setzero_si128()), _mm_set1_epi16((int16_t)(s.height - 1)));
    const __m128i weights = _mm_set1_epi32((3 << 16) | s.stride);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(offsets),
                     _mm_madd_epi16(_mm_unpacklo_epi16(sy, sx), weights));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(offsets + 4),
                     _mm_madd_epi16(_mm_unpackhi_epi16(sy, sx), weights));
}
#endif

void spanOffsets(Level lv, const Span& s, int32_t* offsets) {
#if defined(__i386__) || defined(__x86_64__)
    // Lines beyond int16 or very wide frames take the scalar path, which handles any value.
    if (lv >= kSse2 && s.stride <= 32767 && s.rowShift >= -16384 && s.rowShift <= 16384) {
        spanOffsetsSse2(s, offsets);
        return;
    }
#endif
    (void)lv;
    spanOffsetsScalar(s, offsets);
}

void copySpan(uint8_t* out, const uint8_t* base, const int32_t* offsets, int count, int32_t readLimit) {
    // Pixels are written as 4 bytes: the spare byte lands on the next pixel of the span, which is written
    // right after; the last one is written as 3. Reads are 4 bytes where that stays inside the source.
    int32_t highest = offsets[0];
    for (int i = 1; i < count; ++i) highest = offsets[i] > highest ? offsets[i] : highest;
    int i = 0;
    if (highest <= readLimit) {
        for (; i + 1 < count; ++i) {
            uint32_t v;
            std::memcpy(&v, base + offsets[i], 4);
            std::memcpy(out + i * 3, &v, 4);
        }
    } else {
        for (; i + 1 < count; ++i) {
            const uint8_t* in = base + offsets[i];
            uint16_t lo;
            std::memcpy(&lo, in, 2);
            const uint32_t v = lo | ((uint32_t)in[2] << 16);
            std::memcpy(out + i * 3, &v, 4);
        }
    }
    copyPixel(out + (count - 1) * 3, base + offsets[count - 1]);
}

} // namespace orvo::engine
