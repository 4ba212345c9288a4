#!/usr/bin/env python3
"""Makes the Graphite sample theme's pictures from the built-in MacOS ones: every colour becomes a cool
grey of the same brightness; fuchsia, the see-through key, stays. Run from this folder."""
import os
import struct

SOURCE = os.path.join("..", "skin")
PICTURES = {
    "CheckBoxImage": "MACOS_CHECKBOX.bmp",
    "RadioButtonImage": "MACOS_RADIOBUTTON.bmp",
    "TrackBarBarImage": "MACOS_TRACKBAR_BAR.bmp",
    "TrackBarSliderImage": "MACOS_TRACKBAR_SLIDER.bmp",
    "TrackBarSliderVImage": "MACOS_TRACKBAR_SLIDER_V.bmp",
    "ButtonImage": "MACOS_BUTTON.bmp",
}


def recolour(data):
    offset = struct.unpack("<I", data[10:14])[0]
    width, height = struct.unpack("<ii", data[18:26])
    bpp = struct.unpack("<H", data[28:30])[0]
    assert bpp == 24, "24-bit pictures only"
    stride = (width * 3 + 3) & ~3
    out = bytearray(data)
    for row in range(abs(height)):
        for x in range(width):
            i = offset + row * stride + x * 3
            b, g, r = out[i], out[i + 1], out[i + 2]
            if (r, g, b) == (255, 0, 255):
                continue
            lum = (r * 30 + g * 59 + b * 11) // 100
            out[i], out[i + 1], out[i + 2] = min(255, lum + 18), min(255, lum + 6), lum
    return bytes(out)


for item, name in PICTURES.items():
    with open(os.path.join(SOURCE, name), "rb") as f:
        data = f.read()
    with open(os.path.join("graphite", item + ".bmp"), "wb") as f:
        f.write(recolour(data))
