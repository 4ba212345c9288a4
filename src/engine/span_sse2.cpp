// The SSE2 span: 8 pixels a chunk, each fetched as 4 bytes, lit in its lane and packed to 3 bytes by masks
// and shifts; the run's last chunk goes the scalar way.
#include "span_sse2.h"
#include "span_sse.h"

namespace orvo::engine {

#if defined(__i386__) || defined(__x86_64__)
namespace {

template <bool rowsInside>
__attribute__((target("sse2"))) void spanChunks(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    const SseSpan s = sseSpan(j);
    // As the AVX2 span: fetch ahead the row just past the 32 rows the steepest water reaches.
    const int64_t aheadRow = (int64_t)(j.row + 34) * j.stride + 64;
    const uint8_t* own = j.source + (size_t)j.row * j.stride;
    const __m128i zero = _mm_setzero_si128();
    alignas(16) int32_t offsets[8];
    for (int32_t x = x0; x < x1; x += 8) {
        const int n = x1 - x < 8 ? x1 - x : 8;
        __m128i p, c;
        loadChunk(j, x, n, mouse, p, c);
        if (s.plain && _mm_movemask_epi8(_mm_cmpeq_epi16(p, zero)) == 0xffff) {
            std::memcpy(j.out + x * 3, own + x * 3, (size_t)n * 3);
            continue;
        }
        __m128i lo, hi, lights;
        chunkOffsets<rowsInside>(s, j, x, n, p, c, lo, hi, lights);
        const bool wide = rowsInside || !_mm_movemask_epi8(_mm_or_si128(_mm_cmpgt_epi32(lo, s.limit),
                                                                        _mm_cmpgt_epi32(hi, s.limit)));
        // Two more pixels of the run after the chunk take the spare bytes of its 16-byte stores.
        if (wide && x + 8 + 2 <= x1) {
            if (aheadRow + x * 3 < j.readLimit) __builtin_prefetch(j.source + aheadRow + x * 3, 0, 2);
            _mm_store_si128(reinterpret_cast<__m128i*>(offsets), lo);
            _mm_store_si128(reinterpret_cast<__m128i*>(offsets + 4), hi);
            __m128i a = gather4Sse2(j.source, offsets), b = gather4Sse2(j.source, offsets + 4);
            lightLanes(a, b, lights);
            uint8_t* out = j.out + x * 3;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packPixelsSse2(a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), packPixelsSse2(b));
            continue;
        }
        copyChunk(j, x, n, x + n == x1, wide, lo, hi, lights);
    }
}

} // namespace

void spanSse2(const RowJob& j, int32_t x0, int32_t x1, bool mouse) {
    if (rowStaysInside(j))
        spanChunks<true>(j, x0, x1, mouse);
    else
        spanChunks<false>(j, x0, x1, mouse);
}
#endif

} // namespace orvo::engine
