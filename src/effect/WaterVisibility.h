#pragma once

#include "EffectContext.h"

namespace orvo::effect {

// Holds the render thread while nobody can see the water, and lets it go on where it was once somebody
// can. Main thread only.

// Asks a few times a second what nothing announces: windows over the whole region, a full-screen
// program or presentation in front.
void CheckWaterSeen(EffectContext& c);
// The session's change as the system reports it (msg::SessionChange's wParam): locked or disconnected
// hides the water, unlocked or connected shows it again.
void SessionChanged(EffectContext& c, uintptr_t event);
// The console display's state (msg::PowerBroadcast's lParam): off hides the water; on or dimmed shows it.
void DisplayPowerChanged(EffectContext& c, intptr_t state);

} // namespace orvo::effect
