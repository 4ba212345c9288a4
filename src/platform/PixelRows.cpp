#include "PixelRows.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orvo {
namespace {

// One load a pixel, taking the next pixel's first byte along; the last pixel's would pass the row.
void widenScalar(const uint8_t* in, uint8_t* out, int count) {
    int i = 0;
    for (; i + 1 < count; ++i, in += 3, out += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, in, 4);
        pixel &= 0x00FFFFFFu;
        std::memcpy(out, &pixel, 4);
    }
    if (i < count) out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 0;
}

#if defined(__i386__) || defined(__x86_64__)
// Four pixels a shuffle. Each load takes 16 bytes for 12, so the last pixels go the scalar way.
__attribute__((target("ssse3"))) void widenSsse3(const uint8_t* in, uint8_t* out, int count) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 6 <= count; i += 4, in += 12, out += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(v, spread));
    }
    widenScalar(in, out, count - i);
}
#endif

using Widen = void (*)(const uint8_t*, uint8_t*, int);

Widen chooseWiden() {
#if defined(__i386__) || defined(__x86_64__)
    if (__builtin_cpu_supports("ssse3")) return widenSsse3;
#endif
    return widenScalar;
}

} // namespace

void widenPixels(const uint8_t* in, uint8_t* out, int count) {
    static const Widen widen = chooseWiden();
    widen(in, out, count);
}

} // namespace orvo
