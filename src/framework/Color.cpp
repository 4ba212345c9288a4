/*
 * Maps a colour constant's name to its value by a linear search of a fixed table.
 */
#include "Color.h"

namespace orvo {

bool colorFromName(const std::string& name, Color& out) {
    // Static, so the table is set up once rather than on every call.
    static const struct {
        const char* name;
        Color color;
    } names[] = {
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clFuchsia", clFuchsia},
        {"clLime", clLime},
        {"clBlue", clBlue},
        {"clRed", clRed},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clBtnFace", clBtnFace},
        {"clWindow", clWindow},
        {"clWindowText", clWindowText},
        {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
        {"clGrayText", clGrayText},
        {"clNone", clNone},
        {"clNavy", 0x800000},
        {"clMaroon", 0x000080},
        {"clGreen", 0x008000},
        {"clOlive", 0x008080},
        {"clPurple", 0x800080},
        {"clTeal", 0x808000},
        {"clYellow", 0x00FFFF},
        {"clAqua", 0xFFFF00},
        {"clCream", 0xF0FBFF},
        {"clSkyBlue", 0xF0CAA6},
        {"clMoneyGreen", 0xC0DCC0},
        {"clMedGray", 0xA4A0A0},
    };
    // Matching is exact and case-sensitive. When nothing matches, out is left untouched and the
    // result is false.
    for (const auto& n : names)
        if (name == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

} // namespace orvo
