/*
 * Draws the Screen page's preview: the desktop capture with or without icons, each monitor's
 * outline when there are several, the flipped band when mirroring is on, and the region's outline,
 * then hands the picture to the screen image. The host first recomputes the region geometry, so
 * the rectangles drawn match the controls. The page's rectangles are already in the image's
 * pixels; monitor bounds are scaled from screen pixels through PreviewArea and shifted down by
 * PreviewOffsetY.
 */
#include "RegionPreview.h"

#include "EffectHost.h"
#include "framework/Canvas.h"
#include "framework/Image.h"
#include "platform/Port.h"

#include <algorithm>

namespace orvo::effect {

namespace {

constexpr Color kBandPen = rgb(0, 255, 0);
constexpr Color kRegionPen = rgb(0, 0, 255);
constexpr Color kMonitorPen = rgb(192, 192, 192);

// The band of `source` scaled into `dest` upside down, read from a copy so the two may overlap. Rows
// outside the picture repeat its nearest edge row.
void drawFlipped(Bitmap& picture, const Rect& source, const Rect& dest) {
    if (picture.isEmpty() || source.width() <= 0 || source.height() <= 0 || dest.width() <= 0 ||
        dest.height() <= 0)
        return;
    // Rows are read from this copy as the picture was before any were written, so source and
    // destination may overlap.
    const Bitmap from(picture);
    for (int i = 0; i < dest.height(); ++i) {
        const int y = dest.bottom - 1 - i;
        // Nearest rows from the band's top go to dest's bottom upward: a 10-row band into 20 rows
        // reads top, top, top+1, top+1, and rows above the picture read row 0.
        const int sy = std::clamp(source.top + i * source.height() / dest.height(), 0, from.height() - 1);
        for (int j = 0; j < dest.width(); ++j) {
            const int sx = source.left + j * source.width() / dest.width();
            picture.setPixel(dest.left + j, y, from.pixel(sx, sy));
        }
    }
}

// A one-pixel dashed outline, 18 on and 6 off, running once round the rectangle.
void dashedFrame(Bitmap& picture, const Rect& r, Color color) {
    if (r.width() <= 0 || r.height() <= 0) return;
    int step = 0;
    auto dot = [&](int x, int y) {
        // The counter runs on across all four sides, so dashes carry round corners: 18 pixels
        // drawn, 6 skipped.
        if (step++ % 24 < 18) picture.setPixel(x, y, color);
    };
    for (int x = r.left; x < r.right; ++x) dot(x, r.top);
    for (int y = r.top + 1; y < r.bottom; ++y) dot(r.right - 1, y);
    for (int x = r.right - 2; x >= r.left; --x) dot(x, r.bottom - 1);
    for (int y = r.bottom - 2; y > r.top; --y) dot(r.left, y);
}

// Each monitor's outline where the desktop has more than one, so the user sees which is which.
void monitorOutlines(Bitmap& picture, const DesktopState& desktop, const Bitmap& screen) {
    const std::vector<Monitor> monitors = port().monitors();
    const Rect area = desktop.PreviewArea;
    if (monitors.size() < 2 || screen.isEmpty() || area.isEmpty()) return;
    auto x = [&](int v) {
        // The 64-bit product keeps large desktop coordinates from overflowing before the division.
        return static_cast<int>(static_cast<int64_t>(v - area.left) * screen.width() / area.width());
    };
    auto y = [&](int v) {
        return desktop.PreviewOffsetY +
               static_cast<int>(static_cast<int64_t>(v - area.top) * screen.height() / area.height());
    };
    for (const Monitor& m : monitors)
        picture.canvas().frameRect({x(m.bounds.left), y(m.bounds.top), x(m.bounds.right), y(m.bounds.bottom)},
                                   kMonitorPen);
}

} // namespace

void DrawRegionPreview(EffectContext& c) {
    const ScreenPageState page = c.Host->updateRegionGeometry();
    Image& image = c.Host->screenImage();
    Bitmap picture(image.width(), image.height(), 24);
    picture.fill(clBlack);
    const Bitmap& screen = page.IconChecked ? c.Desktop.PreviewWithIcons : c.Desktop.PreviewWithoutIcons;
    if (!screen.isEmpty()) picture.canvas().draw(0, c.Desktop.PreviewOffsetY, screen);
    monitorOutlines(picture, c.Desktop, screen);
    if (page.MirrorChecked) {
        drawFlipped(picture, page.PreviewSourceRect, page.PreviewRegionRect);
        dashedFrame(picture, page.PreviewSourceRect, kBandPen);
    }
    picture.canvas().frameRect(page.PreviewRegionRect, kRegionPen);
    image.setPicture(picture);
}

} // namespace orvo::effect
