// AVX2 bilinear fill of a run of blocks, two blocks per vector, each two blocks' pixel rows one after the
// other; must match fillBlockScalar bit for bit. Every grid point's corners are set up once for the run
// instead of once for each of the four blocks that share them.
#include "engine_internal.h"

#include <immintrin.h>

namespace orvo::engine {
namespace {

// A pixel is (8 - i) x the column value at its block's left corner + i x the one at its right corner. The
// products may wrap in 16 bits, the sum cannot: it is at most 508 quarters x 64, plus the half for rounding
// that the column values carry (see runCorners). Halves round away from zero: one less at and below a
// half under zero does that with an arithmetic shift, and it only matters at exact halves.
__attribute__((target("avx2"))) inline __m256i roundedBelowZero(__m256i halfUp) {
    return _mm256_add_epi16(halfUp, _mm256_cmpgt_epi16(_mm256_set1_epi16(1), halfUp));
}

// Column values k .. k+2 spread over two blocks: left corners (k, k+1) and right corners (k+1, k+2).
__attribute__((target("avx2"))) inline __m256i blockPair(const int16_t* column, int32_t k) {
    const __m256i lefts = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3,
                                           2, 3, 2, 3, 2, 3, 2, 3, 2, 3);
    const __m256i rights = _mm256_setr_epi8(2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 4, 5, 4, 5, 4, 5,
                                            4, 5, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i right = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(8), right);
    int64_t four;
    __builtin_memcpy(&four, column + k, sizeof four);
    const __m256i values = _mm256_set1_epi64x(four);
    return _mm256_add_epi16(_mm256_mullo_epi16(_mm256_shuffle_epi8(values, lefts), left),
                            _mm256_mullo_epi16(_mm256_shuffle_epi8(values, rights), right));
}

// A row's packed shifts: dx in the low byte, dy in the high one.
__attribute__((target("avx2"))) inline __m256i packed(__m256i sumX, __m256i sumY) {
    return _mm256_or_si256(_mm256_srli_epi16(roundedBelowZero(sumX), 8),
                           _mm256_and_si256(roundedBelowZero(sumY), _mm256_set1_epi16((short)0xff00)));
}

__attribute__((target("avx2"))) inline __m256i clampQuarters(__m256i v) {
    return _mm256_min_epi16(_mm256_max_epi16(v, _mm256_set1_epi16(-kMaxQuarter)),
                            _mm256_set1_epi16(kMaxQuarter));
}

__attribute__((target("avx2"))) inline __m256i load16(const int16_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline void store16(int16_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

} // namespace

// Sixteen grid points a vector while they lie inside the frame; the last ones, one by one, repeat the last
// grid point.
__attribute__((target("avx2"))) void runCorners(const BlockRun& run, int32_t entries, int16_t* dx,
                                                int16_t* dy, int16_t* columnX, int16_t* columnY) {
    const int32_t y1 = run.by + 1 < run.gridH ? run.by + 1 : run.by;
    const int64_t below = (int64_t)run.by * run.gridW + run.first,
                  above = (int64_t)y1 * run.gridW + run.first;
    const int32_t inside = run.gridW - run.first < entries ? run.gridW - run.first : entries;
    const __m256i half = _mm256_set1_epi16(kRoundingHalf);
    int32_t k = 0;
    for (; k + 16 <= inside; k += 16) {
        const __m256i x0 = clampQuarters(load16(run.cellMapA + below + k));
        const __m256i y0 = clampQuarters(_mm256_srai_epi16(load16(run.cellMapB + below + k), 3));
        store16(dx + k, _mm256_sub_epi16(clampQuarters(load16(run.cellMapA + above + k)), x0));
        store16(dy + k,
                _mm256_sub_epi16(clampQuarters(_mm256_srai_epi16(load16(run.cellMapB + above + k), 3)), y0));
        store16(columnX + k, _mm256_add_epi16(_mm256_slli_epi16(x0, 3), half));
        store16(columnY + k, _mm256_add_epi16(_mm256_slli_epi16(y0, 3), half));
    }
    for (; k < entries; ++k) {
        const int32_t g = k < inside ? k : inside - 1;
        const int x0 = clampInt(run.cellMapA[below + g], -kMaxQuarter, kMaxQuarter);
        const int y0 = clampInt(quarterY(run.cellMapB[below + g]), -kMaxQuarter, kMaxQuarter);
        dx[k] = (int16_t)(clampInt(run.cellMapA[above + g], -kMaxQuarter, kMaxQuarter) - x0);
        dy[k] = (int16_t)(clampInt(quarterY(run.cellMapB[above + g]), -kMaxQuarter, kMaxQuarter) - y0);
        columnX[k] = (int16_t)(x0 * 8 + kRoundingHalf);
        columnY[k] = (int16_t)(y0 * 8 + kRoundingHalf);
    }
}

__attribute__((target("avx2"))) void fillBlocksAvx2(const BlockRun& run) {
    constexpr int kEntries = (kBlockRun + 4 + 15) / 16 * 16;
    alignas(32) int16_t cornerRiseX[kEntries], cornerRiseY[kEntries], columnX[kEntries], columnY[kEntries];
    const int32_t count = run.count;
    runCorners(run, (count + 4 + 15) / 16 * 16, cornerRiseX, cornerRiseY, columnX, columnY);
    for (int32_t k = 0; k < count; k += 2) {
        const bool fill[2] = {run.refill[k] != 0, k + 1 < count && run.refill[k + 1] != 0};
        if (!fill[0] && !fill[1]) continue;
        const bool whole = fill[0] && fill[1] && blockColumns(run, k + 1) == kCell;
        // Each pixel row is the one below plus the corners' rise, exactly: the weights are linear in the row.
        __m256i sumX = blockPair(columnX, k), sumY = blockPair(columnY, k);
        const __m256i riseX = blockPair(cornerRiseX, k), riseY = blockPair(cornerRiseY, k);
        uint16_t* row = run.out + (int64_t)k * kCell;
        if (whole && run.rows == kCell) {
            // Most pairs: eight whole rows, with nothing to check between them.
            for (int j = 0; j < kCell; ++j, row += run.outStride) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), packed(sumX, sumY));
                sumX = _mm256_add_epi16(sumX, riseX);
                sumY = _mm256_add_epi16(sumY, riseY);
            }
            continue;
        }
        for (int j = 0; j < run.rows; ++j, row += run.outStride) {
            const __m256i values = packed(sumX, sumY);
            sumX = _mm256_add_epi16(sumX, riseX);
            sumY = _mm256_add_epi16(sumY, riseY);
            if (whole) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), values);
                continue;
            }
            alignas(32) uint16_t pixels[2 * kCell];
            _mm256_store_si256(reinterpret_cast<__m256i*>(pixels), values);
            for (int h = 0; h < 2; ++h) {
                if (!fill[h]) continue;
                const int cols = blockColumns(run, k + h);
                for (int i = 0; i < cols; ++i) row[h * kCell + i] = pixels[h * kCell + i];
            }
        }
    }
}

} // namespace orvo::engine
