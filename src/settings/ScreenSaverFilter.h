#pragma once

#include "platform/Port.h"

namespace orvo {

// True when the message is the system's request to start the screen saver or power the monitor off
// and the user asked to keep them away: the message is then swallowed.
bool swallowScreenSaver(const Message& message, bool disableScreenSaver);

} // namespace orvo
