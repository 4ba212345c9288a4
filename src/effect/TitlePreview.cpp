#include "TitlePreview.h"

#include "EffectHost.h"
#include "framework/Canvas.h"
#include "framework/Image.h"
#include "framework/Timer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvo::effect {

namespace {

constexpr int32_t kTitleDamping = 7;
constexpr unsigned kTickMilliseconds = 40;
constexpr int32_t kMoveStrength = 8, kDragStrength = 20, kPressStrength = 60;

// Per-pixel buffers for one pixel mode only, none for mode 0; the waves on the banner go on as they were.
void makeWater(TitlePreviewState& t, int32_t mode) {
    water::WaterSurface next = water::WaterSurface::owning(t.Picture.width(), t.Picture.height(), mode);
    if (!t.Water.empty()) {
        const size_t cells = next.cellCount();
        const water::WaterBuffers &from = t.Water.buffers(), &to = next.buffers();
        for (auto [in, out] : {std::pair{from.waveCurrent, to.waveCurrent},
                               {from.wavePrevious, to.wavePrevious},
                               {from.cellMapA, to.cellMapA},
                               {from.cellMapB, to.cellMapB}})
            std::copy(in, in + cells, out);
    }
    t.Water = std::move(next);
}

void dropInto(EffectContext& c, int x, int y, int32_t strength) {
    TitlePreviewState& t = c.Title;
    if (t.Water.empty()) return;
    const int height = c.Host->titleImage().height();
    t.Water.addDrop(x / water::kCellSize, (height - y) / water::kCellSize, strength,
                    water::WaveGrid::Previous);
    if (t.RippleTimer) t.RippleTimer->setPaused(false); // the water moves again
}

} // namespace

void SetupTitlePreview(EffectContext& c, const Bitmap& skinPicture, Timer& rippleTimer) {
    TitlePreviewState& t = c.Title;
    Image& image = c.Host->titleImage();
    const Point at = image.parent() ? image.formOrigin() : Point{image.left(), image.top()};
    t.Picture = Bitmap(image.width(), image.height(), 24);
    t.Picture.canvas().draw(-at.x, -at.y, skinPicture);
    // The untouched picture in the bitmap's own row layout, which the engine expects of both surfaces.
    const size_t bytes = static_cast<size_t>(t.Picture.stride()) * t.Picture.height();
    t.Source.allocate(bytes);
    if (bytes) std::memcpy(t.Source.data(), t.Picture.bits(), bytes);
    makeWater(t, c.Plan.PixelMode);
    rippleTimer.setInterval(kTickMilliseconds);
    rippleTimer.setEnabled(true);
    t.RippleTimer = &rippleTimer;
}

void Timer_RippleTimer(EffectContext& c) {
    TitlePreviewState& t = c.Title;
    if (t.Water.empty()) return;
    // A failed later preparation (mode 0) leaves the banner on the buffers it has.
    if (c.Plan.PixelMode != 0 && c.Plan.PixelMode != t.Water.pixelMode()) makeWater(t, c.Plan.PixelMode);
    t.Water.advance(kTitleDamping);
    t.Water.renderBanner(t.Source.data(), t.Picture.bits());
    // Still water renders the same picture again, and handing it over would only repaint the banner.
    Image& image = c.Host->titleImage();
    if (!image.picture().samePixels(t.Picture)) {
        image.setPicture(t.Picture);
    } else if (t.Water.still() && t.RippleTimer) {
        // Ticks over still water change nothing, yet each one wakes the program; the next drop ends
        // the pause.
        t.RippleTimer->setPaused(true);
    }
}

void Image_TitleMouseMove(EffectContext& c, ShiftState shift, int x, int y) {
    dropInto(c, x, y, (shift & ssLeft) ? kDragStrength : kMoveStrength);
}

void Image_TitleMouseDown(EffectContext& c, MouseButton, ShiftState, int x, int y) {
    dropInto(c, x, y, kPressStrength);
}

void ReleaseTitlePreview(EffectContext& c) {
    c.Title = TitlePreviewState{};
}

} // namespace orvo::effect
