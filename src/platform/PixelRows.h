#pragma once

#include <cstdint>
#include <vector>

namespace orvo {

// `count` pixels of three bytes at `in` as pixels of four at `out`, the fourth byte zero: the layout
// screens and 32-bit pictures hold. Every frame goes through here: one load and one store a pixel.
void widenPixels(const uint8_t* in, uint8_t* out, int count);

// The same pixels, for memory this thread does not read again soon (a picture another process reads):
// where the processor can, whole lines of `out` are written around the cache, which spares reading each
// line in before overwriting it. The pixels are in memory when it returns.
void widenPixelsStreaming(const uint8_t* in, uint8_t* out, int count);

namespace detail {
// Each way widenPixelsStreaming can take on this processor, the plain one last (for the tests).
struct WidenWay {
    const char* name;
    void (*widen)(const uint8_t* in, uint8_t* out, int count);
};
std::vector<WidenWay> widenStreamingWays();
} // namespace detail

} // namespace orvo
