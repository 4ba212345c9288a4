#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The per-user key with the desktop's wallpaper values.
inline constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// Opens the desktop key (without creating it) and reads the wallpaper values into c.Wallpaper; missing
// values stay empty. Once, at the main window's start-up.
void OpenDesktopKey(EffectContext& c);

// The main window's answer to a settings change: recaptures with the page's current choices when either
// wallpaper value differs from the last seen, and does nothing otherwise. Safe while the effect runs.
void WallpaperCheck(EffectContext& c, bool iconChecked, bool mirrorChecked, const Rect& mirrorSourceRect);

} // namespace orvo::effect
