#include "RenderLoop.h"
#include "StepParts.h"
#include "StepRoutines.h"

#include <algorithm>
#include <cstring>

namespace orvo::effect {

namespace {

// The row render again, for the rows whose line entry changed since the last render (flags top-down):
// frame row r shows snapshot row r + line[r], kept inside the picture; the line and the picture's memory
// count rows from the bottom. Every other row still shows what that render gave it.
void copyMovedRows(const int16_t* line, const uint8_t* source, uint8_t* target, int32_t width, int32_t height,
                   size_t stride, const uint8_t* moved) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int32_t row = 0; row < height; ++row) {
        if (!moved[height - 1 - row]) continue;
        const int32_t from = std::clamp(row + line[row], 0, height - 1);
        std::memcpy(target + row * stride, source + from * stride, rowBytes);
    }
}

} // namespace

// A cycle stands for as many steps as make a frame interval: no more frames than the display shows, each
// showing the wave where the steps one by one would have brought it.
void AutoWaveStep(RenderThreadContext& r) {
    steps::advanceAutoWave(r, steps::autoStepsPerRender(r.Plan));
}

void AutoRenderStep(RenderThreadContext& r) {
    const uint8_t* source = steps::source(r);
    const int16_t* line = r.Plan.AutoLines.RenderLine;
    const bool columns = r.Plan.AutoDirection >= 2;
    const int32_t width = r.Own.Water.width(), height = r.Own.Water.height();
    const uint8_t* moved = r.Own.AutoRendered.changedRows(line, columns ? width : height, !columns, height);
    const auto movedRows = std::count(moved, moved + height, uint8_t{1});
    {
        auto frame = r.Shared.Frame.write();
        if (movedRows == height) {
            if (columns)
                water::renderShiftedColumns(line, source, frame.target(), width, height);
            else
                water::renderShiftedRows(line, source, frame.target(), width, height);
        } else if (movedRows > 0) {
            copyMovedRows(line, source, frame.target(), width, height,
                          static_cast<size_t>(r.Shared.Frame.stride()), moved);
        }
        // Telling the main thread which rows moved spares it comparing the whole frame.
        frame.commit(moved);
    }
    PostFrame(r);
}

} // namespace orvo::effect
