#include "SnapshotBuffers.h"

namespace orvo::effect {

Bitmap& SnapshotBuffers::beginCapture(bool rendering, int width, int height) {
    writing_ = active_;
    // Taking back a hand-over the thread has not picked up yet leaves it on the other picture; if it has
    // picked it up, that one is in use and the other is free.
    if (rendering && handover_.exchange(nullptr, std::memory_order_acq_rel) == nullptr)
        writing_ = 1 - active_;
    Bitmap& picture = pictures_[writing_];
    if (picture.width() != width || picture.height() != height) picture = Bitmap(width, height, 24);
    return picture;
}

const uint8_t* SnapshotBuffers::finishCapture(bool rendering) {
    active_ = writing_;
    const uint8_t* pixels = pictures_[active_].bits();
    if (rendering) handover_.store(pixels, std::memory_order_release);
    return pixels;
}

void SnapshotBuffers::release() {
    handover_.store(nullptr, std::memory_order_relaxed);
    pictures_[0] = Bitmap(0, 0, 24);
    pictures_[1] = Bitmap(0, 0, 24);
    active_ = writing_ = 0;
}

} // namespace orvo::effect
