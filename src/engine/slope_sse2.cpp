// SSE2 slope kernels: the height differences in 32 bits, four at a time; must match the scalar slopes bit
// for bit.
#include "slope.h"

#include <emmintrin.h>

namespace orvo::engine {
namespace {

// slopeToQuarter on four int32 lanes.
__attribute__((target("sse2"))) inline __m128i quarters(__m128i dh) {
    // Negative lanes get all ones here. An xor then a subtract gives the magnitude, and the same
    // pair at the end restores the sign.
    const __m128i sign = _mm_srai_epi32(dh, 31);
    const __m128i a = _mm_sub_epi32(_mm_xor_si128(dh, sign), sign);
    const __m128i gentle = _mm_srli_epi32(a, 5);
    // This is computed for every lane. Below kKnee the subtraction wraps and the logical shift
    // yields a large positive value, which the cap and then isSteep discard.
    __m128i steep =
        _mm_add_epi32(_mm_set1_epi32(kKnee / 32), _mm_srli_epi32(_mm_sub_epi32(a, _mm_set1_epi32(kKnee)), 8));
    const __m128i cap = _mm_set1_epi32(kSlopeCap);
    // SSE2 has no 32-bit min, so the cap is a compare followed by an and/andnot select.
    steep = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(steep, cap), cap),
                         _mm_andnot_si128(_mm_cmpgt_epi32(steep, cap), steep));
    const __m128i isSteep = _mm_cmpgt_epi32(a, _mm_set1_epi32(kKnee));
    __m128i q = _mm_or_si128(_mm_and_si128(isSteep, steep), _mm_andnot_si128(isSteep, gentle));
    q = _mm_andnot_si128(_mm_cmplt_epi32(a, _mm_set1_epi32(kDeadBand)), q);
    return _mm_sub_epi32(_mm_xor_si128(q, sign), sign);
}

__attribute__((target("sse2"))) inline __m128i widen(__m128i v, bool high) {
    // Unpacking v with itself puts each int16 in the top half of a 32-bit lane, and the arithmetic
    // shift sign-extends it. high picks lanes 4-7; otherwise lanes 0-3 are taken.
    return _mm_srai_epi32(high ? _mm_unpackhi_epi16(v, v) : _mm_unpacklo_epi16(v, v), 16);
}

__attribute__((target("sse2"))) inline __m128i load(const int16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

} // namespace

// Writes horizontal slopes to a and vertical ones, shifted up by 3, to b for whole groups of eight
// columns from x0, and returns the first column not done. A null above or below reads as heights
// of zero.
__attribute__((target("sse2"))) int32_t slopeInteriorSse2(int16_t* a, int16_t* b, const int16_t* below,
                                                          const int16_t* row, const int16_t* above,
                                                          int32_t x0, int32_t x1, int16_t& any) {
    __m128i seen = _mm_setzero_si128();
    int32_t x = x0;
    for (; x + 8 <= x1; x += 8) {
        const __m128i l = load(row + x - 1), r = load(row + x + 1);
        const __m128i dn = below ? load(below + x) : _mm_setzero_si128();
        const __m128i up = above ? load(above + x) : _mm_setzero_si128();
        __m128i qx[2], qy[2];
        for (int h = 0; h < 2; ++h) {
            qx[h] = quarters(_mm_sub_epi32(widen(r, h), widen(l, h)));
            qy[h] = quarters(_mm_sub_epi32(widen(up, h), widen(dn, h)));
        }
        // The packs keep pixel order: lanes 0-3 come from the first half and lanes 4-7 from the
        // second.
        const __m128i nx = _mm_packs_epi32(qx[0], qx[1]), ny = _mm_packs_epi32(qy[0], qy[1]);
        const __m128i oldA = load(a + x), oldB = load(b + x);
        const __m128i same =
            _mm_and_si128(_mm_cmpeq_epi16(nx, oldA), _mm_cmpeq_epi16(ny, _mm_srai_epi16(oldB, 3)));
        // kRefill marks a column where either slope differs from the pair already held in a and b.
        // The low two bits of b pass through unchanged.
        const __m128i changed = _mm_andnot_si128(same, _mm_set1_epi16(kRefill));
        const __m128i nb = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(ny, 3), changed),
                                        _mm_and_si128(oldB, _mm_set1_epi16(3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + x), nx);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + x), nb);
        seen = _mm_or_si128(seen, _mm_or_si128(nx, ny));
    }
    // Sets any when some slope in the groups is nonzero; it is never cleared here.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(seen, _mm_setzero_si128())) != 0xffff) any = 1;
    return x;
}

// Steps the two-bit count in the low bits of b. It goes up by one, to at most 3, where the pixel,
// its right neighbour and both Top pixels have no slope, and to 0 otherwise. Returns the first
// column left undone.
__attribute__((target("sse2"))) int32_t countInteriorSse2(int16_t* b, const int16_t* a, const int16_t* aTop,
                                                          const int16_t* bTop, int32_t x0, int32_t x1) {
    const __m128i three = _mm_set1_epi16(3), refillBit = _mm_set1_epi16(kRefill), zero = _mm_setzero_si128();
    int32_t x = x0;
    for (; x + 8 <= x1; x += 8) {
        // b + x + 1 is loaded before the store to b + x, and the next group starts past that
        // store, so every read sees b as it was before the loop.
        const __m128i b0 = load(b + x), b1 = load(b + x + 1), u0 = load(bTop + x), u1 = load(bTop + x + 1);
        __m128i shifts = _mm_or_si128(_mm_or_si128(load(a + x), load(a + x + 1)),
                                      _mm_or_si128(load(aTop + x), load(aTop + x + 1)));
        shifts =
            _mm_or_si128(shifts, _mm_srai_epi16(_mm_or_si128(_mm_or_si128(b0, b1), _mm_or_si128(u0, u1)), 3));
        const __m128i still = _mm_cmpeq_epi16(shifts, zero);
        const __m128i count = _mm_and_si128(b0, three);
        const __m128i next =
            _mm_and_si128(still, _mm_min_epi16(_mm_add_epi16(count, _mm_set1_epi16(1)), three));
        const __m128i changed =
            _mm_and_si128(_mm_or_si128(_mm_or_si128(b0, b1), _mm_or_si128(u0, u1)), refillBit);
        const __m128i wasLeft = _mm_cmpeq_epi16(count, three);
        const __m128i staysLeft = _mm_cmpeq_epi16(next, three);
        const __m128i rendering = _mm_and_si128(_mm_or_si128(changed, _mm_and_si128(wasLeft, refillBit)),
                                                _mm_andnot_si128(staysLeft, refillBit));
        const __m128i leaving = _mm_and_si128(staysLeft, _mm_andnot_si128(wasLeft, refillBit));
        const __m128i top = _mm_andnot_si128(_mm_set1_epi16(7), b0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + x),
                         _mm_or_si128(_mm_or_si128(top, next), _mm_or_si128(rendering, leaving)));
    }
    return x;
}

} // namespace orvo::engine
