#include "ShownFrame.h"

#include "framework/SameBytes.h"

#include <cstring>

namespace orvo::effect {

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
