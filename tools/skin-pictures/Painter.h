#pragma once

#include "framework/Bitmap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

// A colour as 0xRRGGBB, the way designers write it.
struct Col {
    float r = 0, g = 0, b = 0;
    static Col hex(unsigned v) {
        return {((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f};
    }
};
Col mix(Col a, Col b, float t);
Col lighter(Col c, float t);
Col darker(Col c, float t);

// Colour stops along 0..1.
struct Gradient {
    std::vector<std::pair<float, Col>> stops;
    Col at(float t) const;
};

using Paint = std::function<Col(float x, float y)>;
using Distance = std::function<float(float x, float y)>; // signed distance, negative inside

Distance roundRect(float x0, float y0, float x1, float y1, float radius);
Distance circle(float cx, float cy, float r);
Distance capsule(float ax, float ay, float bx, float by, float halfWidth);
Distance polygon(std::vector<std::pair<float, float>> points);
Distance unite(Distance a, Distance b);
Distance subtract(Distance a, Distance b);
Distance intersect(Distance a, Distance b);

Paint solid(Col c);
Paint vertical(Gradient g, float y0, float y1);
Paint horizontal(Gradient g, float x0, float x1);

// Straight-alpha pixels composed with "over"; turned into a picture at the end, either on a matte colour
// or with nearly transparent pixels set to the see-through key.
class Surface {
public:
    Surface(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Distance& shape, const Paint& paint, float opacity = 1.f);
    // The same, looking only at the pixels of (x0, y0) - (x1, y1).
    void fillIn(int x0, int y0, int x1, int y1, const Distance& shape, const Paint& paint,
                float opacity = 1.f);
    void fillRect(int x0, int y0, int x1, int y1, Col c, float opacity = 1.f);
    void set(int x, int y, Col c, float alpha = 1.f);
    void blend(int x, int y, Col c, float alpha);
    // Text drawn with the framework's renderer; `x`, `y` is the top-left of the line box.
    void text(int x, int y, const std::string& s, int pixelHeight, bool bold, Col c, float opacity = 1.f);
    static int textWidth(const std::string& s, int pixelHeight, bool bold);
    // Places another surface at (x, y).
    void draw(int x, int y, const Surface& other);
    Surface crop(int x, int y, int width, int height) const;

    // Straight (not premultiplied) colour and coverage, 0xAARRGGBB.
    uint32_t argb(int x, int y) const;

    orvo::Bitmap toBitmap(Col matte) const;
    // Pixels less than half covered become fuchsia; the others are flattened onto `matte`.
    orvo::Bitmap toKeyedBitmap(Col matte) const;

private:
    struct Px {
        Col c;
        float a = 0;
    };
    int w_, h_;
    std::vector<Px> px_;
};

orvo::Color toColor(Col c);

} // namespace pictures
