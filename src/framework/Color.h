#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// 0x00BBGGRR, as the skin toolkit stores colours.
using Color = uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Color c) {
    return c & 0xFF;
}
constexpr int greenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(Color c) {
    return (c >> 16) & 0xFF;
}

constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clFuchsia = 0xFF00FF; // the see-through key
constexpr Color clLime = 0x00FF00;
constexpr Color clBlue = 0xFF0000;
constexpr Color clRed = 0x0000FF;
constexpr Color clGray = 0x808080;
constexpr Color clSilver = 0xC0C0C0;
constexpr Color clBtnFace = 0xD8E9EC;
constexpr Color clWindow = 0xFFFFFF;
constexpr Color clWindowText = 0x000000;
constexpr Color clHighlight = 0x6A240A;
constexpr Color clHighlightText = 0xFFFFFF;
constexpr Color clGrayText = 0x808080;
constexpr Color clNone = 0x1FFFFFFF;

// "clWhite", "clBtnFace", ... as form descriptions write them; false for an unknown name.
bool colorFromName(const std::string& name, Color& out);

} // namespace orvo
