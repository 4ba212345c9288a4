#include "PixelRows.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orvo {

#ifdef __SSE2__
namespace {

// Four pixels from the low twelve bytes of `v`: pixel k moves up k bytes.
inline __m128i widenFour(__m128i v) {
    const __m128i first = _mm_setr_epi32(0xFFFFFF, 0, 0, 0), second = _mm_setr_epi32(0, 0xFFFFFF, 0, 0),
                  third = _mm_setr_epi32(0, 0, 0xFFFFFF, 0), fourth = _mm_setr_epi32(0, 0, 0, 0xFFFFFF);
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(v, first), _mm_and_si128(_mm_slli_si128(v, 1), second)),
                        _mm_or_si128(_mm_and_si128(_mm_slli_si128(v, 2), third),
                                     _mm_and_si128(_mm_slli_si128(v, 3), fourth)));
}

} // namespace
#endif

void widenPixels(const uint8_t* in, uint8_t* out, int count) {
    int i = 0;
#ifdef __SSE2__
    // Each load takes sixteen bytes for twelve: the last one must end inside the row.
    for (; i + 10 <= count; i += 8, in += 24, out += 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), widenFour(low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), widenFour(high));
    }
#endif
    // One load a pixel, taking the next pixel's first byte along; the last pixel's would pass the row.
    for (; i + 1 < count; ++i, in += 3, out += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, in, 4);
        pixel &= 0x00FFFFFFu;
        std::memcpy(out, &pixel, 4);
    }
    if (i < count) out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 0;
}

} // namespace orvo
