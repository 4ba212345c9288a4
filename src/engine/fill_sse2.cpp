// SSE2 bilinear block fills, one block and one with its corners set up per run; both must match
// fillBlockScalar bit for bit.
#include "fill_sse2.h"

namespace orvo::engine {
namespace {

using namespace fill128;

// Sum of products stays within int16: each corner is at most 508 quarters and the weights sum to 64.
inline __m128i roundShift(__m128i v) {
    const __m128i sign = _mm_srai_epi16(v, 15);
    __m128i a = _mm_sub_epi16(_mm_xor_si128(v, sign), sign);
    a = _mm_srli_epi16(_mm_add_epi16(a, _mm_set1_epi16(128)), 8);
    return _mm_sub_epi16(_mm_xor_si128(a, sign), sign);
}

// Row j of the block: corner 0 and 1 weighted (8 - j), corners 2 and 3 weighted j, across by (8 - i) and i.
inline __m128i rowValues(const int16_t* k, int j, __m128i left, __m128i right) {
    const int16_t l = (int16_t)(k[0] * (8 - j) + k[2] * j);
    const int16_t r = (int16_t)(k[1] * (8 - j) + k[3] * j);
    return _mm_add_epi16(_mm_mullo_epi16(_mm_set1_epi16(l), left), _mm_mullo_epi16(_mm_set1_epi16(r), right));
}

} // namespace

void runCornersOneByOne(const BlockRun& run, int16_t* riseX, int16_t* riseY, int16_t* columnX,
                        int16_t* columnY) {
    const int32_t y1 = run.by + 1 < run.gridH ? run.by + 1 : run.by;
    const int64_t below = (int64_t)run.by * run.gridW + run.first,
                  above = (int64_t)y1 * run.gridW + run.first;
    const int32_t inside = run.gridW - run.first;
    for (int32_t k = 0; k <= run.count; ++k) {
        const int32_t g = k < inside ? k : inside - 1;
        const int x0 = clampInt(run.cellMapA[below + g], -kMaxQuarter, kMaxQuarter);
        const int y0 = clampInt(quarterY(run.cellMapB[below + g]), -kMaxQuarter, kMaxQuarter);
        riseX[k] = (int16_t)(clampInt(run.cellMapA[above + g], -kMaxQuarter, kMaxQuarter) - x0);
        riseY[k] = (int16_t)(clampInt(quarterY(run.cellMapB[above + g]), -kMaxQuarter, kMaxQuarter) - y0);
        columnX[k] = (int16_t)(x0 * 8 + kRoundingHalf);
        columnY[k] = (int16_t)(y0 * 8 + kRoundingHalf);
    }
}

__attribute__((target("sse2"))) void fillBlocksSse2(const BlockRun& run) {
    BlockCorners corners;
    corners.of(run);
    const int16_t *riseX = corners.riseX, *riseY = corners.riseY, *columnX = corners.columnX,
                  *columnY = corners.columnY;
    const bool wholeRows = run.rows == kCell;
    for (int32_t k = 0; k < run.count; ++k) {
        if (!run.refill[k]) continue;
        const int cols = blockColumns(run, k);
        __m128i sumX = blockRow(columnX, k), sumY = blockRow(columnY, k);
        const __m128i stepX = blockRow(riseX, k), stepY = blockRow(riseY, k);
        uint16_t* row = run.out + (int64_t)k * kCell;
        if (wholeRows && cols == kCell) {
            // Most blocks: eight whole rows, with nothing to check between them.
            for (int j = 0; j < kCell; ++j, row += run.outStride) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row), packed(sumX, sumY));
                sumX = _mm_add_epi16(sumX, stepX);
                sumY = _mm_add_epi16(sumY, stepY);
            }
            continue;
        }
        for (int j = 0; j < run.rows; ++j, row += run.outStride) {
            alignas(16) uint16_t pixels[kCell];
            _mm_store_si128(reinterpret_cast<__m128i*>(pixels), packed(sumX, sumY));
            sumX = _mm_add_epi16(sumX, stepX);
            sumY = _mm_add_epi16(sumY, stepY);
            for (int i = 0; i < cols; ++i) row[i] = pixels[i];
        }
    }
}

__attribute__((target("sse2"))) void fillBlockSse2(const Corners& c, int rows, int cols, uint16_t* out,
                                                   int32_t outStride) {
    const __m128i right = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i left = _mm_sub_epi16(_mm_set1_epi16(8), right);
    const __m128i lowByte = _mm_set1_epi16(0xff);
    // Each row is the one below plus a constant step, exactly: the weights are linear in j.
    __m128i vx = rowValues(c.x, 0, left, right), vy = rowValues(c.y, 0, left, right);
    const __m128i stepX = _mm_sub_epi16(rowValues(c.x, 1, left, right), vx);
    const __m128i stepY = _mm_sub_epi16(rowValues(c.y, 1, left, right), vy);
    for (int j = 0; j < rows; ++j, vx = _mm_add_epi16(vx, stepX), vy = _mm_add_epi16(vy, stepY)) {
        const __m128i dx = roundShift(vx);
        const __m128i dy = roundShift(vy);
        const __m128i packed = _mm_or_si128(_mm_and_si128(dx, lowByte), _mm_slli_epi16(dy, 8));
        uint16_t* row = out + (int64_t)j * outStride;
        if (cols == kCell) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row), packed);
        } else {
            alignas(16) uint16_t tmp[kCell];
            _mm_store_si128(reinterpret_cast<__m128i*>(tmp), packed);
            for (int i = 0; i < cols; ++i) row[i] = tmp[i];
        }
    }
}

} // namespace orvo::engine
