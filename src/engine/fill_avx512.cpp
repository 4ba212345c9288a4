// AVX-512 bilinear fill of a run of blocks, four blocks per vector, each four blocks' pixel rows one after
// the other; must match fillBlockScalar bit for bit. The same sums as the AVX2 fill, twice as wide; one
// masked store a vector writes exactly the refilled blocks' pixels, so blocks the render leaves alone and
// the frame's last columns cost no branch.
#include "engine_internal.h"

#include <immintrin.h>

namespace orvo::engine {

#define ORVO_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))
namespace {

// Halves round away from zero, as in the AVX2 fill.
ORVO_AVX512 inline __m512i roundedBelowZero(__m512i halfUp) {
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
constexpr Spread kSpread;

// The pixels of four blocks, for each combination of them.
struct BlockPixels {
    uint32_t of[16]{};
    constexpr BlockPixels() {
        for (int bits = 0; bits < 16; ++bits)
            for (int h = 0; h < 4; ++h)
                if (bits >> h & 1) of[bits] |= 0xffu << (h * kCell);
    }
};
constexpr BlockPixels kBlockPixels;

// Column values k .. k+4 spread over four blocks.
ORVO_AVX512 inline __m512i blockQuad(const int16_t* column, int32_t k, __m512i lefts, __m512i rights,
                                     __m512i left, __m512i right) {
    // The masked broadcast names all its inputs; the plain one leaves a register undefined, which the
    // compiler warns of.
    const __m512i values =
        _mm512_maskz_broadcast_i32x4(0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + k)));
    return _mm512_add_epi16(_mm512_mullo_epi16(_mm512_shuffle_epi8(values, lefts), left),
                            _mm512_mullo_epi16(_mm512_shuffle_epi8(values, rights), right));
}

} // namespace

ORVO_AVX512 void fillBlocksAvx512(const BlockRun& run) {
    // Four blocks read 8 entries from their first.
    constexpr int kEntries = (kBlockRun + 8 + 15) / 16 * 16;
    alignas(64) int16_t cornerRiseX[kEntries], cornerRiseY[kEntries], columnX[kEntries], columnY[kEntries];
    const int32_t count = run.count;
    runCorners(run, (count + 8 + 15) / 16 * 16, cornerRiseX, cornerRiseY, columnX, columnY);
    const __m512i lefts = _mm512_loadu_si512(kSpread.lefts), rights = _mm512_loadu_si512(kSpread.rights);
    const __m512i right = _mm512_loadu_si512(kSpread.right);
    const __m512i left = _mm512_sub_epi16(_mm512_set1_epi16(kCell), right);
    const __m512i lowByte = _mm512_set1_epi16(0xff);
    for (int32_t k = 0; k < count; k += 4) {
        // Which pixels of the four blocks are written: the refilled blocks' columns, up to the frame's edge.
        const __mmask8 present = k + 4 <= count ? 0xf : (__mmask8)((1u << (count - k)) - 1);
        const __m128i flags = _mm_maskz_loadu_epi16(present, run.refill + k);
        __mmask32 written = kBlockPixels.of[_mm_test_epi16_mask(flags, flags) & 0xf];
        const int32_t inside = run.width - (run.first + k) * kCell;
        if (inside < 4 * kCell) written &= inside > 0 ? (__mmask32{1} << inside) - 1 : 0;
        if (!written) continue;
        // Each pixel row is the one below plus the corners' rise, exactly: the weights are linear in the row.
        __m512i sumX = blockQuad(columnX, k, lefts, rights, left, right);
        __m512i sumY = blockQuad(columnY, k, lefts, rights, left, right);
        const __m512i riseX = blockQuad(cornerRiseX, k, lefts, rights, left, right);
        const __m512i riseY = blockQuad(cornerRiseY, k, lefts, rights, left, right);
        uint16_t* out = run.out + (int64_t)k * kCell;
        for (int j = 0; j < run.rows; ++j) {
            const __m512i vx = _mm512_srai_epi16(roundedBelowZero(sumX), 8), vy = roundedBelowZero(sumY);
            // dx from vx's low byte, dy as vy's high byte already is.
            _mm512_mask_storeu_epi16(out + (int64_t)j * run.outStride, written,
                                     _mm512_ternarylogic_epi32(lowByte, vx, vy, 0xca));
            sumX = _mm512_add_epi16(sumX, riseX);
            sumY = _mm512_add_epi16(sumY, riseY);
        }
    }
}
#undef ORVO_AVX512

} // namespace orvo::engine
