#include "RenderLoop.h"
#include "StepParts.h"
#include "StepRoutines.h"

#include <algorithm>

namespace orvo::effect {

// A cycle stands for the steps of its length: no more frames than the display shows, each showing the
// wave where the steps one by one would have brought it.
void AutoWaveStep(RenderThreadContext& r) {
    steps::advanceAutoWave(r, steps::autoStepsThisCycle(r.Plan, r.Own.AutoStepCarry));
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
        // Rows that did not move come out as they were, so a whole render stands for the moved ones; the
        // engine lights each row from its neighbours, which a copy of single rows here could not.
        if (movedRows > 0) {
            if (columns)
                water::renderShiftedColumns(line, source, frame.target(), width, height);
            else
                water::renderShiftedRows(line, source, frame.target(), width, height);
        }
        // Telling the main thread which rows moved spares it comparing the whole frame.
        frame.commit(moved);
    }
    PostFrame(r);
}

} // namespace orvo::effect
