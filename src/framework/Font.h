#pragma once

#include "Color.h"

#include <string>

namespace orvo {

// A font description. "Tahoma", "MS Sans Serif" and every other name draw with the bundled sans face.
struct Font {
    std::string name = "Tahoma";
    int height = -11; // negative: character height in pixels; positive: cell height
    Color color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    int size() const { return (height < 0 ? -height : height) * 72 / 96; }
    void setSize(int points) { height = -(points * 96 + 36) / 72; }
    bool operator==(const Font&) const = default;
};

} // namespace orvo
