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
Surface waterDrop(int size);

} // namespace pictures
