#pragma once

#include "Screen.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

namespace xmeasure {

// A picture in the screen's layout that the server reads and writes through shared memory where it can
// (MIT-SHM), else carried over the connection.
class SharedImage {
public:
    SharedImage(const Screen& screen, int width, int height);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    bool valid() const { return image_ != nullptr; }
    bool shared() const { return shared_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerPixel() const { return image_->bits_per_pixel / 8; }
    int stride() const { return image_->bytes_per_line; }
    uint8_t* row(int y) {
        return reinterpret_cast<uint8_t*>(image_->data) + static_cast<size_t>(y) * stride();
    }
    const uint8_t* row(int y) const {
        return reinterpret_cast<const uint8_t*>(image_->data) + static_cast<size_t>(y) * stride();
    }

    // The drawable's pixels at (x, y), this picture's size.
    bool read(Drawable from, int x, int y);
    // Waits until the server has taken the pixels, so the memory may change for the next frame.
    void put(Drawable to, GC gc, int x, int y);

private:
    bool attachShared(const Screen& screen);

    Display* display_;
    int width_, height_;
    XImage* image_ = nullptr;
    XShmSegmentInfo info_{};
    bool shared_ = false;
    std::vector<uint8_t> plain_;
};

} // namespace xmeasure
