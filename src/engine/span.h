// One row's contiguous run of target pixels and the kernels that fill it from the displaced source.
#ifndef ORVO_ENGINE_SPAN_H
#define ORVO_ENGINE_SPAN_H

#include "engine_internal.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orvo::engine {

struct RowJob {
    const uint8_t* source;  // frame base
    uint8_t* out;           // target row
    const uint16_t* shifts; // this row's mouse shifts from column shiftsFrom on, or null
    const int16_t* columns; // column line, or null
    int32_t row, rowShift, rowLight;
    int32_t width, height, stride;
    int32_t readLimit; // highest source offset where 4 bytes can be read
    int32_t shiftsFrom = 0;
    int32_t reachY = kMaxShift; // the most any of the row's shifts moves a pixel up or down
};

// Whether no shift can move this row's pixels past the frame's top or bottom row: the vector spans then need
// no row clamp, and no 4-byte read can pass the frame's end, which only the top row's last pixel risks.
inline bool rowStaysInside(const RowJob& j) {
    const int64_t shifted = (int64_t)j.row + j.rowShift;
    return shifted - (j.reachY + 1) >= 0 && shifted + j.reachY <= j.height - 2;
}
// Whether rowStaysInside holds for every one of `rows` rows from `first` on.
inline bool blockRowStaysInside(const RowJob& first, int32_t rows) {
    RowJob last = first;
    last.row += rows - 1;
    return rowStaysInside(first) && rowStaysInside(last);
}
// The row a shift of zero reads, saturated to 16 bits: a sum that saturates lies beyond the frame anyway.
inline int16_t shiftedRow16(const RowJob& j) {
    const int64_t shifted = (int64_t)j.row + j.rowShift;
    return (int16_t)(shifted < -32768 ? -32768 : (shifted > 32767 ? 32767 : shifted));
}

// Pixels x0 .. x1-1 of the row; mouse false means zero mouse shift. The byte after x1's last pixel is
// never written, so neighbouring blocks the render leaves alone stay as they are.
using SpanKernel = void (*)(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanScalar(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanSse2(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanSse41(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanAvx2(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
void spanAvx512(const RowJob& job, int32_t x0, int32_t x1, bool mouse);
// The fastest kernel of this level that handles the frame (vector kernels need stride <= 32767).
SpanKernel spanKernel(Level lv, int32_t stride);

// Rows first.row .. first.row + rows - 1 of block row `by` without lines: what the row span gives on each
// row with the shifts fillBlockRow gives from the kept cell maps, filled on the way instead of stored.
using FilledSpanKernel = void (*)(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by,
                                  int32_t x0, int32_t x1);
void spanFilledSse41(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by, int32_t x0,
                     int32_t x1);
void spanFilledAvx2(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by, int32_t x0,
                    int32_t x1);
void spanFilledAvx512(const RowJob& first, int32_t rows, const CellMaps& kept, int32_t by, int32_t x0,
                      int32_t x1);
// The level's filling kernel, or null where the fill and the row span serve as well.
FilledSpanKernel filledSpanKernel(Level lv, int32_t stride);

// Copies n pixels whose source offsets are known. Pixels are moved as 4 bytes where the spare byte lands
// on the next pixel, written right after; the run's last pixel is written as 3.
inline void copyPixels(uint8_t* out, const uint8_t* base, const int32_t* offsets, int n, bool endsRun,
                       bool wideReads) {
    const int m = endsRun ? n - 1 : n;
    if (wideReads) {
        for (int i = 0; i < m; ++i) {
            uint32_t v;
            std::memcpy(&v, base + offsets[i], 4);
            std::memcpy(out + i * 3, &v, 4);
        }
    } else {
        for (int i = 0; i < m; ++i) {
            const uint8_t* in = base + offsets[i];
            uint16_t lo;
            std::memcpy(&lo, in, 2);
            const uint32_t v = lo | ((uint32_t)in[2] << 16);
            std::memcpy(out + i * 3, &v, 4);
        }
    }
    if (endsRun) copyPixel(out + m * 3, base + offsets[m]);
}

// Lights n pixels already written; light[i] is pixel i's, within +-kMaxLight.
inline void lightPixels(uint8_t* out, const int16_t* light, int n) {
    for (int i = 0; i < n; ++i)
        if (light[i])
            for (int c = 0; c < 3; ++c) out[i * 3 + c] = lit(out[i * 3 + c], light[i]);
}

#if defined(__i386__) || defined(__x86_64__)
// Pixel bytes with a light each added, clamped to 0..255: signed saturation around 128 is exactly that clamp.
__attribute__((target("avx2"))) inline __m256i addLights(__m256i pixels, __m256i lights) {
    const __m256i bias = _mm256_set1_epi8((char)0x80);
    return _mm256_xor_si256(_mm256_adds_epi8(_mm256_xor_si256(pixels, bias), lights), bias);
}

// Lights 16 gathered pixels in place: lo and hi hold pixels 0-7 and 8-15 as 12 bytes per 128-bit half, light
// holds their 16 lights.
__attribute__((target("avx2"))) inline void lightGathered(__m256i& lo, __m256i& hi, __m256i light) {
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, -1, -1, -1, -1, 4, 4, 4, 5, 5,
                                            5, 6, 6, 6, 7, 7, 7, -1, -1, -1, -1);
    const __m256i bytes = _mm256_packs_epi16(light, light); // lights 0-7 twice, then 8-15 twice
    lo = addLights(lo, _mm256_shuffle_epi8(_mm256_permute4x64_epi64(bytes, 0x00), spread));
    hi = addLights(hi, _mm256_shuffle_epi8(_mm256_permute4x64_epi64(bytes, 0xaa), spread));
}

// As lightGathered for pixels 0-3 and 8-11 in lo and 4-7 and 12-15 in hi, the order in-lane unpacks give:
// no lane crossing, so two byte shuffles are all the spreading.
__attribute__((target("avx2"))) inline void lightInterleaved(__m256i& lo, __m256i& hi, __m256i light) {
    const __m256i spreadLo = _mm256_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, -1, -1, -1, -1, 0, 0, 0, 1,
                                              1, 1, 2, 2, 2, 3, 3, 3, -1, -1, -1, -1);
    const __m256i spreadHi = _mm256_setr_epi8(4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, -1, -1, -1, -1, 4, 4, 4, 5,
                                              5, 5, 6, 6, 6, 7, 7, 7, -1, -1, -1, -1);
    const __m256i bytes = _mm256_packs_epi16(light, light); // lights 0-7 twice, then 8-15 twice
    lo = addLights(lo, _mm256_shuffle_epi8(bytes, spreadLo));
    hi = addLights(hi, _mm256_shuffle_epi8(bytes, spreadHi));
}
#endif

} // namespace orvo::engine

#endif
