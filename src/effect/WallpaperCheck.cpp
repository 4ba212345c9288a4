#include "WallpaperCheck.h"

#include "DesktopCapture.h"

#include <string>

namespace orvo::effect {

namespace {

std::string readValue(const WallpaperState& w, const char* name) {
    std::string value;
    if (!w.KeyOpen || !port().registryRead(kDesktopKey, name, value)) return {};
    return value;
}

} // namespace

void OpenDesktopKey(EffectContext& c) {
    c.Wallpaper.KeyOpen = port().registryKeyExists(kDesktopKey);
    c.Wallpaper.WallpaperPath = readValue(c.Wallpaper, "Wallpaper");
    c.Wallpaper.ConvertedWallpaperPath = readValue(c.Wallpaper, "ConvertedWallpaper");
}

void WallpaperCheck(EffectContext& c, bool iconChecked, bool mirrorChecked, const Rect& mirrorSourceRect) {
    std::string wallpaper = readValue(c.Wallpaper, "Wallpaper");
    std::string converted = readValue(c.Wallpaper, "ConvertedWallpaper");
    if (wallpaper == c.Wallpaper.WallpaperPath && converted == c.Wallpaper.ConvertedWallpaperPath) return;
    c.Wallpaper.WallpaperPath = std::move(wallpaper);
    c.Wallpaper.ConvertedWallpaperPath = std::move(converted);
    CaptureDesktop(c, iconChecked, mirrorChecked, mirrorSourceRect);
}

} // namespace orvo::effect
