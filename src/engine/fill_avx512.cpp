// AVX-512 bilinear fill of a run of blocks, four blocks per vector, each four blocks' pixel rows one after
// the other; must match fillBlockScalar bit for bit. The same sums as the AVX2 fill, twice as wide; one
// masked store a vector writes exactly the refilled blocks' pixels, so blocks the render leaves alone and
// the frame's last columns cost no branch.
#include "fill_avx512.h"

namespace orvo::engine {

#define ORVO_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))
namespace {

using namespace fill512;

// The pixels of four blocks, for each combination of them.
struct BlockPixels {
    uint32_t of[16]{};
    constexpr BlockPixels() {
        for (int bits = 0; bits < 16; ++bits)
            for (int h = 0; h < 4; ++h)
                if (bits >> h & 1) of[bits] |= 0xffu << (h * kCell);
    }
};
constexpr BlockPixels kBlockPixels;

} // namespace

ORVO_AVX512 void fillBlocksAvx512(const BlockRun& run) {
    QuadCorners corners;
    corners.of(run);
    const int32_t count = run.count;
    const QuadWeights w = quadWeights();
    const __m512i lowByte = _mm512_set1_epi16(0xff);
    for (int32_t k = 0; k < count; k += 4) {
        // Which pixels of the four blocks are written: the refilled blocks' columns, up to the frame's edge.
        const __mmask8 present = k + 4 <= count ? 0xf : (__mmask8)((1u << (count - k)) - 1);
        const __m128i flags = _mm_maskz_loadu_epi16(present, run.refill + k);
        __mmask32 written = kBlockPixels.of[_mm_test_epi16_mask(flags, flags) & 0xf];
        const int32_t inside = run.width - (run.first + k) * kCell;
        if (inside < 4 * kCell) written &= inside > 0 ? (__mmask32{1} << inside) - 1 : 0;
        if (!written) continue;
        // Each pixel row is the one below plus the corners' rise, exactly: the weights are linear in the row.
        __m512i sumX = blockQuad(corners.columnX, k, w), sumY = blockQuad(corners.columnY, k, w);
        const __m512i riseX = blockQuad(corners.riseX, k, w), riseY = blockQuad(corners.riseY, k, w);
        uint16_t* out = run.out + (int64_t)k * kCell;
        for (int j = 0; j < run.rows; ++j) {
            __m512i dx;
            _mm512_mask_storeu_epi16(out + (int64_t)j * run.outStride, written,
                                     packedShifts(sumX, sumY, lowByte, dx));
            sumX = _mm512_add_epi16(sumX, riseX);
            sumY = _mm512_add_epi16(sumY, riseY);
        }
    }
}
#undef ORVO_AVX512

} // namespace orvo::engine
