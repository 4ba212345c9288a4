#pragma once

#include "RowFlags.h"
#include "platform/Port.h"

#include <cstdint>
#include <vector>

namespace orvo::effect {

// What the desktop shows of the effect, so that only the rows a frame changes are painted: with the
// automatic wave most rows keep their picture from one frame to the next, and still water changes none.
// Main thread only.
class ShownFrame {
public:
    // Every this many frames all rows are painted, so a desktop that redrew itself under the effect (a
    // window moved away, the icon view repainted) is covered again within a fraction of a second.
    static constexpr int kWholeEvery = 12;
    // Unchanged rows between two changed ones are painted too when there are at most this many: one
    // call for both costs less than two.
    static constexpr int kMergeGap = 2;

    // The desktop may have been drawn over (a capture, a start): the next frame is painted whole.
    void forget() { whole_ = true; }

    // The rows of `frame` to paint now, top-down, in order; from here on they count as shown. `flags` (a
    // RowFlag a row, top-down; null: every row may differ) are cleared. Rows kept are left out unchecked and
    // moved rows painted unchecked: a moving wave changes most rows every frame, and checking them would
    // cost a compare and a copy of each.
    const std::vector<RowRange>& rowsToPaint(const PixelView& frame, uint8_t* flags = nullptr);

private:
    void paint(int top);

    std::vector<uint8_t> shown_; // the frame's rows as last painted, in the frame's own layout
    std::vector<uint8_t> stale_; // a row each, top-down: painted unchecked, so its copy in shown_ is old
    int width_ = 0;
    int height_ = 0;
    int bitsPerPixel_ = 0;
    bool whole_ = true;
    int sinceWhole_ = 0;
    std::vector<RowRange> rows_;
};

} // namespace orvo::effect
