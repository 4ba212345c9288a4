// AVX2 slope kernels: sixteen grid points a vector with the height differences in 16 bits; must match the
// scalar slopes bit for bit. A difference saturates at +-32767 where the true one is larger, and both give
// the capped shift: the cap is reached long before.
#include "slope.h"

#include <immintrin.h>

namespace orvo::engine {
namespace {

// The steep part reaches kSlopeCap at a = kKnee + (kSlopeCap - kKnee / 32) * 256; with that at
// most 32767, a difference saturated to 32767 still gives the cap, as the true difference would.
static_assert(kKnee + (kSlopeCap - kKnee / 32) * 256 <= 32767, "saturated differences must reach the cap");

// slopeToQuarter on sixteen saturated differences. Above the knee the gentle part stops at kKnee / 32 and
// the steep part starts from 0, so the two add up without a select.
__attribute__((target("avx2"))) inline __m256i quarters(__m256i dh) {
    // abs leaves -32768 as 0x8000; the unsigned min turns it into 32767, which keeps a within
    // 0..32767 for the signed compares below.
    const __m256i a = _mm256_min_epu16(_mm256_abs_epi16(dh), _mm256_set1_epi16(32767));
    const __m256i gentle = _mm256_min_epi16(_mm256_srli_epi16(a, 5), _mm256_set1_epi16(kKnee / 32));
    // The saturating subtraction makes this zero up to kKnee. At a = kKnee + 512 it is 2, so q =
    // kKnee / 32 + 2 before the cap.
    const __m256i steep = _mm256_srli_epi16(_mm256_subs_epu16(a, _mm256_set1_epi16(kKnee)), 8);
    __m256i q = _mm256_min_epi16(_mm256_add_epi16(gentle, steep), _mm256_set1_epi16(kSlopeCap));
    q = _mm256_and_si256(q, _mm256_cmpgt_epi16(a, _mm256_set1_epi16(kDeadBand - 1)));
    // q takes the sign of dh, and is zero where dh is zero.
    return _mm256_sign_epi16(q, dh);
}

__attribute__((target("avx2"))) inline __m256i load(const int16_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline void store(int16_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

} // namespace

// Fills a with the horizontal slopes and b with the vertical ones from bit 3 up, in whole groups
// of 16 columns from x0, and returns the first column left undone. A null above or below counts as
// heights of zero. The low two bits of b are kept, and the kRefill flag is set only where a slope
// differs from the stored one.
__attribute__((target("avx2"))) int32_t slopeInteriorAvx2(int16_t* a, int16_t* b, const int16_t* below,
                                                          const int16_t* row, const int16_t* above,
                                                          int32_t x0, int32_t x1, int16_t& any) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i seen = zero;
    int32_t x = x0;
    for (; x + 16 <= x1; x += 16) {
        const __m256i nx = quarters(_mm256_subs_epi16(load(row + x + 1), load(row + x - 1)));
        const __m256i ny =
            quarters(_mm256_subs_epi16(above ? load(above + x) : zero, below ? load(below + x) : zero));
        const __m256i oldA = load(a + x), oldB = load(b + x);
        const __m256i same = _mm256_and_si256(_mm256_cmpeq_epi16(nx, oldA),
                                              _mm256_cmpeq_epi16(ny, _mm256_srai_epi16(oldB, 3)));
        const __m256i changed = _mm256_andnot_si256(same, _mm256_set1_epi16(kRefill));
        const __m256i nb = _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(ny, 3), changed),
                                           _mm256_and_si256(oldB, _mm256_set1_epi16(3)));
        store(a + x, nx);
        store(b + x, nb);
        seen = _mm256_or_si256(seen, _mm256_or_si256(nx, ny));
    }
    // any is only ever set here, never cleared.
    if (!_mm256_testz_si256(seen, seen)) any = 1;
    return x;
}

// Steps each pixel's two-bit count in b. It rises by one, to at most 3, while the slopes of the
// pixel, its right neighbour and the two Top pixels are all zero, and falls to 0 otherwise.
__attribute__((target("avx2"))) int32_t countInteriorAvx2(int16_t* b, const int16_t* a, const int16_t* aTop,
                                                          const int16_t* bTop, int32_t x0, int32_t x1) {
    const __m256i three = _mm256_set1_epi16(3), refillBit = _mm256_set1_epi16(kRefill);
    const __m256i zero = _mm256_setzero_si256();
    int32_t x = x0;
    for (; x + 16 <= x1; x += 16) {
        const __m256i b0 = load(b + x), b1 = load(b + x + 1), u0 = load(bTop + x), u1 = load(bTop + x + 1);
        const __m256i bits = _mm256_or_si256(_mm256_or_si256(b0, b1), _mm256_or_si256(u0, u1));
        const __m256i shifts =
            _mm256_or_si256(_mm256_or_si256(_mm256_or_si256(load(a + x), load(a + x + 1)),
                                            _mm256_or_si256(load(aTop + x), load(aTop + x + 1))),
                            _mm256_srai_epi16(bits, 3));
        const __m256i still = _mm256_cmpeq_epi16(shifts, zero);
        const __m256i count = _mm256_and_si256(b0, three);
        const __m256i next =
            _mm256_and_si256(still, _mm256_min_epi16(_mm256_add_epi16(count, _mm256_set1_epi16(1)), three));
        const __m256i changed = _mm256_and_si256(bits, refillBit);
        const __m256i wasLeft = _mm256_cmpeq_epi16(count, three);
        const __m256i staysLeft = _mm256_cmpeq_epi16(next, three);
        // A count going from 2 to 3 sets the flag through leaving, 3 to 3 adds none, and 3 to 0
        // sets it again. A kRefill flag among the four b values also sets it, unless the count
        // stays 3.
        const __m256i rendering =
            _mm256_and_si256(_mm256_or_si256(changed, _mm256_and_si256(wasLeft, refillBit)),
                             _mm256_andnot_si256(staysLeft, refillBit));
        const __m256i leaving = _mm256_and_si256(staysLeft, _mm256_andnot_si256(wasLeft, refillBit));
        const __m256i top = _mm256_andnot_si256(_mm256_set1_epi16(7), b0);
        store(b + x, _mm256_or_si256(_mm256_or_si256(top, next), _mm256_or_si256(rendering, leaving)));
    }
    return x;
}

} // namespace orvo::engine
