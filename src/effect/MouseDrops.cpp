#include "MouseDrops.h"

#include "DesktopSurface.h"

#include "RippleMessages.h"
#include "RunControl.h"

namespace orvo::effect {

namespace {

void drop(EffectContext& c, bool on, int32_t strength, int x, int y) {
    // A ripple nobody could see is not raised.
    if (!c.Shared.Running.load(std::memory_order_relaxed) || !on || c.Shared.Pause.held()) return;
    c.Shared.Drop.post({x - c.Plan.EffectRegion.left, c.Plan.EffectRegion.bottom - y, strength});
}

} // namespace

void LeftButtonDrop(EffectContext& c, int x, int y) {
    drop(c, c.Plan.MouseLeftOn, c.Plan.MouseLeftStrength, x, y);
}

void RightButtonDrop(EffectContext& c, int x, int y) {
    drop(c, c.Plan.MouseRightOn, c.Plan.MouseRightStrength, x, y);
}

void MouseMoveDrop(EffectContext& c, int x, int y) {
    drop(c, c.Plan.MouseMoveOn, c.Plan.MouseMoveStrength, x, y);
}

void FrameBlit(EffectContext& c) {
    c.Shared.FramePosted.store(false, std::memory_order_release);
    if (!c.RenderThread.joinable()) return;
    // A render may post while the previous message is showing its frame: that message then finds the
    // frame shown already, and a second copy would only cost the screen.
    const uint64_t generation = c.Shared.Frame.generation();
    if (generation == c.Desktop.ShownGeneration) return;
    c.Desktop.ShownGeneration = generation;
    const WindowHandle surface = SurfaceToPaint(c);
    c.Shared.Frame.withFrame([&](Bitmap& frame, uint8_t* rowsChanged) {
        const PixelView view = frame.view();
        const std::vector<RowRange>& rows = c.Desktop.Shown.rowsToPaint(view, rowsChanged);
        if (!rows.empty())
            port().paintOnWindow(surface, c.Plan.EffectRegion.left, c.Plan.EffectRegion.top, view, rows);
    });
}

bool HandleRippleMessage(EffectContext& c, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // Screen coordinates arrive as the sign-extended integers the hook posted.
    const int x = static_cast<int>(static_cast<intptr_t>(wParam));
    const int y = static_cast<int>(lParam);
    switch (message) {
    case WM_RIPPLE_LBUTTON:
        LeftButtonDrop(c, x, y);
        return true;
    case WM_RIPPLE_RBUTTON:
        RightButtonDrop(c, x, y);
        return true;
    case WM_RIPPLE_MOUSEMOVE:
        MouseMoveDrop(c, x, y);
        return true;
    case WM_RIPPLE_FRAME:
        FrameBlit(c);
        return true;
    case WM_RIPPLE_FAILED:
        EndFailedEffect(c);
        return true;
    default:
        return false;
    }
}

} // namespace orvo::effect
