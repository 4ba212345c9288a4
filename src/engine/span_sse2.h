// SSE2 pieces of a gather: four pixels fetched as 4 bytes each, and packed back to 3.
#ifndef ORVO_ENGINE_SPAN_SSE2_H
#define ORVO_ENGINE_SPAN_SSE2_H

#include <cstdint>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>

namespace orvo::engine {

// The 4 bytes at base + offsets[0..3], one pixel to a lane.
__attribute__((target("sse2"))) inline __m128i gather4Sse2(const uint8_t* base, const int32_t* offsets) {
    auto at = [&](int i) {
        int32_t v;
        std::memcpy(&v, base + offsets[i], 4);
        return _mm_cvtsi32_si128(v);
    };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(at(0), at(1)), _mm_unpacklo_epi32(at(2), at(3)));
}

// Four pixels, one to a 4-byte lane, as their 12 bytes at the bottom of the vector (the top 4 are zero).
__attribute__((target("sse2"))) inline __m128i packPixelsSse2(__m128i v) {
    const __m128i first = _mm_set_epi32(0, 0xffffff, 0, 0xffffff), second = _mm_slli_epi64(first, 32);
    const __m128i pairs = _mm_or_si128(_mm_and_si128(v, first), _mm_srli_epi64(_mm_and_si128(v, second), 8));
    return _mm_or_si128(_mm_move_epi64(pairs),
                        _mm_srli_si128(_mm_unpackhi_epi64(_mm_setzero_si128(), pairs), 2));
}

} // namespace orvo::engine

#endif
#endif
