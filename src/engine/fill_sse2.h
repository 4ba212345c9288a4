// The SSE2 fill's sums, shared by the fill and the span that fills as it goes: a block a vector.
#ifndef ORVO_ENGINE_FILL_SSE2_H
#define ORVO_ENGINE_FILL_SSE2_H

#include "engine_internal.h"

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>

namespace orvo::engine {

// runCorners for processors without AVX2, one grid point at a time (count + 1 of them): they cost little
// next to a block's 64 pixels.
void runCornersOneByOne(const BlockRun& run, int16_t* riseX, int16_t* riseY, int16_t* columnX,
                        int16_t* columnY);

namespace fill128 {

#define ORVO_FILL128 __attribute__((target("sse2"))) inline

// As the AVX2 fill: (8 - i) x the column value at the block's left corner + i x the one at its right corner.
ORVO_FILL128 __m128i blockRow(const int16_t* column, int32_t k) {
    const __m128i right = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i left = _mm_sub_epi16(_mm_set1_epi16(8), right);
    return _mm_add_epi16(_mm_mullo_epi16(_mm_set1_epi16(column[k]), left),
                         _mm_mullo_epi16(_mm_set1_epi16(column[k + 1]), right));
}

// Halves round away from zero: one less at and below a half under zero does that with an arithmetic shift.
ORVO_FILL128 __m128i roundedBelowZero(__m128i halfUp) {
    return _mm_add_epi16(halfUp, _mm_cmpgt_epi16(_mm_set1_epi16(1), halfUp));
}

// A row's packed shifts: dx in the low byte, dy in the high one.
ORVO_FILL128 __m128i packed(__m128i sumX, __m128i sumY) {
    return _mm_or_si128(_mm_srli_epi16(roundedBelowZero(sumX), 8),
                        _mm_and_si128(roundedBelowZero(sumY), _mm_set1_epi16((short)0xff00)));
}

// A pixel row's shifts in whole pixels from its sums, as 16-bit lanes.
ORVO_FILL128 __m128i shiftOf(__m128i sum) {
    return _mm_srai_epi16(roundedBelowZero(sum), 8);
}

// A run's corners.
struct BlockCorners {
    int16_t riseX[kBlockRun + 1], riseY[kBlockRun + 1], columnX[kBlockRun + 1], columnY[kBlockRun + 1];
    void of(const BlockRun& run) { runCornersOneByOne(run, riseX, riseY, columnX, columnY); }
};

#undef ORVO_FILL128

} // namespace fill128
} // namespace orvo::engine

#endif
#endif
