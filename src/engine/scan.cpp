// Row and array scans: the only work still areas cost, so they run at the speed of the cache.
#include "engine_internal.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orvo::engine {
namespace {

#if defined(__i386__) || defined(__x86_64__)
// Each step covers 32 values, four 16-byte loads whose XORs with `value` are OR-ed. It returns the
// matched prefix length (a multiple of 32), or -1 at the first group holding another value.
__attribute__((target("sse2"))) int64_t equalPrefixSse2(const int16_t* p, int64_t n, int16_t value) {
    const __m128i v = _mm_set1_epi16(value);
    const __m128i* q = reinterpret_cast<const __m128i*>(p);
    int64_t i = 0;
    for (; i + 32 <= n; i += 32, q += 4) {
        const __m128i d = _mm_or_si128(
            _mm_or_si128(_mm_xor_si128(_mm_loadu_si128(q), v), _mm_xor_si128(_mm_loadu_si128(q + 1), v)),
            _mm_or_si128(_mm_xor_si128(_mm_loadu_si128(q + 2), v), _mm_xor_si128(_mm_loadu_si128(q + 3), v)));
        // `movemask` returns 0xffff only when all 16 bytes of `d` are zero, meaning every compared
        // value matched.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(d, _mm_setzero_si128())) != 0xffff) return -1;
    }
    return i;
}

// This does the same with 64 values per step. `testz` is true only when `d` is all zero.
__attribute__((target("avx2"))) int64_t equalPrefixAvx2(const int16_t* p, int64_t n, int16_t value) {
    const __m256i v = _mm256_set1_epi16(value);
    const __m256i* q = reinterpret_cast<const __m256i*>(p);
    int64_t i = 0;
    for (; i + 64 <= n; i += 64, q += 4) {
        const __m256i d = _mm256_or_si256(_mm256_or_si256(_mm256_xor_si256(_mm256_loadu_si256(q), v),
                                                          _mm256_xor_si256(_mm256_loadu_si256(q + 1), v)),
                                          _mm256_or_si256(_mm256_xor_si256(_mm256_loadu_si256(q + 2), v),
                                                          _mm256_xor_si256(_mm256_loadu_si256(q + 3), v)));
        if (!_mm256_testz_si256(d, d)) return -1;
    }
    return i;
}

// Each entry is shifted right arithmetically by 3, and `most` keeps each lane's largest absolute
// value. Starting from zero, an all-zero input leaves 0.
__attribute__((target("sse2"))) int64_t largestQuarterYSse2(const int16_t* b, int64_t n, int32_t& largest) {
    __m128i most = _mm_setzero_si128();
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i q = _mm_srai_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), 3);
        most = _mm_max_epi16(most, _mm_max_epi16(q, _mm_sub_epi16(_mm_setzero_si128(), q)));
    }
    alignas(16) int16_t lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), most);
    // The eight lane maxima are folded into `largest`, which the scalar tail keeps raising.
    for (int16_t v : lanes) largest = v > largest ? v : largest;
    return i;
}
#endif

} // namespace

int32_t largestQuarterY(const int16_t* b, int64_t n) {
    int32_t largest = 0;
    int64_t i = 0;
#if defined(__i386__) || defined(__x86_64__)
    // The scalar loop finishes the entries past the last full group of 8, or all of them without
    // SSE2.
    if (level() >= kSse2) i = largestQuarterYSse2(b, n, largest);
#endif
    for (; i < n; ++i) {
        const int32_t q = quarterY(b[i]);
        largest = q > largest ? q : (-q > largest ? -q : largest);
    }
    return largest;
}

bool allEqual(const int16_t* p, int64_t n, int16_t value) {
    // The vector part says how far it got, or -1 when it met a different value.
    int64_t i = 0;
#if defined(__i386__) || defined(__x86_64__)
    const Level lv = level();
    // AVX2 is preferred over SSE2, and only one vector pass runs.
    if (lv >= kAvx2)
        i = equalPrefixAvx2(p, n, value);
    else if (lv >= kSse2)
        i = equalPrefixSse2(p, n, value);
    // -1 means a group held another value. Otherwise `i` is where the scalar loop resumes, 0 when
    // `n` is below one group.
    if (i < 0) return false;
#endif
    for (; i < n; ++i)
        if (p[i] != value) return false;
    return true;
}

} // namespace orvo::engine
