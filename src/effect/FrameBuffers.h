#pragma once

#include "RowFlags.h"
#include "framework/Bitmap.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace orvo::effect {

// The rendered frame. The engine leaves still areas of its target untouched, so the target must be one
// picture that lives from frame to frame; a blit and a render never overlap, so a shown frame is whole.
class FrameBuffers {
public:
    // Only while no render thread exists. The new frame is black and counts as not rendered.
    void resize(int width, int height);
    void release() { resize(0, 0); }
    int width() const { return frame_.width(); }
    int height() const { return frame_.height(); }
    int stride() const { return frame_.stride(); }

    // Render thread: holds the frame for one render into target(); the main thread's next blit waits
    // until it ends, whichever way the render ends. Only a committed render counts as new.
    class Writer {
    public:
        explicit Writer(FrameBuffers& frame)
            : frame_(frame)
            , lock_(frame.guard_) {}
        uint8_t* target() { return frame_.frame_.bits(); }
        // `rowsChanged` (a flag a row, top-down) names the rows the render moved; the others came out as they
        // were. Without it, any row may have changed.
        void commit(const uint8_t* rowsChanged = nullptr);

    private:
        FrameBuffers& frame_;
        std::lock_guard<std::mutex> lock_;
    };
    Writer write() { return Writer(*this); }
    // Counts the renders; a blit of a frame already shown can be left out.
    uint64_t generation() const { return generation_.load(std::memory_order_relaxed); }

    // Main thread: shows the frame through `show(frame, rowsChanged)` unless nothing was rendered since
    // the last resize. The flags (RowFlag) gather the renders' since the frame was last shown; `show`
    // clears them.
    template <typename Show> bool withFrame(Show show) {
        std::lock_guard<std::mutex> lock(guard_);
        if (!rendered_.load(std::memory_order_relaxed) || frame_.isEmpty()) return false;
        show(frame_, rowsChanged_.data());
        return true;
    }

private:
    Bitmap frame_{0, 0, 24};
    std::vector<uint8_t> rowsChanged_;
    std::mutex guard_;
    std::atomic<bool> rendered_{false};
    std::atomic<uint64_t> generation_{0};
};

} // namespace orvo::effect
