#pragma once

#include "framework/Canvas.h"

#include <string>
#include <vector>

namespace orvo::skin {

// The caption's lines when wrapped at word breaks to `width` (explicit line breaks kept; a word wider
// than `width` stays whole); "&&" shows "&", a single "&" marks the accelerator and is not shown.
std::vector<std::string> WrapCaption(const Canvas& canvas, const std::string& caption, int width);

// Measures the wrapped caption as a block anchored at R's top-left, moves the block to the middle of R,
// and draws each line centred in it.
void DrawCaptionCentred(Canvas& canvas, const Rect& r, const std::string& caption);

// Whether `key` is the character that follows a single "&" in the caption (letter case ignored).
bool IsAccel(char key, const std::string& caption);

} // namespace orvo::skin
