#pragma once

#include "platform/Port.h"

namespace orvo::skin {

// Whether the system is of the generation with themed windows (5.1 or later, NT family). The platform
// port does not report the system version, so this is false until it does.
bool IsWinXP();

// Optional user-interface functions of newer systems; false when the system lacks them. The port
// offers none of them, so they report false everywhere for now. `info` is the caller's record.
bool SkGetScrollBarInfo(WindowHandle window, long objectId, void* info);
bool SkGetComboBoxInfo(WindowHandle window, void* info);
bool SkAnimateWindow(WindowHandle window, unsigned time, unsigned flags);

} // namespace orvo::skin
