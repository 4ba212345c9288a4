// Row scans: the only work still areas cost.
#include "engine_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvo::engine {

bool allEqual(const int16_t* p, int64_t n, int16_t value) {
    int64_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16(value);
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi16(a, v), _mm_cmpeq_epi16(b, v));
        if (_mm_movemask_epi8(same) != 0xffff) return false;
    }
#endif
    for (; i < n; ++i)
        if (p[i] != value) return false;
    return true;
}

} // namespace orvo::engine
