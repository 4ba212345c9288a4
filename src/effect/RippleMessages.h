#pragma once

#include "hook/RippleMessages.h"

#include <cstdint>

namespace orvo {

// The program's own window messages. The mouse hook posts the first three with screen coordinates.
constexpr uint32_t WM_RIPPLE_LBUTTON = hook::RippleLeftButton;
constexpr uint32_t WM_RIPPLE_RBUTTON = hook::RippleRightButton;
constexpr uint32_t WM_RIPPLE_MOUSEMOVE = hook::RippleMouseMove;
// The render thread has a new frame for the main thread to show.
constexpr uint32_t WM_RIPPLE_FRAME = 0x8037;
// A second instance asks the running one to show its window.
constexpr uint32_t WM_RIPPLE_SHOWWINDOW = 0x8038;
// The render thread stopped on an error: the main thread ends the effect and reports it.
constexpr uint32_t WM_RIPPLE_FAILED = 0x8039;

} // namespace orvo
