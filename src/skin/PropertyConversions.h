#pragma once

#include "framework/Bitmap.h"
#include "framework/Color.h"
#include "framework/PropertyValue.h"

namespace orvo::skin {

// A picture property: the picture file's bytes, or the name of an embedded picture. Raises when the
// picture cannot be read; an empty name gives an empty picture.
Bitmap PictureFromProperty(const PropertyValue& value);

// A colour property: a number or one of the colour names descriptions use.
Color ColorFromProperty(const PropertyValue& value);

} // namespace orvo::skin
