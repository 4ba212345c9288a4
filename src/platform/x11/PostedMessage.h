#pragma once

// A message posted to a window of another program travels as an X client message of this type, format
// 32, holding the message, wParam and lParam. The X11 adapter reads it back; the mouse watcher sends it.
namespace orvo::x11 {
constexpr const char* kPostedMessageType = "_ORVO_MESSAGE";
} // namespace orvo::x11
