#pragma once

#include <cstdint>
#include <vector>

namespace orvo::effect {

// Which rows of the frame an automatic render changed, from the line it used: a row line moves each row
// by that row's own entry and lights it from the difference of its neighbours', so a row whose entry and
// difference are as at the last render shows what it showed; a column line moves every row alike. Render
// thread only.
class LineRenderRows {
public:
    // The frame no longer shows the last render (a new snapshot, a new thread): every row counts.
    void forget() { known_ = false; }

    // Flags (one a row, top-down, `height` of them) for a render with `line` of `length` entries.
    const uint8_t* changedRows(const int16_t* line, int length, bool rowLine, int height);
    // The same flags bottom-up, as the frame's memory and the engine count rows.
    const uint8_t* changedRowsBottomUp() const { return bottomUp_.data(); }

private:
    std::vector<int16_t> last_;
    std::vector<uint8_t> rows_;
    std::vector<uint8_t> bottomUp_;
    bool known_ = false;
};

} // namespace orvo::effect
