#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Finds the shell's layers afresh for a capture, asking once per shell for a wallpaper layer, and paints
// from now on where PaintSurfaceOf says.
void FindLayersForCapture(EffectContext& c);

// The window to paint the next frame on. The layers are found again when that window is gone, hidden or
// no longer the one it was, and every second besides, since the shell rearranges its windows without a
// word (another program's request, a slideshow, a restart); a new place gets the whole frame.
WindowHandle SurfaceToPaint(EffectContext& c);

// The shell started again ("TaskbarCreated"): every handle of it is new.
void ShellRestarted(EffectContext& c);

} // namespace orvo::effect
