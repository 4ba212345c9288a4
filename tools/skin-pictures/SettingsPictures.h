#pragma once

#include "Painter.h"
#include "framework/Bitmap.h"

#include <string>
#include <utility>
#include <vector>

namespace pictures {

// The settings window's own pictures, by resource name: the 679 x 398 skin, three pictures for each of
// the nine picture buttons, and the tray icon.
std::vector<std::pair<std::string, orvo::Bitmap>> drawSettingsPictures();

// The tray icon's water drop at `size` pixels square, on a see-through background.
// The tray's drop fills its square and lets its point leave the top, which reads best at 16 pixels; the
// program's icon, shown up to 256 pixels, wants the whole drop.
enum class DropFit { FillSquare, WholeDrop };
Surface waterDrop(int size, DropFit fit = DropFit::FillSquare);

} // namespace pictures
