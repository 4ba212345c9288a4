#pragma once

#include "framework/Bitmap.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace orvo::effect {

// The rendered frame, three deep: the render thread writes one, one waits complete, the main thread
// shows one. Neither side waits for the other, and a blit never sees a frame that is still being written.
class FrameBuffers {
public:
    // Only while no render thread exists. New frames are black and none counts as shown.
    void resize(int width, int height);
    void release();
    int width() const { return frames_[0].width(); }
    int height() const { return frames_[0].height(); }

    // Render thread: where the next frame goes.
    uint8_t* backPixels() { return frames_[back_].bits(); }
    // Render thread: the back frame is complete; returns where the one after goes.
    uint8_t* publish();

    // Main thread: the newest complete frame, or null while none was rendered since the last resize.
    Bitmap* latest();

private:
    static constexpr int kIndex = 3;
    static constexpr int kFresh = 4;

    std::array<Bitmap, 3> frames_{Bitmap(0, 0, 24), Bitmap(0, 0, 24), Bitmap(0, 0, 24)};
    int back_ = 0;              // render thread's
    int front_ = 1;             // main thread's
    std::atomic<int> ready_{2}; // index of the waiting frame, kFresh while the main thread has not taken it
    bool haveFrame_ = false;    // main thread's: front_ holds a rendered frame
};

} // namespace orvo::effect
