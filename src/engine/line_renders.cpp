// The automatic wave's renders: a row line moves whole rows, a column line whole columns.
#include "engine_internal.h"
#include "roriveder.h"
#include "span.h"
#include "span_sse.h"
#include "span_sse2.h"

#include <cstddef>

using namespace orvo::engine;

namespace {

// Wide enough that frames up to 8K take one or two bands: every band walks all rows again.
constexpr int32_t kBand = 8192;

// One row of a band: n pixels whose source byte offsets within the row and lights are known.
using RowCopy = void (*)(uint8_t* out, const uint8_t* in, const int32_t* offsets, const int16_t* light, int n,
                         bool endsRow, bool wideReads);

void copyRowScalar(uint8_t* out, const uint8_t* in, const int32_t* offsets, const int16_t* light, int n,
                   bool endsRow, bool wideReads) {
    copyPixels(out, in, offsets, n, endsRow, wideReads);
    lightPixels(out, light, n);
}

// A whole row moved by a row line takes one light. Most rows of a moving wave show what they showed at the
// last render, which the target still holds: only bytes that differ are written, so those rows cost a read
// instead of a write that would take the row from the cache of the thread that paints it.
// The next row's source and target (null after the last row) are fetched ahead meanwhile: each row starts
// a new stretch of memory that the processor cannot foresee.
using RowUpdate = void (*)(uint8_t* out, const uint8_t* in, size_t bytes, int light, const uint8_t* nextOut,
                           const uint8_t* nextIn);

void updateRowScalar(uint8_t* out, const uint8_t* in, size_t bytes, int light, const uint8_t*,
                     const uint8_t*) {
    for (size_t i = 0; i < bytes; ++i) {
        const uint8_t v = lit(in[i], light);
        if (out[i] != v) out[i] = v;
    }
}

#if defined(__i386__) || defined(__x86_64__)
// 16 pixels per step in two gathers; each step writes 4 spare bytes that the next one overwrites, so the
// gathers stop two pixels short of the row's end.
__attribute__((target("avx2"))) void copyRowAvx2(uint8_t* out, const uint8_t* in, const int32_t* offsets,
                                                 const int16_t* light, int n, bool endsRow, bool wideReads) {
    int i = 0;
    if (wideReads) {
        const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2,
                                              4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
        const int* base = reinterpret_cast<const int*>(in);
        for (; i + 18 <= n; i += 16) {
            const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + i));
            const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + i + 8));
            __m256i a = _mm256_shuffle_epi8(_mm256_i32gather_epi32(base, lo, 1), pack);
            __m256i b = _mm256_shuffle_epi8(_mm256_i32gather_epi32(base, hi, 1), pack);
            lightGathered(a, b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(light + i)));
            uint8_t* o = out + i * 3;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 12), _mm256_extracti128_si256(a, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 24), _mm256_castsi256_si128(b));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 36), _mm256_extracti128_si256(b, 1));
        }
    }
    if (i < n) copyRowScalar(out + i * 3, in, offsets + i, light + i, n - i, endsRow, wideReads);
}

// 8 pixels per step, each fetched as 4 bytes and lit in its lane; the spare bytes of a step's stores are
// overwritten by the next, so the steps stop two pixels short of the row's end.
__attribute__((target("sse2"))) void copyRowSse2(uint8_t* out, const uint8_t* in, const int32_t* offsets,
                                                 const int16_t* light, int n, bool endsRow, bool wideReads) {
    int i = 0;
    if (wideReads)
        for (; i + 10 <= n; i += 8) {
            __m128i a = gather4Sse2(in, offsets + i), b = gather4Sse2(in, offsets + i + 4);
            lightLanes(a, b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(light + i)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 3), packPixelsSse2(a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 3 + 12), packPixelsSse2(b));
        }
    if (i < n) copyRowScalar(out + i * 3, in, offsets + i, light + i, n - i, endsRow, wideReads);
}

// Signed saturation around 128 is exactly the clamp to 0..255. A cache line at a time: a moved row differs
// almost everywhere, a kept one nowhere.
__attribute__((target("sse2"))) void updateRowSse2(uint8_t* out, const uint8_t* in, size_t bytes, int light,
                                                   const uint8_t* nextOut, const uint8_t* nextIn) {
    const __m128i bias = _mm_set1_epi8((char)0x80), add = _mm_set1_epi8((char)light);
    auto lit16 = [&](size_t at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        return _mm_xor_si128(_mm_adds_epi8(_mm_xor_si128(v, bias), add), bias);
    };
    auto same16 = [&](size_t at, __m128i v) {
        return _mm_cmpeq_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + at)));
    };
    size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        if (nextIn) {
            _mm_prefetch(reinterpret_cast<const char*>(nextIn + i), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(nextOut + i), _MM_HINT_T0);
        }
        const __m128i v[4] = {lit16(i), lit16(i + 16), lit16(i + 32), lit16(i + 48)};
        const __m128i same = _mm_and_si128(_mm_and_si128(same16(i, v[0]), same16(i + 16, v[1])),
                                           _mm_and_si128(same16(i + 32, v[2]), same16(i + 48, v[3])));
        if (_mm_movemask_epi8(same) == 0xffff) continue;
        for (int k = 0; k < 4; ++k) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16 * k), v[k]);
    }
    for (; i + 16 <= bytes; i += 16) {
        const __m128i v = lit16(i);
        if (_mm_movemask_epi8(same16(i, v)) != 0xffff)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
    }
    updateRowScalar(out + i, in + i, bytes - i, light, nullptr, nullptr);
}

// As updateRowSse2, two vectors a cache line.
__attribute__((target("avx2"))) void updateRowAvx2(uint8_t* out, const uint8_t* in, size_t bytes, int light,
                                                   const uint8_t* nextOut, const uint8_t* nextIn) {
    const __m256i bias = _mm256_set1_epi8((char)0x80), add = _mm256_set1_epi8((char)light);
    size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        if (nextIn) {
            _mm_prefetch(reinterpret_cast<const char*>(nextIn + i), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(nextOut + i), _MM_HINT_T0);
        }
        const __m256i* from = reinterpret_cast<const __m256i*>(in + i);
        __m256i* to = reinterpret_cast<__m256i*>(out + i);
        const __m256i a =
            _mm256_xor_si256(_mm256_adds_epi8(_mm256_xor_si256(_mm256_loadu_si256(from), bias), add), bias);
        const __m256i b = _mm256_xor_si256(
            _mm256_adds_epi8(_mm256_xor_si256(_mm256_loadu_si256(from + 1), bias), add), bias);
        const __m256i same = _mm256_and_si256(_mm256_cmpeq_epi8(a, _mm256_loadu_si256(to)),
                                              _mm256_cmpeq_epi8(b, _mm256_loadu_si256(to + 1)));
        if (_mm256_movemask_epi8(same) == -1) continue;
        _mm256_storeu_si256(to, a);
        _mm256_storeu_si256(to + 1, b);
    }
    updateRowSse2(out + i, in + i, bytes - i, light, nullptr, nullptr);
}

// As updateRowSse2, a cache line a vector.
__attribute__((target("avx512f,avx512bw"))) void updateRowAvx512(uint8_t* out, const uint8_t* in,
                                                                 size_t bytes, int light,
                                                                 const uint8_t* nextOut,
                                                                 const uint8_t* nextIn) {
    const __m512i bias = _mm512_set1_epi8((char)0x80), add = _mm512_set1_epi8((char)light);
    size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        if (nextIn) {
            _mm_prefetch(reinterpret_cast<const char*>(nextIn + i), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(nextOut + i), _MM_HINT_T0);
        }
        const __m512i v =
            _mm512_xor_si512(_mm512_adds_epi8(_mm512_xor_si512(_mm512_loadu_si512(in + i), bias), add), bias);
        if (_mm512_cmpneq_epi8_mask(v, _mm512_loadu_si512(out + i))) _mm512_storeu_si512(out + i, v);
    }
    updateRowSse2(out + i, in + i, bytes - i, light, nullptr, nullptr);
}
#endif

RowCopy rowCopy(Level lv) {
#if defined(__i386__) || defined(__x86_64__)
    if (lv >= kAvx2) return copyRowAvx2;
    if (lv >= kSse2) return copyRowSse2;
#endif
    (void)lv;
    return copyRowScalar;
}

RowUpdate rowUpdate(Level lv) {
#if defined(__i386__) || defined(__x86_64__)
    if (lv >= kAvx512) return updateRowAvx512;
    if (lv >= kAvx2) return updateRowAvx2;
    if (lv >= kSse2) return updateRowSse2;
#endif
    (void)lv;
    return updateRowScalar;
}

} // namespace

extern "C" void RORIVEDER_CALL RoriveDerFun10(const int16_t* columnLine, const uint8_t* source,
                                              uint8_t* target, int32_t width, int32_t height) {
    if (!columnLine || !source || !target || !frameFits(width, height)) return;
    const size_t stride = (size_t)strideOf(width);
    const RowCopy copyRow = rowCopy(level());
    // Every row takes the same columns: their byte offsets are worked out once per band of columns.
    int32_t offsets[kBand];
    int16_t light[kBand];
    for (int32_t x0 = 0; x0 < width; x0 += kBand) {
        const int n = width - x0 < kBand ? width - x0 : kBand;
        int32_t highest = 0;
        for (int i = 0; i < n; ++i) {
            offsets[i] = clampInt(x0 + i + columnLine[x0 + i], 0, width - 1) * 3;
            highest = offsets[i] > highest ? offsets[i] : highest;
            light[i] = (int16_t)pixelLight(columnLight(columnLine, x0 + i, width));
        }
        // Only the last pixel of a row without padding cannot be read as 4 bytes, and only in the top row.
        const bool lastRowWide = stride > (size_t)width * 3 || highest < (width - 1) * 3;
        for (int32_t r = 0; r < height; ++r)
            copyRow(target + r * stride + (size_t)x0 * 3, source + r * stride, offsets, light, n,
                    x0 + n == width, r + 1 < height || lastRowWide);
    }
}

namespace {

// Rows with a set flag in `only` (null: every row), the others left as they are.
void renderShiftedRows(const int16_t* rowLine, const uint8_t* source, uint8_t* target, int32_t width,
                       int32_t height, const uint8_t* only) {
    if (!rowLine || !source || !target || !frameFits(width, height)) return;
    const size_t stride = (size_t)strideOf(width);
    const RowUpdate updateRow = rowUpdate(level());
    auto sourceRow = [&](int32_t r) {
        return source + (size_t)clampInt(r + rowLine[r], 0, height - 1) * stride;
    };
    auto nextRow = [&](int32_t r) {
        do ++r;
        while (only && r < height && !only[r]);
        return r;
    };
    for (int32_t r = only ? nextRow(-1) : 0; r < height;) {
        const int32_t next = nextRow(r);
        const bool last = next >= height;
        updateRow(target + (size_t)r * stride, sourceRow(r), (size_t)width * 3,
                  pixelLight(rowLight(rowLine, r, height)), last ? nullptr : target + (size_t)next * stride,
                  last ? nullptr : sourceRow(next));
        r = next;
    }
}

} // namespace

extern "C" void RORIVEDER_CALL RoriveDerFun11(const int16_t* rowLine, const uint8_t* source, uint8_t* target,
                                              int32_t width, int32_t height) {
    renderShiftedRows(rowLine, source, target, width, height, nullptr);
}

extern "C" void RORIVEDER_CALL RoriveDerFun11Rows(const int16_t* rowLine, const uint8_t* source,
                                                  uint8_t* target, int32_t width, int32_t height,
                                                  const uint8_t* rows) {
    if (rows) renderShiftedRows(rowLine, source, target, width, height, rows);
}
