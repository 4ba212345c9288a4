#pragma once

#include <cstdint>

namespace orvo {

// The program's own window messages. The mouse hook posts the first three with screen coordinates.
constexpr uint32_t WM_RIPPLE_LBUTTON = 0x8032;
constexpr uint32_t WM_RIPPLE_RBUTTON = 0x8033;
constexpr uint32_t WM_RIPPLE_MOUSEMOVE = 0x8034;
// The render thread has a new frame for the main thread to show.
constexpr uint32_t WM_RIPPLE_FRAME = 0x8037;
// A second instance asks the running one to show its window.
constexpr uint32_t WM_RIPPLE_SHOWWINDOW = 0x8038;

} // namespace orvo
