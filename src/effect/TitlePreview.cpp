#include "TitlePreview.h"

#include "EffectHost.h"
#include "engine/roriveder.h"
#include "framework/Canvas.h"
#include "framework/Image.h"
#include "framework/Timer.h"

#include <algorithm>
#include <cstring>

namespace orvo::effect {

namespace {

constexpr int32_t kTitleDamping = 7;
constexpr unsigned kTickMilliseconds = 40;
constexpr int32_t kMoveStrength = 8, kDragStrength = 20, kPressStrength = 60;

// Per-pixel buffers for one pixel mode only; none for mode 0.
void makePixelBuffers(EffectContext& c, int32_t mode) {
    const size_t pixels = static_cast<size_t>(c.TitleWidth) * c.TitleHeight;
    c.TitlePixelMapA.release();
    c.TitlePixelMapB.release();
    c.TitleWideMapA.release();
    c.TitleWideMapB.release();
    if (mode == 1) {
        c.TitlePixelMapA.allocate(pixels);
        c.TitlePixelMapB.allocate(pixels);
    } else if (mode == 2) {
        c.TitleWideMapA.allocate(pixels);
        c.TitleWideMapB.allocate(pixels);
    }
    c.TitlePixelMode = mode;
}

void dropInto(EffectContext& c, int x, int y, int32_t strength) {
    if (c.TitleWavePrevious.empty()) return;
    const int height = c.Host->titleImage().height();
    RoriveDerFun1(c.TitleWavePrevious.data(), x / RORIVEDER_CELL, (height - y) / RORIVEDER_CELL, strength,
                  c.TitleGridWidth, c.TitleGridHeight);
    if (c.TitleTimer) c.TitleTimer->setPaused(false); // the water moves again
}

bool stillWater(const EffectBuffer<int16_t>& wave) {
    return std::all_of(wave.data(), wave.data() + wave.size(), [](int16_t v) { return v == 0; });
}

} // namespace

void SetupTitlePreview(EffectContext& c, const Bitmap& skinPicture, Timer& rippleTimer) {
    Image& image = c.Host->titleImage();
    const Point at = image.parent() ? image.formOrigin() : Point{image.left(), image.top()};
    c.TitleBitmap = Bitmap(image.width(), image.height(), 24);
    c.TitleBitmap.canvas().draw(-at.x, -at.y, skinPicture);
    c.TitleWidth = image.width();
    c.TitleHeight = image.height();
    c.TitleGridWidth = c.TitleWidth / RORIVEDER_CELL + 1;
    c.TitleGridHeight = c.TitleHeight / RORIVEDER_CELL + 1;
    // The untouched picture in the bitmap's own row layout, which the engine expects of both surfaces.
    const size_t bytes = static_cast<size_t>(c.TitleBitmap.stride()) * c.TitleHeight;
    c.TitleSource.allocate(bytes);
    if (bytes) std::memcpy(c.TitleSource.data(), c.TitleBitmap.bits(), bytes);
    const size_t cells = static_cast<size_t>(c.TitleGridWidth) * c.TitleGridHeight;
    for (auto* b : {&c.TitleWaveCurrent, &c.TitleWavePrevious, &c.TitleCellMapA, &c.TitleCellMapB})
        b->allocate(cells);
    makePixelBuffers(c, c.PixelMode);
    rippleTimer.setInterval(kTickMilliseconds);
    rippleTimer.setEnabled(true);
    c.TitleTimer = &rippleTimer;
}

void Timer_RippleTimer(EffectContext& c) {
    if (c.TitleWaveCurrent.empty()) return;
    // A failed later preparation (mode 0) leaves the banner on the buffers it has.
    if (c.PixelMode != 0 && c.PixelMode != c.TitlePixelMode) makePixelBuffers(c, c.PixelMode);
    uint8_t* target = c.TitleBitmap.bits();
    const int32_t gw = c.TitleGridWidth, gh = c.TitleGridHeight, w = c.TitleWidth, h = c.TitleHeight;
    RoriveDerFun2(c.TitleWaveCurrent.data(), c.TitleWavePrevious.data(), c.TitleWavePrevious.data(), gw, gh,
                  kTitleDamping);
    RoriveDerFun3(c.TitleCellMapA.data(), c.TitleCellMapB.data(), c.TitleWavePrevious.data(), gw, gh);
    if (c.TitlePixelMode == 1) {
        RoriveDerFun4(c.TitlePixelMapA.data(), c.TitlePixelMapB.data(), c.TitleCellMapA.data(),
                      c.TitleCellMapB.data(), gw, gh, w);
        RoriveDerFun15(c.TitlePixelMapA.data(), c.TitlePixelMapB.data(), c.TitleSource.data(), target, w, h);
    } else if (c.TitlePixelMode == 2) {
        RoriveDerFun12(c.TitleWideMapA.data(), c.TitleCellMapA.data(), c.TitleCellMapB.data(), gw, gh, w);
        RoriveDerFun13(c.TitleWideMapB.data(), c.TitleWideMapA.data(), w, h);
        RoriveDerFun14(c.TitleWideMapB.data(), c.TitleSource.data(), target, w, h);
    }
    c.TitleWaveCurrent.swap(c.TitleWavePrevious);
    // Still water renders the same picture again, and handing it over would only repaint the banner.
    Image& image = c.Host->titleImage();
    if (!image.picture().samePixels(c.TitleBitmap)) {
        image.setPicture(c.TitleBitmap);
    } else if (stillWater(c.TitleWaveCurrent) && stillWater(c.TitleWavePrevious) && c.TitleTimer) {
        // Ticks over still water change nothing, yet each one wakes the program; the next drop ends
        // the pause.
        c.TitleTimer->setPaused(true);
    }
}

void Image_TitleMouseMove(EffectContext& c, ShiftState shift, int x, int y) {
    dropInto(c, x, y, (shift & ssLeft) ? kDragStrength : kMoveStrength);
}

void Image_TitleMouseDown(EffectContext& c, MouseButton, ShiftState, int x, int y) {
    dropInto(c, x, y, kPressStrength);
}

void ReleaseTitlePreview(EffectContext& c) {
    for (auto* b : {&c.TitleWaveCurrent, &c.TitleWavePrevious, &c.TitleCellMapA, &c.TitleCellMapB,
                    &c.TitlePixelMapA, &c.TitlePixelMapB})
        b->release();
    c.TitleWideMapA.release();
    c.TitleWideMapB.release();
    c.TitleSource.release();
    c.TitleBitmap = Bitmap(0, 0, 24);
    c.TitlePixelMode = 0;
    c.TitleTimer = nullptr;
}

} // namespace orvo::effect
