/*
 * Holds and releases the render thread: held_ changes under the mutex the waiter sleeps on, so a
 * release cannot fall between its check and its sleep.
 */
#include "PauseGate.h"

namespace orvo::effect {

void PauseGate::hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.store(true, std::memory_order_release);
}

void PauseGate::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.store(false, std::memory_order_release);
    }
    changed_.notify_all();
}

void PauseGate::wake() {
    { std::lock_guard<std::mutex> lock(mutex_); }
    changed_.notify_all();
}

bool PauseGate::waitWhileHeld(const std::atomic<bool>& running) {
    if (!held()) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_.store(true, std::memory_order_release);
    changed_.wait(lock, [&] { return !held() || !running.load(std::memory_order_acquire); });
    waiting_.store(false, std::memory_order_release);
    return true;
}

} // namespace orvo::effect
