// AVX2 bilinear fill of a run of blocks, two blocks per vector, each two blocks' pixel rows one after the
// other; must match fillBlockScalar bit for bit. Every grid point's corners are set up once for the run
// instead of once for each of the four blocks that share them.
#include "fill_avx2.h"

namespace orvo::engine {
namespace {

using namespace fill256;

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
    PairCorners corners;
    corners.of(run);
    const int32_t count = run.count;
    for (int32_t k = 0; k < count; k += 2) {
        const bool fill[2] = {run.refill[k] != 0, k + 1 < count && run.refill[k + 1] != 0};
        if (!fill[0] && !fill[1]) continue;
        const bool whole = fill[0] && fill[1] && blockColumns(run, k + 1) == kCell;
        // Each pixel row is the one below plus the corners' rise, exactly: the weights are linear in the row.
        __m256i sumX = blockPair(corners.columnX, k), sumY = blockPair(corners.columnY, k);
        const __m256i riseX = blockPair(corners.riseX, k), riseY = blockPair(corners.riseY, k);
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
