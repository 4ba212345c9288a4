#pragma once

#include "Color.h"
#include "DeviceScale.h"
#include "platform/Port.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class Canvas;

// A device-independent picture: rows stored bottom-up (the memory starts with the bottom row),
// 24-bit rows padded to 4 bytes or 32-bit rows.
class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height, int bitsPerPixel = 32);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    ~Bitmap();

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bpp_; }
    int stride() const { return stride_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }

    // Keeps the top-left part that still fits; new pixels are black.
    void setSize(int width, int height);
    void setBitsPerPixel(int bitsPerPixel);
    void assign(const Bitmap& other) { *this = other; }

    uint8_t* bits() { return pixels_.data(); }
    const uint8_t* bits() const { return pixels_.data(); }
    // Row y counted from the top.
    uint8_t* scanLine(int y) { return pixels_.data() + static_cast<size_t>(height_ - 1 - y) * stride_; }
    const uint8_t* scanLine(int y) const {
        return pixels_.data() + static_cast<size_t>(height_ - 1 - y) * stride_;
    }

    Color pixel(int x, int y) const;
    // Same size, depth and pixels.
    bool samePixels(const Bitmap& other) const;
    void setPixel(int x, int y, Color c);
    void fill(Color c);
    // The part of `r` inside the picture.
    void fillRect(const Rect& r, Color c);

    PixelView view();
    // A canvas on the picture; it draws in layout coordinates scaled by deviceScale().
    Canvas& canvas();
    // 96 dpi unless the picture is painted for a scaled window (a back buffer, a layer of one).
    const DeviceScale& deviceScale() const { return scale_; }
    void setDeviceScale(const DeviceScale& scale) { scale_ = scale; }

    // Pictures past these are refused before anything is allocated: a header of a few bytes must not be able
    // to ask for more memory than the process has.
    static constexpr int kMaxLoadSide = 16384;
    static constexpr int64_t kMaxLoadPixels = int64_t(64) << 20;

    // BMP or PNG bytes; false (picture unchanged) when they cannot be decoded or are larger than the limits.
    bool loadFromData(std::string_view data);
    // 24-bit BMP file bytes.
    std::vector<uint8_t> saveToBmp() const;
    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 32;
    int stride_ = 0;
    std::vector<uint8_t> pixels_;
    DeviceScale scale_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace orvo
