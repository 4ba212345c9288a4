#include "PixelRows.h"

#include <algorithm>
#include <cstdint>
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

// Four pixels a shuffle as widenSsse3, stored around the cache from the row's first 16-byte boundary on:
// four stores in a row fill a line, which is then written whole without being read in first.
__attribute__((target("ssse3"))) void widenStreamingSsse3(const uint8_t* in, uint8_t* out, int count) {
    const int misaligned = static_cast<int>(reinterpret_cast<uintptr_t>(out) & 15);
    if (misaligned % 4 != 0) { // no pixel starts a 16-byte boundary: nothing to stream
        widenSsse3(in, out, count);
        return;
    }
    const int head = std::min(count, (16 - misaligned) % 16 / 4);
    widenSsse3(in, out, head);
    in += head * 3, out += head * 4, count -= head;
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 6 <= count; i += 4, in += 12, out += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_stream_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(v, spread));
    }
    widenScalar(in, out, count - i);
    _mm_sfence(); // the streamed lines are in memory before the caller hands it on
}

// Sixteen pixels a byte permutation, each store a whole cache line that goes around the cache: the line
// is not read in first, and the memory it lands in is another process's to read. The row's first pixels
// go the plain way up to a line boundary, its last ones after the last whole sixteen.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void widenStreamingVbmi(const uint8_t* in,
                                                                               uint8_t* out, int count) {
    alignas(64) static constexpr uint8_t kSpread[64] = {
        0,  1,  2,  0,  3,  4,  5,  0,  6,  7,  8,  0,  9,  10, 11, 0,  12, 13, 14, 0,  15, 16,
        17, 0,  18, 19, 20, 0,  21, 22, 23, 0,  24, 25, 26, 0,  27, 28, 29, 0,  30, 31, 32, 0,
        33, 34, 35, 0,  36, 37, 38, 0,  39, 40, 41, 0,  42, 43, 44, 0,  45, 46, 47, 0};
    const int misaligned = static_cast<int>(reinterpret_cast<uintptr_t>(out) & 63);
    if (misaligned % 4 != 0) { // no pixel starts a line: nothing to stream
        widenSsse3(in, out, count);
        return;
    }
    const int head = std::min(count, (64 - misaligned) % 64 / 4);
    widenSsse3(in, out, head);
    in += head * 3, out += head * 4, count -= head;
    const __m512i spread = _mm512_load_si512(kSpread);
    constexpr __mmask64 kPixelBytes = 0x7777777777777777ull; // the fourth byte of each pixel is zero
    constexpr __mmask64 kInputBytes = 0x0000FFFFFFFFFFFFull; // 48 bytes: nothing read past them
    int i = 0;
    for (; i + 16 <= count; i += 16, in += 48, out += 64) {
        const __m512i v = _mm512_maskz_loadu_epi8(kInputBytes, in);
        _mm512_stream_si512(reinterpret_cast<__m512i*>(out),
                            _mm512_maskz_permutexvar_epi8(kPixelBytes, spread, v));
    }
    widenSsse3(in, out, count - i);
    _mm_sfence(); // the streamed lines are in memory before the caller hands it on
}
#endif

using Widen = void (*)(const uint8_t*, uint8_t*, int);

Widen chooseWiden() {
#if defined(__i386__) || defined(__x86_64__)
    if (__builtin_cpu_supports("ssse3")) return widenSsse3;
#endif
    return widenScalar;
}

Widen chooseStreamingWiden() {
#if defined(__i386__) || defined(__x86_64__)
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("ssse3"))
        return widenStreamingVbmi;
    if (__builtin_cpu_supports("ssse3")) return widenStreamingSsse3;
#endif
    return chooseWiden();
}

} // namespace

void widenPixels(const uint8_t* in, uint8_t* out, int count) {
    static const Widen widen = chooseWiden();
    widen(in, out, count);
}

void widenPixelsStreaming(const uint8_t* in, uint8_t* out, int count) {
    static const Widen widen = chooseStreamingWiden();
    widen(in, out, count);
}

namespace detail {

std::vector<WidenWay> widenStreamingWays() {
    std::vector<WidenWay> ways;
#if defined(__i386__) || defined(__x86_64__)
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("ssse3"))
        ways.push_back({"avx512vbmi", widenStreamingVbmi});
    if (__builtin_cpu_supports("ssse3")) ways.push_back({"ssse3", widenStreamingSsse3});
#endif
    ways.push_back({"plain", chooseWiden()});
    return ways;
}

} // namespace detail

} // namespace orvo
