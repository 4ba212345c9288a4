/*
 * Works out which frame rows an automatic render changed by comparing its line with a copy of the
 * previous render's line, and keeps the flags in both row orders.
 */
#include "LineRenderRows.h"

#include <algorithm>

namespace orvo::effect {

const uint8_t* LineRenderRows::changedRows(const int16_t* line, int length, bool rowLine, int height) {
    const size_t n = static_cast<size_t>(std::max(length, 0));
    rows_.assign(static_cast<size_t>(std::max(height, 0)), 1);
    // Without a line every row counts, and the next render cannot compare.
    if (!line) {
        known_ = false;
        bottomUp_ = rows_;
        return rows_.data();
    }
    const bool comparable = known_ && last_.size() == n;
    if (comparable && rowLine && n == rows_.size()) {
        // The line's entries count from the bottom row, as the frame's memory does.
        for (size_t entry = 0; entry < n; ++entry) {
            // At the ends the missing neighbour is the entry itself: entry 0's difference is
            // line[1] minus line[0].
            const size_t below = entry > 0 ? entry - 1 : entry, above = entry + 1 < n ? entry + 1 : entry;
            rows_[n - 1 - entry] =
                line[entry] != last_[entry] || line[above] - line[below] != last_[above] - last_[below];
        }
    } else if (comparable && !rowLine && std::equal(line, line + n, last_.begin())) {
        std::fill(rows_.begin(), rows_.end(), 0);
    }
    last_.assign(line, line + n);
    known_ = true;
    bottomUp_.assign(rows_.rbegin(), rows_.rend());
    return rows_.data();
}

} // namespace orvo::effect
