#include "SimPort.h"

#include "../Messages.h"

namespace orvo::sim {

namespace {

// Halves round up, as the framework rounds its layout: from 96 dpi the suggestion is the size the window
// would have had, had it started at the new scale.
int scaled(int v, int from, int to) {
    return static_cast<int>((static_cast<int64_t>(v) * to + from / 2) / from);
}

} // namespace

void SimPort::changeDisplayDpi(int dpi) {
    const int old = dpi_;
    dpi_ = dpi;
    std::vector<WindowHandle> own;
    for (const auto& [handle, w] : windows_)
        if (w.client) own.push_back(handle);
    // Both words of wParam carry the dpi, the horizontal one low.
    const uintptr_t both = (static_cast<uintptr_t>(dpi) << 16) | static_cast<uint16_t>(dpi);
    for (WindowHandle handle : own) {
        const SimWindow* w = window(handle);
        if (!w) continue; // gone while an earlier window followed
        const Rect& b = w->bounds;
        Rect suggested{b.left, b.top, b.left + scaled(b.width(), old, dpi),
                       b.top + scaled(b.height(), old, dpi)};
        sendMessage(handle, msg::DpiChanged, both, reinterpret_cast<intptr_t>(&suggested));
    }
}

} // namespace orvo::sim
