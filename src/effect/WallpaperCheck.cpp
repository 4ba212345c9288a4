/*
 * Tracks the desktop's wallpaper values so a change of wallpaper leads to a recapture;
 * OpenDesktopKey must run first, since readValue reads only while KeyOpen is set.
 */
#include "WallpaperCheck.h"

#include "DesktopCapture.h"

#include <string>

namespace orvo::effect {

namespace {

std::string readValue(const WallpaperState& w, const char* name) {
    std::string value;
    // A closed key or a failed read gives an empty string, so a missing value counts as empty.
    if (!w.KeyOpen || !port().registryRead(kDesktopKey, name, value)) return {};
    return value;
}

} // namespace

void OpenDesktopKey(EffectContext& c) {
    c.Desktop.Wallpaper.KeyOpen = port().registryKeyExists(kDesktopKey);
    c.Desktop.Wallpaper.WallpaperPath = readValue(c.Desktop.Wallpaper, "Wallpaper");
    c.Desktop.Wallpaper.ConvertedWallpaperPath = readValue(c.Desktop.Wallpaper, "ConvertedWallpaper");
}

void WallpaperCheck(EffectContext& c, bool iconChecked, bool mirrorChecked, const Rect& mirrorSourceRect) {
    std::string wallpaper = readValue(c.Desktop.Wallpaper, "Wallpaper");
    std::string converted = readValue(c.Desktop.Wallpaper, "ConvertedWallpaper");
    // Only when both values match the last seen does the check skip the capture.
    if (wallpaper == c.Desktop.Wallpaper.WallpaperPath &&
        converted == c.Desktop.Wallpaper.ConvertedWallpaperPath)
        return;
    c.Desktop.Wallpaper.WallpaperPath = std::move(wallpaper);
    c.Desktop.Wallpaper.ConvertedWallpaperPath = std::move(converted);
    CaptureDesktop(c, iconChecked, mirrorChecked, mirrorSourceRect);
}

} // namespace orvo::effect
