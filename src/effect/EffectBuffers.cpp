#include "EffectBuffers.h"

#include "engine/roriveder.h"

#include <new>

namespace orvo::effect {

void ReleaseEffectBuffers(EffectContext& c) {
    for (auto* b : {&c.WaveCurrent, &c.WavePrevious, &c.CellMapA, &c.CellMapB, &c.PixelMapA, &c.PixelMapB,
                    &c.ColumnLineA, &c.ColumnLineB, &c.RowLineA, &c.RowLineB})
        b->release();
    c.WideMapA.release();
    c.WideMapB.release();
    c.AutoLineA = c.AutoLineB = c.AutoRenderLine = c.MixedColumnLine = c.MixedRowLine = nullptr;
    c.Prepared = false;
}

void ClearEffectBuffers(EffectContext& c) {
    for (auto* b : {&c.WaveCurrent, &c.WavePrevious, &c.CellMapA, &c.CellMapB, &c.PixelMapA, &c.PixelMapB,
                    &c.ColumnLineA, &c.ColumnLineB, &c.RowLineA, &c.RowLineB})
        b->zero();
    c.WideMapA.zero();
    c.WideMapB.zero();
}

bool PrepareEffectBuffers(EffectContext& c, int left, int top, int width, int height) {
    ReleaseEffectBuffers(c);
    c.PreparedRegion = {left, top, left + width, top + height};
    c.CellSize = RORIVEDER_CELL;
    c.GridWidth = width / c.CellSize + 1;
    c.GridHeight = height / c.CellSize + 1;
    if (c.MouseEffectsOn) {
        // Whole cells only, centred in the region.
        const int alignedWidth = (c.GridWidth - 1) * c.CellSize;
        const int alignedHeight = (c.GridHeight - 1) * c.CellSize;
        left += (width - alignedWidth) / 2;
        top += (height - alignedHeight) / 2;
        width = alignedWidth;
        height = alignedHeight;
        c.EffectRegion = {left, top, left + width, top + height};
    } else {
        c.EffectRegion = c.PreparedRegion;
    }
    RoriveDerFun8();
    if (width < 1 || height < 1) return false;
    c.PixelMode = RoriveDerFun7(width, height, RORIVEDER_CODE);
    if (c.PixelMode == 0) return false;
    if (c.Optimization == 1) c.PixelMode = 2;
    if (c.Optimization == 2) c.PixelMode = 1;

    c.FrameWidth = width;
    c.FrameHeight = height;
    const size_t cells = static_cast<size_t>(c.GridWidth) * c.GridHeight;
    const size_t pixels = static_cast<size_t>(width) * height;
    try {
        for (auto* b : {&c.WaveCurrent, &c.WavePrevious, &c.CellMapA, &c.CellMapB}) b->allocate(cells);
        c.ColumnLineA.allocate(width);
        c.ColumnLineB.allocate(width);
        c.RowLineA.allocate(height);
        c.RowLineB.allocate(height);
        if (c.PixelMode == 1) {
            c.PixelMapA.allocate(pixels);
            c.PixelMapB.allocate(pixels);
        } else {
            c.WideMapA.allocate(pixels);
            c.WideMapB.allocate(pixels);
        }
    } catch (const std::bad_alloc&) {
        // Too big for this machine: the same as a size the engine refuses.
        ReleaseEffectBuffers(c);
        return false;
    }
    ClearEffectBuffers(c);
    c.Frame.resize(width, height);
    c.TargetPixels = c.Frame.target();
    c.Prepared = true;
    return true;
}

} // namespace orvo::effect
