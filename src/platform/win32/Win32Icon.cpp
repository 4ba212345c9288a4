#include "Win32Api.h"

namespace orvo::win32 {

HICON iconFromPixels(int size, const std::vector<uint32_t>& pixels) {
    if (size <= 0 || pixels.size() < static_cast<size_t>(size) * size) return nullptr;
    constexpr uint32_t seeThrough = 0xFF00FF;

    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = size;
    bmi.bmiHeader.biHeight = -size; // top-down, like the pixels
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!colour || !bits) {
        if (colour) DeleteObject(colour);
        return nullptr;
    }

    // Monochrome rows are padded to 16 bits; a set bit lets the background through.
    const int maskStride = ((size + 15) / 16) * 2;
    std::vector<uint8_t> mask(static_cast<size_t>(maskStride) * size, 0);
    auto* out = static_cast<uint32_t*>(bits);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t rgb = pixels[static_cast<size_t>(y) * size + x] & 0xFFFFFF;
            const bool clear = rgb == seeThrough;
            // Alpha agrees with the mask, so the result is the same whichever of the two the system uses.
            out[static_cast<size_t>(y) * size + x] = clear ? 0 : (0xFF000000u | rgb);
            if (clear)
                mask[static_cast<size_t>(y) * maskStride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    HBITMAP maskBitmap = CreateBitmap(size, size, 1, 1, mask.data());

    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = maskBitmap;
    info.hbmColor = colour;
    HICON icon = maskBitmap ? CreateIconIndirect(&info) : nullptr;
    DeleteObject(colour); // the icon keeps copies
    if (maskBitmap) DeleteObject(maskBitmap);
    return icon;
}

} // namespace orvo::win32
