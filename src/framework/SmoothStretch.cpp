/*
 * Scales bilinearly. For each target pixel in the clipped area, sampleAt maps its column and row
 * to source coordinates. The four surrounding source pixels are then blended by weight, and
 * key-coloured pixels are dropped when transparency is on.
 */
#include "SmoothStretch.h"

#include "Bitmap.h"

#include <algorithm>
#include <cmath>

namespace orvo {

namespace {

// Where a target column or row samples the picture: the two neighbours and the second one's weight.
struct Sample {
    int nearest, low, high;
    float weight;
};

Sample sampleAt(int offset, int destSize, int sourceStart, int sourceSize) {
    // The 64-bit product keeps offset * sourceSize from overflowing; this proportional index alone
    // decides transparency.
    const int nearest = sourceStart + static_cast<int>(static_cast<int64_t>(offset) * sourceSize / destSize);
    // Maps pixel centres. For a source of 2 stretched onto 4, offset 1 gives at = 1.5*2/4 - 0.5 =
    // 0.25, so low is sourceStart, high is the next pixel and the weight is 0.25.
    const float at = (offset + 0.5f) * sourceSize / destSize - 0.5f;
    const float below = std::floor(at);
    const int last = sourceStart + sourceSize - 1;
    const int low = std::clamp(sourceStart + static_cast<int>(below), sourceStart, last);
    // On the last column high equals low, so both weights read the same pixel.
    const int high = std::min(low + 1, last);
    return {nearest, low, high, std::clamp(at - below, 0.f, 1.f)};
}

} // namespace

void smoothStretch(Bitmap& target, const Rect& dest, const Rect& clip, const Bitmap& picture,
                   const Rect& source, bool transparent, Color key) {
    if (dest.isEmpty() || source.isEmpty()) return;
    // Only the part of dest that lies inside both clip and the target's bounds is written.
    const Rect area = dest.intersected(clip).intersected({0, 0, target.width(), target.height()});
    for (int ty = area.top; ty < area.bottom; ++ty) {
        const Sample sy = sampleAt(ty - dest.top, dest.height(), source.top, source.height());
        for (int tx = area.left; tx < area.right; ++tx) {
            const Sample sx = sampleAt(tx - dest.left, dest.width(), source.left, source.width());
            const Color nearest = picture.pixel(sx.nearest, sy.nearest);
            if (transparent && nearest == key) continue;
            const struct {
                int x, y;
                float w;
            } corners[] = {{sx.low, sy.low, (1 - sx.weight) * (1 - sy.weight)},
                           {sx.high, sy.low, sx.weight * (1 - sy.weight)},
                           {sx.low, sy.high, (1 - sx.weight) * sy.weight},
                           {sx.high, sy.high, sx.weight * sy.weight}};
            float r = 0, g = 0, b = 0, total = 0;
            for (const auto& c : corners) {
                const Color p = picture.pixel(c.x, c.y);
                // Zero-weight and key corners are dropped and the rest are divided by their summed
                // weight. One key corner of weight 0.25 leaves the other three scaled by 1/0.75.
                if (c.w <= 0 || (transparent && p == key)) continue;
                r += c.w * redOf(p), g += c.w * greenOf(p), b += c.w * blueOf(p), total += c.w;
            }
            // Every corner with positive weight was key, so the nearest pixel, already known not
            // to be key, is used.
            if (total <= 0) {
                target.setPixel(tx, ty, nearest);
                continue;
            }
            const auto channel = [total](float v) { return static_cast<uint8_t>(std::lround(v / total)); };
            target.setPixel(tx, ty, rgb(channel(r), channel(g), channel(b)));
        }
    }
}

} // namespace orvo
