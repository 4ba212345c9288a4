// Fuzz target over picture decoding: a refused picture leaves the bitmap as it was; an accepted one is within
// the size limits and survives what the program does with it (a 24-bit copy, written out and read back).
#include "framework/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using orvo::Bitmap;
    Bitmap picture(2, 2, 24);
    picture.setPixel(1, 1, orvo::rgb(1, 2, 3));
    if (!picture.loadFromData(std::string_view(reinterpret_cast<const char*>(data), size))) {
        if (picture.width() != 2 || picture.height() != 2 || picture.pixel(1, 1) != orvo::rgb(1, 2, 3))
            std::abort();
        return 0;
    }
    if (picture.isEmpty() || picture.width() > Bitmap::kMaxLoadSide ||
        picture.height() > Bitmap::kMaxLoadSide ||
        int64_t(picture.width()) * picture.height() > Bitmap::kMaxLoadPixels)
        std::abort();
    picture.setBitsPerPixel(24);
    const std::vector<uint8_t> bmp = picture.saveToBmp();
    Bitmap again;
    if (!again.loadFromData(std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size())))
        std::abort();
    again.setBitsPerPixel(24);
    if (!again.samePixels(picture)) std::abort();
    return 0;
}
