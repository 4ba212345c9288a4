#include "StepParts.h"
#include "StepRoutines.h"
#include "engine/roriveder.h"

#include <algorithm>
#include <cstring>

namespace orvo::effect {

namespace {

// The row render again, for the rows whose line entry changed since the last render (flags top-down):
// frame row r shows snapshot row r + line[r], kept inside the picture; the line and the picture's memory
// count rows from the bottom. Every other row still shows what that render gave it.
void copyMovedRows(const EffectContext& c, const uint8_t* source, const uint8_t* moved) {
    const int32_t height = c.FrameHeight;
    const size_t stride = static_cast<size_t>(c.Frame.stride()),
                 rowBytes = static_cast<size_t>(c.FrameWidth) * 3;
    for (int32_t row = 0; row < height; ++row) {
        if (!moved[height - 1 - row]) continue;
        const int32_t from = std::clamp(row + c.AutoRenderLine[row], 0, height - 1);
        std::memcpy(c.TargetPixels + row * stride, source + from * stride, rowBytes);
    }
}

} // namespace

// A cycle stands for as many steps as make a frame interval: at most 25 frames a second, each showing
// the wave where the steps one by one would have brought it.
void AutoWaveStep(EffectContext& c) {
    steps::advanceAutoWave(c, steps::autoStepsPerRender(c));
}

void AutoRenderStep(EffectContext& c) {
    const uint8_t* source = steps::source(c);
    const bool columns = c.AutoDirection >= 2;
    const int32_t height = c.FrameHeight;
    const uint8_t* moved =
        c.AutoRendered.changedRows(c.AutoRenderLine, columns ? c.FrameWidth : height, !columns, height);
    const auto movedRows = std::count(moved, moved + height, uint8_t{1});
    if (movedRows == height) {
        if (columns)
            RoriveDerFun10(c.AutoRenderLine, source, c.TargetPixels, c.FrameWidth, height);
        else
            RoriveDerFun11(c.AutoRenderLine, source, c.TargetPixels, c.FrameWidth, height);
    } else if (movedRows > 0) {
        copyMovedRows(c, source, moved);
    }
    // Telling the main thread which rows moved spares it comparing the whole frame.
    steps::finishFrame(c, moved, steps::autoStepsPerRender(c));
}

} // namespace orvo::effect
