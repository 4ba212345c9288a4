#include "FrameBuffers.h"

namespace orvo::effect {

void FrameBuffers::resize(int width, int height) {
    for (Bitmap& frame : frames_) frame = Bitmap(width, height, 24);
    back_ = 0;
    front_ = 1;
    ready_.store(2, std::memory_order_relaxed);
    haveFrame_ = false;
}

void FrameBuffers::release() {
    resize(0, 0);
}

uint8_t* FrameBuffers::publish() {
    back_ = ready_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex;
    return frames_[back_].bits();
}

Bitmap* FrameBuffers::latest() {
    if (ready_.load(std::memory_order_relaxed) & kFresh) {
        front_ = ready_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        haveFrame_ = true;
    }
    return haveFrame_ ? &frames_[front_] : nullptr;
}

} // namespace orvo::effect
