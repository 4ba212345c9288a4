/*
 * Sizes the rendered frame and records each committed render under the frame's mutex, so withFrame
 * sees only whole renders.
 */
#include "FrameBuffers.h"

namespace orvo::effect {

void FrameBuffers::resize(int width, int height) {
    std::lock_guard<std::mutex> lock(guard_);
    frame_ = Bitmap(width, height, 24);
    rowsChanged_.assign(static_cast<size_t>(frame_.height()), kRowMayDiffer);
    rendered_.store(false, std::memory_order_relaxed);
}

void FrameBuffers::Writer::commit(const uint8_t* rowsChanged) {
    std::vector<uint8_t>& flags = frame_.rowsChanged_;
    for (size_t row = 0; row < flags.size(); ++row)
        flags[row] |= rowsChanged ? (rowsChanged[row] ? kRowMoved : kRowKept) : kRowMayDiffer;
    frame_.rendered_.store(true, std::memory_order_relaxed);
    frame_.generation_.fetch_add(1, std::memory_order_relaxed);
}

} // namespace orvo::effect
