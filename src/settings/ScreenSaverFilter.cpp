/*
 * Swallows only SysCommand messages whose wParam is screen-save or monitor-power, and only while
 * the option is on.
 */
#include "ScreenSaverFilter.h"

#include "platform/Messages.h"

namespace orvo {

bool swallowScreenSaver(const Message& message, bool disableScreenSaver) {
    return disableScreenSaver && message.message == msg::SysCommand &&
           (message.wParam == msg::ScScreenSave || message.wParam == msg::ScMonitorPower);
}

} // namespace orvo
