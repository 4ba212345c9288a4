#pragma once

#include "UIStyle.h"
#include "framework/Bitmap.h"
#include "framework/Color.h"

#include <cstdint>

namespace orvo::skin {

// The built-in definition of one style: one four-byte cell per theme item, in identifier order. A cell
// holds a colour, a signed integer, 0/1, or (for pictures) an index into the built-in picture names.
struct TskThemeDef {
    int32_t cell[item::Count];
};

extern const char* const SK_FILETHEME_ITEMNAME[item::Count];
extern const TskType SK_ITEM_TYPE[item::Count];

extern const TskThemeDef SK_THEME_MACOS;
extern const TskThemeDef SK_THEME_WINXP;
extern const TskThemeDef SK_THEME_DEEPBLUE;
extern const TskThemeDef SK_THEME_PROTEIN;
extern const TskThemeDef SK_THEME_BLUEGLASS;

// The name of the embedded picture a Str cell refers to.
const char* ThemePictureName(int32_t cell);

// Look-ups in the built-in sets; a value of another kind gives the typed default (no picture, 0, -1, false).
// With count 0 the bitmap takes the whole picture; otherwise frame `index` (from 1) of `count`.
void GetInsideThemeBitmap(TskUIStyle style, int itemId, Bitmap* bitmap, int count, int index);
Color GetInsideThemeColor(TskUIStyle style, int itemId);
int GetInsideThemeInt(TskUIStyle style, int itemId);
bool GetInsideThemeBool(TskUIStyle style, int itemId);

} // namespace orvo::skin
