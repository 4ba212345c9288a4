// The AVX2 span: 16 pixels a chunk in two 8-way gathers, kept in the order the offsets come in and stored
// group by group. Rows the steepest water cannot move past the frame's top or bottom skip the row clamp and
// the read check, as in the AVX-512 span.
#include "span.h"

namespace orvo::engine {

#if defined(__i386__) || defined(__x86_64__)
namespace {

// Column lights of pixels x .. x+n-1 (n <= 16): whole vectors inside the row, the edges one by one.
__attribute__((target("avx2"))) inline __m256i columnLights16(const RowJob& j, int32_t x, int n) {
    if (n == 16 && x >= 1 && x + 17 <= j.width) {
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.columns + x - 1));
        const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.columns + x + 1));
        const __m256i d = _mm256_min_epi16(
            _mm256_max_epi16(_mm256_subs_epi16(after, before), _mm256_set1_epi16(-kLineSpan)),
            _mm256_set1_epi16(kLineSpan));
        return _mm256_mullo_epi16(d, _mm256_set1_epi16(kLineLight));
    }
    alignas(32) int16_t part[16] = {};
    for (int i = 0; i < n; ++i) part[i] = (int16_t)columnLight(j.columns, x + i, j.width);
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(part));
}

template <bool rowsInside>
__attribute__((target("avx2"))) void spanChunks(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    // Rows beyond the gathers' reach are first read by the rows to come, in scattered places the processor's
    // own prefetching does not foresee: this row's chunks fetch ahead the row two past the 32 the steepest
    // water moves a pixel by.
    const int64_t aheadRow = (int64_t)(j.row + 34) * j.stride + 64;
    const __m256i zero = _mm256_setzero_si256(), step = _mm256_set1_epi16(16);
    const __m256i maxX = _mm256_set1_epi16((int16_t)(j.width - 1));
    const __m256i maxY = _mm256_set1_epi16((int16_t)(j.height - 1));
    const __m256i sourceRow = _mm256_set1_epi16(shiftedRow16(j));
    const __m256i weights = _mm256_set1_epi32((3 << 16) | j.stride), limit = _mm256_set1_epi32(j.readLimit);
    const __m256i rowLight = _mm256_set1_epi16((int16_t)j.rowLight),
                  shiftGain = _mm256_set1_epi16(kShiftLight);
    const __m256i maxLight = _mm256_set1_epi16(kMaxLight), minLight = _mm256_set1_epi16(-kMaxLight);
    const bool plain = !j.columns && j.rowShift == 0 && j.rowLight == 0;
    const bool lineLight = j.columns || j.rowLight;
    const uint8_t* own = j.source + (size_t)j.row * j.stride;
    // Drops every fourth byte: four gathered pixels become twelve bytes in each half.
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4,
                                          5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    alignas(32) int32_t offsets[16];
    alignas(32) int16_t light[16];
    __m256i columns =
        _mm256_add_epi16(_mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                         _mm256_set1_epi16((int16_t)x0));
    for (int32_t x = x0; x < x1; x += 16, columns = _mm256_add_epi16(columns, step)) {
        const int n = x1 - x < 16 ? x1 - x : 16;
        __m256i p = zero, c = zero;
        if (n == 16) {
            if (mouse)
                p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.shifts + (x - j.shiftsFrom)));
            if (j.columns) c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.columns + x));
        } else {
            alignas(32) int16_t part[2][16] = {};
            for (int i = 0; i < n; ++i) {
                if (mouse) part[0][i] = (int16_t)j.shifts[x + i - j.shiftsFrom];
                if (j.columns) part[1][i] = j.columns[x + i];
            }
            p = _mm256_load_si256(reinterpret_cast<const __m256i*>(part[0]));
            c = _mm256_load_si256(reinterpret_cast<const __m256i*>(part[1]));
        }
        if (plain && _mm256_testz_si256(p, p)) {
            std::memcpy(j.out + x * 3, own + x * 3, (size_t)n * 3);
            continue;
        }
        const __m256i dx = _mm256_srai_epi16(_mm256_slli_epi16(p, 8), 8), dy = _mm256_srai_epi16(p, 8);
        __m256i lights = _mm256_mullo_epi16(_mm256_sub_epi16(dx, dy), shiftGain);
        if (lineLight)
            lights = _mm256_add_epi16(_mm256_add_epi16(lights, j.columns ? columnLights16(j, x, n) : zero),
                                      rowLight);
        lights = _mm256_min_epi16(_mm256_max_epi16(lights, minLight), maxLight);
        __m256i sx = j.columns ? _mm256_adds_epi16(dx, c) : dx;
        sx = _mm256_min_epi16(_mm256_max_epi16(_mm256_adds_epi16(sx, columns), zero), maxX);
        __m256i sy = _mm256_adds_epi16(dy, sourceRow);
        if (!rowsInside) sy = _mm256_min_epi16(_mm256_max_epi16(sy, zero), maxY);
        // The unpacks work within 128-bit halves: lo holds pixels 0-3 and 8-11, hi 4-7 and 12-15.
        const __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi16(sy, sx), weights);
        const __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi16(sy, sx), weights);
        const bool wide = rowsInside || !_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpgt_epi32(lo, limit),
                                                                              _mm256_cmpgt_epi32(hi, limit)));
        // Whole chunks with two more pixels of the run after them take 4 bytes per pixel in two gathers and
        // write 4 spare bytes, which the next store overwrites. The pixels stay in the unpacks' order; the
        // stores put each group of four in its place.
        if (wide && x + 16 + 2 <= x1) {
            uint8_t* out = j.out + x * 3;
            if (aheadRow + x * 3 < j.readLimit) __builtin_prefetch(j.source + aheadRow + x * 3, 0, 2);
            const int* base = reinterpret_cast<const int*>(j.source);
            __m256i a = _mm256_shuffle_epi8(_mm256_i32gather_epi32(base, lo, 1), pack);
            __m256i b = _mm256_shuffle_epi8(_mm256_i32gather_epi32(base, hi, 1), pack);
            lightInterleaved(a, b, lights);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm256_castsi256_si128(b));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 24), _mm256_extracti128_si256(a, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 36), _mm256_extracti128_si256(b, 1));
            continue;
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets + 8), _mm256_permute2x128_si256(lo, hi, 0x31));
        copyPixels(j.out + x * 3, j.source, offsets, n, x + n == x1, wide);
        if (_mm256_testz_si256(lights, lights)) continue;
        _mm256_store_si256(reinterpret_cast<__m256i*>(light), lights);
        lightPixels(j.out + x * 3, light, n);
    }
}

} // namespace

void spanAvx2(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    if (rowStaysInside(j))
        spanChunks<true>(j, x0, x1, mouse);
    else
        spanChunks<false>(j, x0, x1, mouse);
}
#endif

} // namespace orvo::engine
