#pragma once

#include <cstdint>

// What the hook posts to its target window; wParam and lParam carry the screen x and y.
namespace orvo::hook {

constexpr uint32_t RippleLeftButton = 0x8032;
constexpr uint32_t RippleRightButton = 0x8033;
constexpr uint32_t RippleMouseMove = 0x8034;

} // namespace orvo::hook
