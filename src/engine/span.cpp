// Span kernels: where each target pixel of a run takes its colour from, then the copy. The vector kernels
// compute exactly the scalar offsets; saturating adds are exact because any sum that saturates lies
// beyond the frame edge it is clamped to anyway.
#include "span.h"

namespace orvo::engine {

void spanScalar(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    int32_t offsets[16];
    int16_t light[16];
    for (int32_t x = x0; x < x1; x += 16) {
        const int n = x1 - x < 16 ? x1 - x : 16;
        int32_t highest = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t p = mouse ? j.shifts[x + i - j.shiftsFrom] : 0;
            const int sx = clampInt(x + i + shiftX(p) + (j.columns ? j.columns[x + i] : 0), 0, j.width - 1);
            const int sy = clampInt(j.row + shiftY(p) + j.rowShift, 0, j.height - 1);
            offsets[i] = sy * j.stride + sx * 3;
            highest = offsets[i] > highest ? offsets[i] : highest;
            light[i] = (int16_t)pixelLight(
                shiftLight(p) + (j.columns ? columnLight(j.columns, x + i, j.width) : 0) + j.rowLight);
        }
        copyPixels(j.out + x * 3, j.source, offsets, n, x + n == x1, highest <= j.readLimit);
        lightPixels(j.out + x * 3, light, n);
    }
}

#if defined(__i386__) || defined(__x86_64__)
namespace {
inline int16_t saturate16(int32_t v) {
    return (int16_t)clampInt(v, -32768, 32767);
}

// Column lights of pixels x .. x+n-1 (n <= 8): whole vectors inside the row, the edges one by one.
__attribute__((target("sse2"))) inline __m128i columnLights8(const RowJob& j, int32_t x, int n) {
    if (!j.columns) return _mm_setzero_si128();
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

} // namespace

__attribute__((target("sse2"))) void spanSse2(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    const __m128i zero = _mm_setzero_si128(), lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i maxX = _mm_set1_epi16((int16_t)(j.width - 1)),
                  maxY = _mm_set1_epi16((int16_t)(j.height - 1));
    const __m128i rowShift = _mm_set1_epi16(saturate16(j.rowShift)), row = _mm_set1_epi16((int16_t)j.row);
    const __m128i weights = _mm_set1_epi32((3 << 16) | j.stride), limit = _mm_set1_epi32(j.readLimit);
    const __m128i rowLight = _mm_set1_epi16((int16_t)j.rowLight), shiftGain = _mm_set1_epi16(kShiftLight);
    const __m128i maxLight = _mm_set1_epi16(kMaxLight), minLight = _mm_set1_epi16(-kMaxLight);
    const bool plain = !j.columns && j.rowShift == 0 && j.rowLight == 0;
    const uint8_t* own = j.source + (size_t)j.row * j.stride;
    alignas(16) int32_t offsets[8];
    alignas(16) int16_t light[8];
    for (int32_t x = x0; x < x1; x += 8) {
        const int n = x1 - x < 8 ? x1 - x : 8;
        __m128i p = zero, c = zero;
        if (n == 8) {
            if (mouse) p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.shifts + (x - j.shiftsFrom)));
            if (j.columns) c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(j.columns + x));
        } else {
            alignas(16) int16_t part[2][8] = {};
            for (int i = 0; i < n; ++i) {
                if (mouse) part[0][i] = (int16_t)j.shifts[x + i - j.shiftsFrom];
                if (j.columns) part[1][i] = j.columns[x + i];
            }
            p = _mm_load_si128(reinterpret_cast<const __m128i*>(part[0]));
            c = _mm_load_si128(reinterpret_cast<const __m128i*>(part[1]));
        }
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi16(p, zero)) == 0xffff) {
            std::memcpy(j.out + x * 3, own + x * 3, (size_t)n * 3);
            continue;
        }
        const __m128i dx = _mm_srai_epi16(_mm_slli_epi16(p, 8), 8), dy = _mm_srai_epi16(p, 8);
        __m128i lights =
            _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(dx, dy), shiftGain), columnLights8(j, x, n));
        lights = _mm_min_epi16(_mm_max_epi16(_mm_add_epi16(lights, rowLight), minLight), maxLight);
        __m128i sx = _mm_adds_epi16(dx, c);
        sx = _mm_adds_epi16(sx, _mm_add_epi16(lane, _mm_set1_epi16((int16_t)x)));
        sx = _mm_min_epi16(_mm_max_epi16(sx, zero), maxX);
        __m128i sy = _mm_adds_epi16(_mm_adds_epi16(dy, rowShift), row);
        sy = _mm_min_epi16(_mm_max_epi16(sy, zero), maxY);
        const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi16(sy, sx), weights);
        const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi16(sy, sx), weights);
        _mm_store_si128(reinterpret_cast<__m128i*>(offsets), lo);
        _mm_store_si128(reinterpret_cast<__m128i*>(offsets + 4), hi);
        const bool wide =
            !_mm_movemask_epi8(_mm_or_si128(_mm_cmpgt_epi32(lo, limit), _mm_cmpgt_epi32(hi, limit)));
        copyPixels(j.out + x * 3, j.source, offsets, n, x + n == x1, wide);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(lights, zero)) == 0xffff) continue;
        _mm_store_si128(reinterpret_cast<__m128i*>(light), lights);
        lightPixels(j.out + x * 3, light, n);
    }
}

#endif

BlockSpanKernel blockSpanKernel(Level lv, int32_t stride) {
#if defined(__i386__) || defined(__x86_64__)
    if (stride <= 32767 && lv >= kAvx512) return spanBlockAvx512;
#endif
    (void)lv;
    (void)stride;
    return nullptr;
}

SpanKernel spanKernel(Level lv, int32_t stride) {
#if defined(__i386__) || defined(__x86_64__)
    if (stride <= 32767 && lv >= kAvx512) return spanAvx512;
    if (stride <= 32767 && lv >= kAvx2) return spanAvx2;
    if (stride <= 32767 && lv >= kSse2) return spanSse2;
#endif
    (void)lv;
    (void)stride;
    return spanScalar;
}

} // namespace orvo::engine
