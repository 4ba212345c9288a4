/*
 * Sizes the engine's buffers for a region. PrepareEffectBuffers releases everything, records the
 * requested region, aligns it to whole cells when mouse effects are on and asks the engine for a
 * pixel mode. It then allocates the water surface, the four wave lines and the shared frame.
 * Release and clear go over the same four lines through forEachLine.
 */
#include "EffectBuffers.h"

#include <new>

namespace orvo::effect {

namespace {

template <typename Each> void forEachLine(WaveLineBuffers& lines, Each each) {
    for (auto* line : {&lines.ColumnA, &lines.ColumnB, &lines.RowA, &lines.RowB}) each(*line);
}

} // namespace

void ReleaseEffectBuffers(EffectContext& c) {
    c.Render.Water = {};
    forEachLine(c.Render.Lines, [](EffectBuffer<int16_t>& line) { line.release(); });
    // AutoLines points into the released lines, so it is emptied with them.
    c.Plan.AutoLines = {};
    c.Plan.Prepared = false;
}

void ClearEffectBuffers(EffectContext& c) {
    c.Render.Water.clear();
    forEachLine(c.Render.Lines, [](EffectBuffer<int16_t>& line) { line.zero(); });
}

bool PrepareEffectBuffers(EffectContext& c, int left, int top, int width, int height) {
    ReleaseEffectBuffers(c);
    EffectPlan& plan = c.Plan;
    // Keeps the unaligned region, which the settings are compared against to decide on recapture.
    plan.PreparedRegion = {left, top, left + width, top + height};
    if (plan.MouseEffectsOn) {
        // Whole cells only, centred in the region.
        const int alignedWidth = (water::gridWidthFor(width) - 1) * water::kCellSize;
        const int alignedHeight = (water::gridHeightFor(height) - 1) * water::kCellSize;
        // Integer halving puts an odd leftover pixel on the right or bottom.
        left += (width - alignedWidth) / 2;
        top += (height - alignedHeight) / 2;
        width = alignedWidth;
        height = alignedHeight;
        plan.EffectRegion = {left, top, left + width, top + height};
    } else {
        plan.EffectRegion = plan.PreparedRegion;
    }
    // Called even when the size check just below fails.
    water::beginPreparation();
    if (width < 1 || height < 1) return false;
    plan.PixelMode = water::pixelModeFor(width, height);
    // Mode 0 means the engine refuses this size.
    if (plan.PixelMode == 0) return false;
    // Optimization 1 and 2 override the engine's choice; any other value keeps it.
    if (plan.Optimization == 1) plan.PixelMode = 2;
    if (plan.Optimization == 2) plan.PixelMode = 1;

    try {
        c.Render.Water = water::WaterSurface::owning(width, height, plan.PixelMode);
        WaveLineBuffers& lines = c.Render.Lines;
        lines.ColumnA.allocate(width);
        lines.ColumnB.allocate(width);
        lines.RowA.allocate(height);
        lines.RowB.allocate(height);
    } catch (const std::bad_alloc&) {
        // Too big for this machine: the same as a size the engine refuses.
        ReleaseEffectBuffers(c);
        return false;
    }
    // The frame is resized only after every allocation has succeeded.
    c.Shared.Frame.resize(width, height);
    plan.Prepared = true;
    return true;
}

} // namespace orvo::effect
