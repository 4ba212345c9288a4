#pragma once

#include <cstdint>

namespace orvo {

// `count` pixels of three bytes at `in` as pixels of four at `out`, the fourth byte zero: the layout
// screens and 32-bit pictures hold. Every frame goes through here: one load and one store a pixel.
void widenPixels(const uint8_t* in, uint8_t* out, int count);

} // namespace orvo
