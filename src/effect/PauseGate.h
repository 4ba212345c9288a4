#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace orvo::effect {

// Holds the render thread between cycles while nobody can see the water. The thread sleeps on it until
// released or stopped, so a held effect costs no processor time at all.
class PauseGate {
public:
    // Main thread.
    void hold();
    void release();
    bool held() const { return held_.load(std::memory_order_acquire); }
    // The render thread has finished its cycle and waits.
    bool waiting() const { return waiting_.load(std::memory_order_acquire); }
    // Wakes a waiting render thread so it sees `running` cleared.
    void wake();

    // Render thread: returns at once unless held, else once released or `running` is cleared. True when
    // it waited.
    bool waitWhileHeld(const std::atomic<bool>& running);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> held_{false};
    std::atomic<bool> waiting_{false};
};

} // namespace orvo::effect
