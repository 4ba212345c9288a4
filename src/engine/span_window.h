// Fetching 8 neighbouring target pixels from one 32-byte window of the source with byte shuffles. Shifts are
// smooth, so such pixels mostly come from one source row and a few neighbouring columns, and two shuffles of
// a window cost less than a gather.
#ifndef ORVO_ENGINE_SPAN_WINDOW_H
#define ORVO_ENGINE_SPAN_WINDOW_H

#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>

namespace orvo::engine {

// The window starts one pixel before the first pixel's source, so that pixels whose sources step back a
// column still fit.
constexpr int32_t kWindowLead = 3;

// Each pixel's first byte within the window of 8 pixels with source offsets (pixels 0-3 in the low 128-bit
// half, 4-7 in the high one), and the window's start; false when a pixel's 3 bytes fall outside the window
// or the window outside the size bytes of the frame.
__attribute__((target("avx2"))) inline bool findWindow(__m256i offsets, int32_t size, __m256i& at,
                                                       int32_t& start) {
    start = _mm256_cvtsi256_si32(offsets) - kWindowLead;
    at = _mm256_sub_epi32(offsets, _mm256_set1_epi32(start));
    const __m256i last = _mm256_set1_epi32(32 - 3);
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_min_epu32(at, last), at)) == -1 && start >= 0 &&
           start <= size - 32;
}

// The pixels as 12 bytes per 128-bit half, as the gathers leave them.
__attribute__((target("avx2"))) inline __m256i fetchWindow(const uint8_t* source, __m256i at, int32_t start) {
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 4, 4, 4, 8, 8, 8, 12, 12, 12, -1, -1, -1, -1, 0, 0, 0, 4,
                                            4, 4, 8, 8, 8, 12, 12, 12, -1, -1, -1, -1);
    // Bias 0x70 leaves bit 7 clear exactly for the window's first 16 bytes: the shuffle of each half zeroes
    // the bytes the other half supplies, and flipping bit 7 swaps the roles.
    const __m256i part = _mm256_setr_epi8(0x70, 0x71, 0x72, 0x70, 0x71, 0x72, 0x70, 0x71, 0x72, 0x70, 0x71,
                                          0x72, 0x70, 0x70, 0x70, 0x70, 0x70, 0x71, 0x72, 0x70, 0x71, 0x72,
                                          0x70, 0x71, 0x72, 0x70, 0x71, 0x72, 0x70, 0x70, 0x70, 0x70);
    const __m256i low = _mm256_add_epi8(_mm256_shuffle_epi8(at, spread), part);
    const __m256i high = _mm256_xor_si256(low, _mm256_set1_epi8((char)0x80));
    const uint8_t* window = source + start;
    const __m256i front =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(window)));
    const __m256i back =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(window + 16)));
    return _mm256_or_si256(_mm256_shuffle_epi8(front, low), _mm256_shuffle_epi8(back, high));
}

} // namespace orvo::engine
#endif

#endif
