#include "ShownFrame.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orvo::effect {

namespace {

// Compares every row of every frame, so it goes 64 bytes a step where it can.
bool sameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    for (; i + 64 <= n; i += 64) {
        __m128i same = _mm_set1_epi8(-1);
        for (size_t k = 0; k < 64; k += 16)
            same = _mm_and_si128(
                same, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + k)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + k))));
        if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    }
#endif
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) return false;
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace

const std::vector<RowRange>& ShownFrame::rowsToPaint(const PixelView& frame, uint8_t* mayHaveChanged) {
    rows_.clear();
    if (!frame.bits || frame.width <= 0 || frame.height <= 0) return rows_;
    const size_t rowBytes = static_cast<size_t>(frame.width) * (frame.bitsPerPixel / 8);
    if (frame.width != width_ || frame.height != height_ || frame.bitsPerPixel != bitsPerPixel_) {
        width_ = frame.width;
        height_ = frame.height;
        bitsPerPixel_ = frame.bitsPerPixel;
        shown_.assign(rowBytes * static_cast<size_t>(height_), 0);
        whole_ = true;
    }
    const bool whole = whole_ || ++sinceWhole_ >= kWholeEvery;
    if (whole) whole_ = false, sinceWhole_ = 0;
    for (int top = 0; top < height_; ++top) {
        if (mayHaveChanged) {
            const bool flagged = mayHaveChanged[top] != 0;
            mayHaveChanged[top] = 0;
            if (!flagged && !whole) continue;
        }
        // Rows are stored bottom-up, as in the frame.
        const size_t stored = static_cast<size_t>(height_ - 1 - top);
        const uint8_t* now = frame.bits + stored * frame.stride;
        uint8_t* before = shown_.data() + stored * rowBytes;
        if (!whole && sameBytes(now, before, rowBytes)) continue;
        std::memcpy(before, now, rowBytes);
        if (!rows_.empty() && top - rows_.back().bottom <= kMergeGap)
            rows_.back().bottom = top + 1;
        else
            rows_.push_back({top, top + 1});
    }
    return rows_;
}

} // namespace orvo::effect
