#pragma once

#include <cstddef>
#include <cstdint>

namespace orvo {

// Whether n bytes at a and b are equal. The runtime's own compare goes a byte at a time on some systems;
// pictures are compared every frame, so this one goes 64 bytes a step.
bool sameBytes(const uint8_t* a, const uint8_t* b, size_t n);

} // namespace orvo
