#include "ShownFrame.h"

#include "framework/SameBytes.h"

#include <cstring>

namespace orvo::effect {

void ShownFrame::paint(int top) {
    if (!rows_.empty() && top - rows_.back().bottom <= kMergeGap)
        rows_.back().bottom = top + 1;
    else
        rows_.push_back({top, top + 1});
}

const std::vector<RowRange>& ShownFrame::rowsToPaint(const PixelView& frame, uint8_t* flags) {
    rows_.clear();
    if (!frame.bits || frame.width <= 0 || frame.height <= 0) return rows_;
    const size_t rowBytes = static_cast<size_t>(frame.width) * (frame.bitsPerPixel / 8);
    if (frame.width != width_ || frame.height != height_ || frame.bitsPerPixel != bitsPerPixel_) {
        width_ = frame.width;
        height_ = frame.height;
        bitsPerPixel_ = frame.bitsPerPixel;
        shown_.assign(rowBytes * static_cast<size_t>(height_), 0);
        stale_.assign(static_cast<size_t>(height_), 0);
        whole_ = true;
    }
    const bool whole = whole_ || ++sinceWhole_ >= kWholeEvery;
    if (whole) whole_ = false, sinceWhole_ = 0;
    for (int top = 0; top < height_; ++top) {
        const uint8_t flag = flags ? flags[top] : uint8_t{kRowMayDiffer};
        if (flags) flags[top] = kRowKept;
        if (flag == kRowKept && !whole) continue;
        // Rows are stored bottom-up, as in the frame.
        const size_t stored = static_cast<size_t>(height_ - 1 - top);
        const uint8_t* now = frame.bits + stored * frame.stride;
        uint8_t* before = shown_.data() + stored * rowBytes;
        if (flag == kRowMoved) {
            stale_[top] = 1;
        } else if (flag & kRowMayDiffer) {
            if (!whole && !stale_[top] && sameBytes(now, before, rowBytes)) continue;
            std::memcpy(before, now, rowBytes);
            stale_[top] = 0;
        }
        // A row kept since it was painted unchecked stays so through a whole paint: its copy is brought up
        // to date only when a render asks for a compare (a whole paint under the automatic wave would
        // otherwise copy most rows for nothing).
        paint(top);
    }
    return rows_;
}

} // namespace orvo::effect
