#include "FrameBuffers.h"

namespace orvo::effect {

void FrameBuffers::resize(int width, int height) {
    std::lock_guard<std::mutex> lock(guard_);
    frame_ = Bitmap(width, height, 24);
    rowsChanged_.assign(static_cast<size_t>(frame_.height()), 1);
    rendered_.store(false, std::memory_order_relaxed);
}

void FrameBuffers::endWrite(const uint8_t* rowsChanged) {
    for (size_t row = 0; row < rowsChanged_.size(); ++row)
        rowsChanged_[row] |= rowsChanged ? rowsChanged[row] : 1;
    rendered_.store(true, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_relaxed);
    guard_.unlock();
}

} // namespace orvo::effect
