#include "FrameBuffers.h"

namespace orvo::effect {

void FrameBuffers::resize(int width, int height) {
    std::lock_guard<std::mutex> lock(guard_);
    frame_ = Bitmap(width, height, 24);
    rendered_.store(false, std::memory_order_relaxed);
}

} // namespace orvo::effect
