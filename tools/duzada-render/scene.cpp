/*
 * Paints a fixed picture into a top-down RGB byte buffer, colouring each pixel from its normalized
 * centre: sky with sun and glow, two wavy hill bands, a checkered quay below y 0.72, then masts.
 * Each later layer overwrites the earlier ones.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>

namespace orvo::render {
namespace {

struct Rgb {
    double r, g, b;
};

// A t of 0 gives a and 1 gives b; a t past 1, as the hill bands produce, extrapolates.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb sky(double x, double y) {
    Rgb c = mix({255, 170, 110}, {60, 90, 170}, std::pow(1.0 - y, 0.8));
    const double d = std::hypot(x - 0.68, y - 0.42);
    // Within radius 0.09 the sun disc replaces the sky; outside it the glow weight falls to zero
    // at distance 0.35, e.g. d 0.2 gives 0.18.
    if (d < 0.09) return mix({255, 245, 200}, {255, 210, 120}, d / 0.09);
    return mix(c, {255, 220, 150}, std::max(0.0, 0.35 - d) * 1.2);
}

} // namespace

std::vector<uint8_t> drawScene(int width, int height) {
    std::vector<uint8_t> rgb((size_t)width * height * 3);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            const double x = (px + 0.5) / width, y = (py + 0.5) / height; // y grows downward
            Rgb c = sky(x, y);
            const double far = 0.52 + 0.06 * std::sin(x * 9.0) + 0.03 * std::sin(x * 23.0 + 1.0);
            const double near = 0.62 + 0.05 * std::sin(x * 5.0 + 2.0);
            if (y > far) c = mix({70, 80, 120}, {50, 60, 90}, (y - far) * 4);
            if (y > near) c = mix({40, 110, 60}, {20, 70, 40}, (y - near) * 5);
            if (y > 0.72) {
                // Tiles in perspective: their size shrinks toward the horizon.
                const double depth = 1.0 / (y - 0.66);
                // At y 0.72 depth is about 16.7, so v is 50; at y 1 it is about 2.9, so v is 8 and
                // tiles grow downward.
                const int u = (int)std::floor((x - 0.5) * depth * 6.0), v = (int)std::floor(depth * 3.0);
                c = ((u + v) & 1) ? Rgb{225, 215, 190} : Rgb{150, 60, 50};
                c = mix(c, {255, 180, 120}, std::max(0.0, 0.2 - std::abs(x - 0.68)) * 2.0);
            }
            // A few thin masts cut sharp verticals that show every ripple.
            for (double mx : {0.18, 0.24, 0.83})
                if (std::abs(x - mx) < 0.6 / width * 2 && y > 0.35 && y < 0.73) c = {30, 30, 40};
            uint8_t* p = &rgb[((size_t)py * width + px) * 3];
            // Clamping first keeps extrapolated colours in byte range before the cast.
            p[0] = (uint8_t)std::clamp(c.r, 0.0, 255.0);
            p[1] = (uint8_t)std::clamp(c.g, 0.0, 255.0);
            p[2] = (uint8_t)std::clamp(c.b, 0.0, 255.0);
        }
    return rgb;
}

} // namespace orvo::render
