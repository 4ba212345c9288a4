#pragma once

#include <mutex>
#include <string>

namespace orvo::effect {

// Why the render thread gave up: it sets this once before it ends, the main thread takes it to report.
class RenderFailure {
public:
    void set(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        failed_ = true;
        what_ = what;
    }
    // The reason, once; false when nothing failed since the last take.
    bool take(std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failed_) return false;
        failed_ = false;
        what = std::move(what_);
        return true;
    }

private:
    std::mutex mutex_;
    bool failed_ = false;
    std::string what_;
};

} // namespace orvo::effect
