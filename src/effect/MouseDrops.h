#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// The hook's mouse messages (screen coordinates): while the effect runs and the matching effect is on,
// each replaces the pending drop, relative to the effect region's left and bottom edges.
void LeftButtonDrop(EffectContext& c, int x, int y);
void RightButtonDrop(EffectContext& c, int x, int y);
void MouseMoveDrop(EffectContext& c, int x, int y);

// The frame message: paints the newest complete frame at the effect region's corner and lets the render
// thread post the next. Stale messages that arrive after the render thread ended paint nothing.
void FrameBlit(EffectContext& c);

// The main window's message map in one call: the three drops, the frame message and the render
// thread's failure (which raises its report); true when handled.
bool HandleRippleMessage(EffectContext& c, uint32_t message, uintptr_t wParam, intptr_t lParam);

} // namespace orvo::effect
