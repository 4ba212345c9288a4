// The AVX-512 fill's sums, shared by the fill and the span that fills as it goes: four blocks a vector,
// lane L of each 128-bit lane holding block k + L.
#ifndef ORVO_ENGINE_FILL_AVX512_H
#define ORVO_ENGINE_FILL_AVX512_H

#include "engine_internal.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>

namespace orvo::engine::fill512 {

#define ORVO_FILL512 __attribute__((target("avx512f,avx512bw,avx512vl"))) inline

// Halves round away from zero, as in the AVX2 fill.
ORVO_FILL512 __m512i roundedBelowZero(__m512i halfUp) {
    const __mmask32 atOrBelow = _mm512_cmpgt_epi16_mask(_mm512_set1_epi16(1), halfUp);
    return _mm512_mask_sub_epi16(halfUp, atOrBelow, halfUp, _mm512_set1_epi16(1));
}

// Byte indices within each 128-bit lane: lane L holds block k + L, whose left corner is column value k + L
// and right corner k + L + 1.
struct Spread {
    int8_t lefts[64]{}, rights[64]{};
    int16_t right[32]{};
    constexpr Spread() {
        for (int b = 0; b < 64; ++b) {
            const int lane = b / 16, half = b % 2;
            lefts[b] = (int8_t)(lane * 2 + half);
            rights[b] = (int8_t)(lane * 2 + 2 + half);
        }
        for (int i = 0; i < 32; ++i) right[i] = (int16_t)(i % kCell);
    }
};
inline constexpr Spread kSpread;

// The spread and the weights of each pixel column, loaded once.
struct QuadWeights {
    __m512i lefts, rights, left, right;
};
ORVO_FILL512 QuadWeights quadWeights() {
    const __m512i right = _mm512_loadu_si512(kSpread.right);
    return {_mm512_loadu_si512(kSpread.lefts), _mm512_loadu_si512(kSpread.rights),
            _mm512_sub_epi16(_mm512_set1_epi16(kCell), right), right};
}

// Column values k .. k+4 spread over four blocks.
ORVO_FILL512 __m512i blockQuad(const int16_t* column, int32_t k, const QuadWeights& w) {
    // The masked broadcast names all its inputs; the plain one leaves a register undefined, which the
    // compiler warns of.
    const __m512i values =
        _mm512_maskz_broadcast_i32x4(0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + k)));
    return _mm512_add_epi16(_mm512_mullo_epi16(_mm512_shuffle_epi8(values, w.lefts), w.left),
                            _mm512_mullo_epi16(_mm512_shuffle_epi8(values, w.rights), w.right));
}

// A pixel row's packed shifts from its sums: dx in the low byte, dy as the high byte already is. dx comes
// out as a 16-bit lane too, exact since corners within kMaxQuarter keep every shift within a byte.
ORVO_FILL512 __m512i packedShifts(__m512i sumX, __m512i sumY, __m512i lowByte, __m512i& dx) {
    dx = _mm512_srai_epi16(roundedBelowZero(sumX), 8);
    return _mm512_ternarylogic_epi32(lowByte, dx, roundedBelowZero(sumY), 0xca);
}

// A run's corners as runCorners gives them, with room for the four blocks a vector reads past its last.
struct QuadCorners {
    static constexpr int kEntries = (kBlockRun + 8 + 15) / 16 * 16;
    alignas(64) int16_t riseX[kEntries], riseY[kEntries], columnX[kEntries], columnY[kEntries];
    void of(const BlockRun& run) {
        runCorners(run, (run.count + 8 + 15) / 16 * 16, riseX, riseY, columnX, columnY);
    }
};

#undef ORVO_FILL512

} // namespace orvo::engine::fill512

#endif
#endif
