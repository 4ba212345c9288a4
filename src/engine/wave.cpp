// Drops and the damped wave equation on the cell grid.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orvo::engine {
namespace {

constexpr int kDropRadius = 3;
constexpr int kHeightMax = 32767;
constexpr int32_t kLightLift = 16;

// Splash profile (1 - d^2/r^2)^2 scaled to 256 at the centre: round, smooth, a few cells wide.
struct DropProfile {
    int16_t w[2 * kDropRadius + 1][2 * kDropRadius + 1];
    constexpr DropProfile()
        : w{} {
        constexpr int r2 = kDropRadius * kDropRadius;
        for (int dy = -kDropRadius; dy <= kDropRadius; ++dy)
            for (int dx = -kDropRadius; dx <= kDropRadius; ++dx) {
                const int d2 = dx * dx + dy * dy;
                w[dy + kDropRadius][dx + kDropRadius] =
                    d2 < r2 ? (int16_t)((r2 - d2) * (r2 - d2) * 256 / (r2 * r2)) : 0;
            }
    }
};
constexpr DropProfile kDrop;

// Halving truncates toward zero and damping always removes at least one unit, both symmetric in sign,
// so the water neither drifts nor rings on forever: it settles to exactly zero.
inline int16_t nextHeight(int32_t neighbours, int32_t previous, int damping) {
    int32_t v = neighbours / 2 - previous;
    const int32_t m = v < 0 ? -v : v;
    const int32_t damped = m - ((m + (1 << damping) - 1) >> damping);
    v = v < 0 ? -damped : damped;
    return (int16_t)clampInt(v, -kHeightMax, kHeightMax);
}

#if defined(__i386__) || defined(__x86_64__)
inline __m128i widen(__m128i v, bool high) {
    return _mm_srai_epi32(high ? _mm_unpackhi_epi16(v, v) : _mm_unpacklo_epi16(v, v), 16);
}

// nextHeight on four int32 lanes.
__attribute__((target("sse2"))) inline __m128i nextHeights(__m128i n, __m128i prev, __m128i bias,
                                                           __m128i shift) {
    __m128i v = _mm_sub_epi32(_mm_srai_epi32(_mm_add_epi32(n, _mm_srli_epi32(n, 31)), 1), prev);
    const __m128i sign = _mm_srai_epi32(v, 31);
    const __m128i m = _mm_sub_epi32(_mm_xor_si128(v, sign), sign);
    const __m128i damped = _mm_sub_epi32(m, _mm_srl_epi32(_mm_add_epi32(m, bias), shift));
    return _mm_sub_epi32(_mm_xor_si128(damped, sign), sign);
}

// nextHeight on eight int32 lanes.
__attribute__((target("avx2"))) inline __m256i nextHeights(__m256i n, __m256i prev, __m256i bias,
                                                           __m128i shift) {
    __m256i v = _mm256_sub_epi32(_mm256_srai_epi32(_mm256_add_epi32(n, _mm256_srli_epi32(n, 31)), 1), prev);
    const __m256i sign = _mm256_srai_epi32(v, 31);
    const __m256i m = _mm256_abs_epi32(v);
    const __m256i damped = _mm256_sub_epi32(m, _mm256_srl_epi32(_mm256_add_epi32(m, bias), shift));
    return _mm256_sub_epi32(_mm256_xor_si256(damped, sign), sign);
}

__attribute__((target("avx2"))) inline __m256i wide(const int16_t* p) {
    return _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Cells x0 .. x1-1 of a row with rows on both sides, 16 at a time; returns where the caller goes on.
__attribute__((target("avx2"))) int32_t stepInteriorAvx2(const int16_t* below, const int16_t* row,
                                                         const int16_t* above, const int16_t* previous,
                                                         int16_t* out, int32_t x0, int32_t x1, int damping) {
    const __m256i bias = _mm256_set1_epi32((1 << damping) - 1);
    const __m128i shift = _mm_cvtsi32_si128(damping);
    int32_t x = x0;
    for (; x + 16 <= x1; x += 16) {
        __m256i half[2];
        for (int h = 0; h < 2; ++h) {
            const int32_t at = x + 8 * h;
            const __m256i n = _mm256_add_epi32(_mm256_add_epi32(wide(below + at), wide(above + at)),
                                               _mm256_add_epi32(wide(row + at - 1), wide(row + at + 1)));
            half[h] = nextHeights(n, wide(previous + at), bias, shift);
        }
        // The pack works within 128-bit lanes; the permute puts the cells back in order.
        const __m256i heights = _mm256_permute4x64_epi64(_mm256_packs_epi32(half[0], half[1]), 0xd8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_max_epi16(heights, _mm256_set1_epi16(-kHeightMax)));
    }
    return x;
}

// Cells x0 .. x1-1 of a row with rows on both sides, 8 at a time; returns where the scalar loop goes on.
__attribute__((target("sse2"))) int32_t stepInteriorSse2(const int16_t* below, const int16_t* row,
                                                         const int16_t* above, const int16_t* previous,
                                                         int16_t* out, int32_t x0, int32_t x1, int damping) {
    const __m128i bias = _mm_set1_epi32((1 << damping) - 1), shift = _mm_cvtsi32_si128(damping);
    const __m128i floor = _mm_set1_epi16(-kHeightMax);
    int32_t x = x0;
    for (; x + 8 <= x1; x += 8) {
        auto load = [](const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        const __m128i b = load(below + x), a = load(above + x), l = load(row + x - 1), r = load(row + x + 1);
        const __m128i p = load(previous + x);
        __m128i half[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i n = _mm_add_epi32(_mm_add_epi32(widen(b, h), widen(a, h)),
                                            _mm_add_epi32(widen(l, h), widen(r, h)));
            half[h] = nextHeights(n, widen(p, h), bias, shift);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_max_epi16(_mm_packs_epi32(half[0], half[1]), floor));
    }
    return x;
}
#endif

void stepRow(Level lv, const int16_t* below, const int16_t* row, const int16_t* above,
             const int16_t* previous, int16_t* out, int32_t gridW, int damping) {
    auto vertical = [&](int32_t x) { return (below ? below[x] : 0) + (above ? above[x] : 0); };
    if (gridW == 1) {
        out[0] = nextHeight(vertical(0), previous[0], damping);
        return;
    }
    const int16_t first = nextHeight(vertical(0) + row[1], previous[0], damping);
    int32_t x = 1;
    if (below && above) {
#if defined(__i386__) || defined(__x86_64__)
        // Output may be previous itself: each cell reads only its own previous value, so lanes stay apart.
        if (lv >= kAvx2) x = stepInteriorAvx2(below, row, above, previous, out, x, gridW - 1, damping);
        if (lv >= kSse2) x = stepInteriorSse2(below, row, above, previous, out, x, gridW - 1, damping);
#endif
        for (; x + 1 < gridW; ++x)
            out[x] = nextHeight(below[x] + above[x] + row[x - 1] + row[x + 1], previous[x], damping);
    } else {
        for (; x + 1 < gridW; ++x)
            out[x] = nextHeight(vertical(x) + row[x - 1] + row[x + 1], previous[x], damping);
    }
    (void)lv;
    out[0] = first;
    out[gridW - 1] = nextHeight(vertical(gridW - 1) + row[gridW - 2], previous[gridW - 1], damping);
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun1(int16_t* grid, int32_t cellX, int32_t cellY, int32_t strength,
                                             int32_t gridW, int32_t gridH) {
    if (!grid || !gridAccepted(gridW, gridH)) return;
    if (cellX < 0 || cellY < 0 || cellX >= gridW || cellY >= gridH) return;
    // Light drops (the title preview's pointer drops 8) are lifted by a fixed amount so that they clear the
    // slope dead band for a few frames; strong ones barely change.
    if (strength != 0) strength += strength > 0 ? kLightLift : -kLightLift;
    strength = clampInt(strength, -4096, 4096);
    for (int dy = -kDropRadius; dy <= kDropRadius; ++dy) {
        const int32_t y = cellY + dy;
        if (y < 0 || y >= gridH) continue;
        for (int dx = -kDropRadius; dx <= kDropRadius; ++dx) {
            const int32_t x = cellX + dx;
            if (x < 0 || x >= gridW) continue;
            int16_t& h = grid[(int64_t)y * gridW + x];
            h = (int16_t)clampInt(h + strength * kDrop.w[dy + kDropRadius][dx + kDropRadius] / 32,
                                  -kHeightMax, kHeightMax);
        }
    }
}

extern "C" void RORIVEDER_CALL RoriveDerFun2(const int16_t* current, const int16_t* previous, int16_t* output,
                                             int32_t gridW, int32_t gridH, int32_t damping) {
    if (!current || !previous || !output || !gridAccepted(gridW, gridH)) return;
    damping = clampInt(damping, 1, 15);
    const int64_t cells = (int64_t)gridW * gridH;
    if (allZero(current, cells) && allZero(previous, cells)) {
        if (output != previous) std::memset(output, 0, sizeof(int16_t) * cells);
        return;
    }
    // Still water stays still: rows whose whole neighbourhood is zero need no arithmetic.
    const Level lv = level();
    bool zeroBelow = true;
    bool zeroHere = allZero(current, gridW);
    for (int32_t y = 0; y < gridH; ++y) {
        const int16_t* row = current + (int64_t)y * gridW;
        const int16_t* prev = previous + (int64_t)y * gridW;
        int16_t* out = output + (int64_t)y * gridW;
        const bool hasAbove = y + 1 < gridH;
        const bool zeroAbove = !hasAbove || allZero(row + gridW, gridW);
        if (zeroBelow && zeroHere && zeroAbove && allZero(prev, gridW)) {
            if (out != prev) std::memset(out, 0, sizeof(int16_t) * gridW);
        } else {
            stepRow(lv, y > 0 ? row - gridW : nullptr, row, hasAbove ? row + gridW : nullptr, prev, out,
                    gridW, damping);
        }
        zeroBelow = zeroHere;
        zeroHere = zeroAbove;
    }
}
