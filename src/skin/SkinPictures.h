#pragma once

#include "UIStyle.h"
#include "framework/Bitmap.h"

#include <string>
#include <vector>

namespace orvo::skin {

// Loads an embedded picture by name ("WINXP_BUTTON"); the file may carry a .bmp or .png ending.
// False, with `bitmap` unchanged, when there is no such picture.
bool LoadSkinPicture(const std::string& name, Bitmap& bitmap);

// The built-in theme pictures with their fixed sizes; frames 0 means the picture is used whole.
struct BuiltInPicture {
    std::string name;
    int itemId;
    TskUIStyle style; // MORE_SCROLLBUTTON, shared by three styles, lists DeepBlue
    int width;
    int height;
    int frames;
};
const std::vector<BuiltInPicture>& BuiltInPictures();

} // namespace orvo::skin
