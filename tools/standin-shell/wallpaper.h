// The wallpaper picture stretched to the screen, as the desktop's "Stretch" position shows it.
#pragma once

#include <windows.h>

#include <string>

class Wallpaper {
public:
    Wallpaper() = default;
    ~Wallpaper();
    Wallpaper(const Wallpaper&) = delete;
    Wallpaper& operator=(const Wallpaper&) = delete;

    // Without a readable BMP the desktop is a plain colour, as on Windows; false then.
    bool load(const std::string& path, int width, int height);
    // The screen's rectangle `area` at the same place of `dc`.
    void draw(HDC dc, const RECT& area) const;

private:
    HDC memory_ = nullptr;
    HBITMAP picture_ = nullptr;
    HGDIOBJ old_ = nullptr;
};
