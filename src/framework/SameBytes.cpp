/*
 * Compares two buffers in shrinking steps: 64-byte SSE2 blocks where available, then 8-byte words,
 * then single bytes, returning at the first difference.
 */
#include "SameBytes.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orvo {

bool sameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    // Four 16-byte compares are ANDed together, so the mask is 0xFFFF only if all 64 bytes
    // matched.
    for (; i + 64 <= n; i += 64) {
        __m128i same = _mm_set1_epi8(-1);
        for (size_t k = 0; k < 64; k += 16)
            same = _mm_and_si128(
                same, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + k)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + k))));
        if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    }
#endif
    // memcpy reads unaligned words without alignment faults. For n = 75 with SSE2, this is one
    // 64-byte step, one 8-byte step, then 3 single bytes.
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) return false;
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace orvo
