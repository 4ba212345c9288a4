#pragma once

#include "Font.h"

#include <cstdint>
#include <string>

namespace orvo {

class Bitmap;

// Draws text with the bundled font files. Text is single-byte (Latin-1).
namespace text {

int width(const Font& font, const std::string& s);
int lineHeight(const Font& font);
// Draws with the top of the line box at y; `clip` in bitmap pixels (right and bottom exclusive).
void draw(Bitmap& target, int x, int y, const Font& font, const std::string& s, int clipLeft, int clipTop,
          int clipRight, int clipBottom);

} // namespace text
} // namespace orvo
