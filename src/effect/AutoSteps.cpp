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
        // Rows that did not move would come out as they were: only the moved ones are rendered (a column
        // line moves every row or none).
        if (movedRows > 0) {
            if (columns)
                water::renderShiftedColumns(line, source, frame.target(), width, height);
            else
                water::renderShiftedRows(line, source, frame.target(), width, height,
                                         r.Own.AutoRendered.changedRowsBottomUp());
        }
        // Telling the main thread which rows moved spares it comparing the whole frame.
        frame.commit(moved);
    }
    PostFrame(r);
}

} // namespace orvo::effect
