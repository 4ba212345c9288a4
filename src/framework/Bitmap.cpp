/*
 * Keeps a picture as a byte vector of bottom-up rows and reaches pixels through scanLine, which
 * turns a row counted from the top into its offset. setSize and setBitsPerPixel build a new
 * buffer, copy the old pixels across from a temporary copy, then tell an attached canvas to reset
 * its clip. Loading decodes with stb_image only after the claimed size has passed the limits.
 * Saving writes BMP bytes by hand or PNG through stb_image_write. Oversized strides or buffers
 * throw std::bad_alloc instead of wrapping.
 */
#include "Bitmap.h"

#include "Canvas.h"
#include "PictureClaims.h"
#include "SameBytes.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace orvo {

namespace {
int strideFor(int width, int bpp) {
    // Wider rows than an int can count are no picture the program can hold.
    if (width > (INT32_MAX - 3) / 4) throw std::bad_alloc();
    // Bytes per row rounded up to a multiple of 4: width 10 at 24 bits gives 30 + 3 = 33, masked
    // to 32; at 32 bits it gives 40.
    return ((width * (bpp / 8)) + 3) & ~3;
}

// Worked out in 64 bits so that a 32-bit build cannot wrap to a small buffer; past 2 GB no 32-bit process
// holds the picture, so it is refused before asking.
size_t pixelBytes(int stride, int height) {
    const uint64_t bytes = static_cast<uint64_t>(stride) * static_cast<uint64_t>(height);
    if (bytes > static_cast<uint64_t>(INT32_MAX)) throw std::bad_alloc();
    return static_cast<size_t>(bytes);
}

bool sizeAllowed(int width, int height) {
    // Width and height must each be 1 to kMaxLoadSide, and their product, computed in 64 bits, at
    // most kMaxLoadPixels.
    return width >= 1 && height >= 1 && width <= Bitmap::kMaxLoadSide && height <= Bitmap::kMaxLoadSide &&
           static_cast<int64_t>(width) * height <= Bitmap::kMaxLoadPixels;
}
} // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height, int bitsPerPixel)
    : bpp_(bitsPerPixel) {
    setSize(width, height);
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_)
    , height_(other.height_)
    , bpp_(other.bpp_)
    , stride_(other.stride_)
    , pixels_(other.pixels_)
    , scale_(other.scale_) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    bpp_ = other.bpp_;
    stride_ = other.stride_;
    pixels_ = other.pixels_;
    scale_ = other.scale_;
    if (canvas_) canvas_->targetResized();
    return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::setSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // The same size with a buffer already present does nothing; an empty buffer is rebuilt even at
    // the same size.
    if (width == width_ && height == height_ && !pixels_.empty()) return;
    const int stride = strideFor(width, bpp_);
    // The new buffer is allocated before any member changes, so a size that throws leaves the
    // picture as it was.
    std::vector<uint8_t> pixels(pixelBytes(stride, height), 0);
    Bitmap old(*this);
    width_ = width;
    height_ = height;
    stride_ = stride;
    pixels_ = std::move(pixels);
    const int w = std::min(width_, old.width_), h = std::min(height_, old.height_);
    // Copies only the overlapping top-left w x h pixels, row by row; the rest of the new buffer
    // stays zero (black).
    const int bytes = w * (bpp_ / 8);
    for (int y = 0; y < h; ++y) std::memcpy(scanLine(y), old.scanLine(y), static_cast<size_t>(bytes));
    if (canvas_) canvas_->targetResized();
}

void Bitmap::setBitsPerPixel(int bitsPerPixel) {
    // Depths other than 24 and 32 are ignored. Converting keeps each pixel's colour and zeroes any
    // fourth byte.
    if (bitsPerPixel == bpp_ || (bitsPerPixel != 24 && bitsPerPixel != 32)) return;
    Bitmap old(*this);
    bpp_ = bitsPerPixel;
    stride_ = strideFor(width_, bpp_);
    pixels_.assign(pixelBytes(stride_, height_), 0);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, old.pixel(x, y));
    if (canvas_) canvas_->targetResized();
}

Color Bitmap::pixel(int x, int y) const {
    // A read outside the picture returns 0, and setPixel writes nothing there, so callers need not
    // clip.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = scanLine(y) + x * (bpp_ / 8);
    return rgb(p[2], p[1], p[0]);
}

void Bitmap::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = scanLine(y) + x * (bpp_ / 8);
    p[0] = static_cast<uint8_t>(blueOf(c));
    p[1] = static_cast<uint8_t>(greenOf(c));
    p[2] = static_cast<uint8_t>(redOf(c));
}

bool Bitmap::samePixels(const Bitmap& other) const {
    return width_ == other.width_ && height_ == other.height_ && bpp_ == other.bpp_ &&
           pixels_.size() == other.pixels_.size() &&
           sameBytes(pixels_.data(), other.pixels_.data(), pixels_.size());
}

void Bitmap::fill(Color c) {
    fillRect({0, 0, width_, height_}, c);
}

void Bitmap::fillRect(const Rect& r, Color c) {
    // Clips to the picture first; an empty rectangle or one fully outside does nothing.
    const Rect b = r.intersected({0, 0, width_, height_});
    if (b.isEmpty()) return;
    const int bytes = bpp_ / 8;
    const uint8_t blue = static_cast<uint8_t>(blueOf(c)), green = static_cast<uint8_t>(greenOf(c)),
                  red = static_cast<uint8_t>(redOf(c));
    // One row is filled pixel by pixel, the others copy it.
    uint8_t* first = scanLine(b.top) + b.left * bytes;
    for (int x = 0; x < b.width(); ++x) {
        first[x * bytes] = blue;
        first[x * bytes + 1] = green;
        first[x * bytes + 2] = red;
    }
    const size_t rowBytes = static_cast<size_t>(b.width()) * bytes;
    for (int y = b.top + 1; y < b.bottom; ++y) {
        uint8_t* row = scanLine(y) + b.left * bytes;
        if (bytes == 3) {
            std::memcpy(row, first, rowBytes);
        } else {
            // The fourth byte of each pixel is left as it was.
            for (int x = 0; x < b.width(); ++x) std::memcpy(row + x * 4, first + x * 4, 3);
        }
    }
}

PixelView Bitmap::view() {
    return {pixels_.data(), width_, height_, bpp_, stride_};
}

Canvas& Bitmap::canvas() {
    // Created on first use and kept, so later resizes and assignments can reset its clip.
    if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
    return *canvas_;
}

bool Bitmap::loadFromData(std::string_view data) {
    // The decoder allocates only for a picture whose claims passed.
    if (!pictureClaimsFit(data, kMaxLoadSide, kMaxLoadPixels)) return false;
    int w = 0, h = 0, n = 0;
    // Asks for 3 channels whatever the file holds, so p[0..2] below are red, green and blue.
    unsigned char* rgbData = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(data.data()),
                                                   static_cast<int>(data.size()), &w, &h, &n, 3);
    if (!rgbData) return false;
    if (!sizeAllowed(w, h)) {
        stbi_image_free(rgbData);
        return false;
    }
    // Forces a fresh zeroed buffer at the decoded size instead of keeping the old pixels.
    pixels_.clear();
    width_ = height_ = 0;
    setSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = rgbData + (static_cast<size_t>(y) * w + x) * 3;
            setPixel(x, y, rgb(p[0], p[1], p[2]));
        }
    stbi_image_free(rgbData);
    return true;
}

std::vector<uint8_t> Bitmap::saveToBmp() const {
    const int rowBytes = strideFor(width_, 24);
    // Rows are padded to 4 bytes as the format needs; 54 is the size of the two headers in front
    // of the pixels.
    const uint32_t imageSize = static_cast<uint32_t>(rowBytes) * height_;
    std::vector<uint8_t> out(54 + imageSize, 0);
    auto put16 = [&](size_t at, uint16_t v) { out[at] = v & 0xFF, out[at + 1] = v >> 8; };
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
    };
    out[0] = 'B', out[1] = 'M';
    // Fields are little-endian: file size, pixel offset, info-header size, width, a positive
    // height (bottom-up), one plane and 24 bits; compression and the remaining fields stay zero.
    put32(2, 54 + imageSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width_));
    put32(22, static_cast<uint32_t>(height_));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int row = 0; row < height_; ++row) { // file rows are bottom-up as well
        uint8_t* dst = out.data() + 54 + static_cast<size_t>(row) * rowBytes;
        for (int x = 0; x < width_; ++x) {
            Color c = pixel(x, height_ - 1 - row);
            dst[x * 3] = static_cast<uint8_t>(blueOf(c));
            dst[x * 3 + 1] = static_cast<uint8_t>(greenOf(c));
            dst[x * 3 + 2] = static_cast<uint8_t>(redOf(c));
        }
    }
    return out;
}

bool Bitmap::savePng(const std::string& path) const {
    if (isEmpty()) return false;
    std::vector<uint8_t> rgbData(static_cast<size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color c = pixel(x, y);
            uint8_t* p = rgbData.data() + (static_cast<size_t>(y) * width_ + x) * 3;
            p[0] = static_cast<uint8_t>(redOf(c));
            p[1] = static_cast<uint8_t>(greenOf(c));
            p[2] = static_cast<uint8_t>(blueOf(c));
        }
    // Rows are packed with no padding, so the stride is width * 3. Returns false for an empty
    // picture or a failed write.
    return stbi_write_png(path.c_str(), width_, height_, 3, rgbData.data(), width_ * 3) != 0;
}

} // namespace orvo
