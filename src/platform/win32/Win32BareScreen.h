#pragma once

#include "../Geometry.h"

#include <cstdint>
#include <vector>

namespace orvo::win32 {

// The bare screen as a place to paint every frame, with the visible top-level windows left out so the
// picture lies under them. The windows seldom change from one frame to the next, and on some systems
// each question about a window is a round trip to another process and each new clip several: the device
// context and its clip are kept, and only each window's style and, when shown, its place are asked.
// Main thread only.
class BareScreen {
public:
    BareScreen() = default;
    ~BareScreen() { release(); }
    BareScreen(const BareScreen&) = delete;
    BareScreen& operator=(const BareScreen&) = delete;

    // A device context (HDC) of the whole screen, clipped to what no visible window covers now; null when
    // the system gives none. Valid until the next call or release().
    void* dc();
    void release();

private:
    void clipAround(const std::vector<Rect>& windows);

    void* dc_ = nullptr;
    uint32_t madeAt_ = 0;        // tick count
    bool clipped_ = false;       // windows_ is what the clip leaves out
    std::vector<Rect> windows_;  // the visible windows as the clip has them
    std::vector<Rect> shownNow_; // this frame's, to compare
};

} // namespace orvo::win32
