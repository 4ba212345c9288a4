#pragma once

#include <cstdint>

namespace orvo::effect {

// What the renders since a frame was last shown say of each of its rows (a byte a row, top-down; the values
// combine by or).
enum RowFlag : uint8_t {
    kRowKept = 0,      // no render touched the row: it still shows what was painted
    kRowMoved = 1,     // a render names the row as moved: it is painted as it is, unchecked
    kRowMayDiffer = 2, // a render that does not say which rows it changed: compare before painting
};

} // namespace orvo::effect
