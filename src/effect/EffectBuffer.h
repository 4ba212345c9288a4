#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace orvo::effect {

// One engine buffer: the caller owns and zeroes it, the engine only works in it. An empty slot has no
// memory at all, so a released buffer can never be passed by mistake as if it still held data.
template <typename T> class EffectBuffer {
public:
    void allocate(size_t count) {
        data_.reset(count ? new T[count]() : nullptr);
        count_ = count;
    }
    void release() {
        data_.reset();
        count_ = 0;
    }
    void zero() {
        if (count_) std::memset(data_.get(), 0, count_ * sizeof(T));
    }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void swap(EffectBuffer& other) {
        data_.swap(other.data_);
        std::swap(count_, other.count_);
    }

private:
    std::unique_ptr<T[]> data_;
    size_t count_ = 0;
};

} // namespace orvo::effect
