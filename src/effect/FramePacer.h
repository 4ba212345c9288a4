#pragma once

#include <chrono>

namespace orvo::effect {

// Holds the render thread to one frame a cycle. Each cycle ends a cycle after the last one should have
// ended, not after it did, so the time the steps take and the sleeps' overshoot do not add up.
class FramePacer {
public:
    void start() { next_ = std::chrono::steady_clock::now(); }
    // Sleeps until the current cycle is over.
    void waitForNext(std::chrono::microseconds cycle);

private:
    std::chrono::steady_clock::time_point next_{};
};

} // namespace orvo::effect
