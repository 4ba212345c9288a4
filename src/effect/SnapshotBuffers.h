#pragma once

#include "framework/Bitmap.h"

#include <atomic>
#include <cstdint>

namespace orvo::effect {

// The picture of the region every frame is made from. A recapture while the render thread runs goes
// into the picture the thread is not reading and is handed over whole; the thread switches between
// its steps, so it never reads a half-rewritten snapshot and nobody waits.
class SnapshotBuffers {
public:
    // Main thread: the picture the next capture writes, sized to the region (24 bits per pixel).
    Bitmap& beginCapture(bool rendering, int width, int height);
    // Main thread: the capture is complete. Returns its pixels; while rendering they are handed over.
    const uint8_t* finishCapture(bool rendering);

    // Render thread, before a step that reads the snapshot; also the main thread once the thread ended.
    const uint8_t* take(const uint8_t* current) {
        const uint8_t* next = handover_.exchange(nullptr, std::memory_order_acq_rel);
        return next ? next : current;
    }

    // Main thread: the newest complete picture.
    const Bitmap& current() const { return pictures_[active_]; }
    void release();

private:
    Bitmap pictures_[2] = {Bitmap(0, 0, 24), Bitmap(0, 0, 24)};
    int active_ = 0;  // the picture last given to the render thread
    int writing_ = 0; // the picture a capture is filling
    std::atomic<const uint8_t*> handover_{nullptr};
};

} // namespace orvo::effect
