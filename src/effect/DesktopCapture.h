#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Takes the region snapshot (the region itself, or with mirror the band above it, upside down) and the
// two small pictures of the screen with and without icons, then redraws the region preview. Other
// windows are hidden only while the screen is read. Safe while the render thread runs: the snapshot is
// handed over whole.
void CaptureDesktop(EffectContext& c, bool reflectIcons, bool mirror, const Rect& mirrorSourceRect);

// The displays changed: the previews are made anew in the desktop's new shape, and the next settings
// apply prepares and captures again. Only while no render thread runs.
void ForgetDesktopPictures(EffectContext& c);

} // namespace orvo::effect
