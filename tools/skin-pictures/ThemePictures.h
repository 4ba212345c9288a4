#pragma once

#include "skin/SkinPictures.h"

namespace pictures {

// The built-in picture of that name and size, in its style's look.
orvo::Bitmap drawThemePicture(const orvo::skin::BuiltInPicture& picture);

} // namespace pictures
