// The one translation unit that holds the image and font decoders.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif

#include "Bitmap.h"

#include <cstdlib>

namespace {

// No decoder buffer grows past what the largest picture allowed needs (16-bit RGBA rows, a filter byte
// each): compressed data that would expand further fails the decode instead of asking the system.
constexpr size_t kMaxDecoderBytes =
    static_cast<size_t>(orvo::Bitmap::kMaxLoadPixels) * 8 + orvo::Bitmap::kMaxLoadSide;

void* decoderRealloc(void* p, size_t bytes) {
    return bytes > kMaxDecoderBytes ? nullptr : std::realloc(p, bytes);
}

} // namespace

#define STBI_MALLOC(bytes) decoderRealloc(nullptr, bytes)
#define STBI_REALLOC(p, bytes) decoderRealloc(p, bytes)
#define STBI_FREE(p) std::free(p)

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
