// The AVX2 fill's sums, shared by the fill and the span that fills as it goes: two blocks a vector.
#ifndef ORVO_ENGINE_FILL_AVX2_H
#define ORVO_ENGINE_FILL_AVX2_H

#include "engine_internal.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>

namespace orvo::engine::fill256 {

#define ORVO_FILL256 __attribute__((target("avx2"))) inline

// A pixel is (8 - i) x the column value at its block's left corner + i x the one at its right corner. The
// products may wrap in 16 bits, the sum cannot: it is at most 508 quarters x 64, plus the half for rounding
// that the column values carry (see runCorners). Halves round away from zero: one less at and below a
// half under zero does that with an arithmetic shift, and it only matters at exact halves.
ORVO_FILL256 __m256i roundedBelowZero(__m256i halfUp) {
    return _mm256_add_epi16(halfUp, _mm256_cmpgt_epi16(_mm256_set1_epi16(1), halfUp));
}

// Column values k .. k+2 spread over two blocks: left corners (k, k+1) and right corners (k+1, k+2).
ORVO_FILL256 __m256i blockPair(const int16_t* column, int32_t k) {
    const __m256i lefts = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3,
                                           2, 3, 2, 3, 2, 3, 2, 3, 2, 3);
    const __m256i rights = _mm256_setr_epi8(2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 4, 5, 4, 5, 4, 5,
                                            4, 5, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i right = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(8), right);
    int64_t four;
    __builtin_memcpy(&four, column + k, sizeof four);
    const __m256i values = _mm256_set1_epi64x(four);
    return _mm256_add_epi16(_mm256_mullo_epi16(_mm256_shuffle_epi8(values, lefts), left),
                            _mm256_mullo_epi16(_mm256_shuffle_epi8(values, rights), right));
}

// A pixel row's shifts in whole pixels from its sums, as 16-bit lanes.
ORVO_FILL256 __m256i shiftOf(__m256i sum) {
    return _mm256_srai_epi16(roundedBelowZero(sum), 8);
}

// A row's packed shifts: dx in the low byte, dy in the high one.
ORVO_FILL256 __m256i packed(__m256i sumX, __m256i sumY) {
    return _mm256_or_si256(_mm256_srli_epi16(roundedBelowZero(sumX), 8),
                           _mm256_and_si256(roundedBelowZero(sumY), _mm256_set1_epi16((short)0xff00)));
}

// A run's corners as runCorners gives them, with room for the two blocks a vector reads past its last.
struct PairCorners {
    static constexpr int kEntries = (kBlockRun + 4 + 15) / 16 * 16;
    alignas(32) int16_t riseX[kEntries], riseY[kEntries], columnX[kEntries], columnY[kEntries];
    void of(const BlockRun& run) {
        runCorners(run, (run.count + 4 + 15) / 16 * 16, riseX, riseY, columnX, columnY);
    }
};

#undef ORVO_FILL256

} // namespace orvo::engine::fill256

#endif
#endif
