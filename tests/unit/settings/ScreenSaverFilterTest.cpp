/*
 * Checks swallowScreenSaver, which reports whether a message is dropped: only a SysCommand whose
 * wParam equals ScScreenSave or ScMonitorPower, and only when the checked flag is set.
 */
#include "settings/ScreenSaverFilter.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(ScreenSaverFilter, SwallowsOnlyTheTwoCommandsAndOnlyWhenAsked) {
    struct Case {
        uint32_t message;
        uintptr_t wParam;
        bool checked;
        bool swallowed;
    };
    // ScScreenSave + 1 is not swallowed, so the match is exact. A Timer with the same wParam shows
    // that the message type counts too.
    const Case cases[] = {
        {msg::SysCommand, msg::ScScreenSave, true, true},
        {msg::SysCommand, msg::ScMonitorPower, true, true},
        {msg::SysCommand, msg::ScScreenSave, false, false},
        {msg::SysCommand, msg::ScMonitorPower, false, false},
        {msg::SysCommand, msg::ScScreenSave + 1, true, false},
        {msg::SysCommand, msg::ScMinimize, true, false},
        {msg::Timer, msg::ScScreenSave, true, false},
    };
    for (const Case& c : cases) {
        Message m;
        m.message = c.message;
        m.wParam = c.wParam;
        EXPECT_EQ(swallowScreenSaver(m, c.checked), c.swallowed) << std::hex << c.message << " " << c.wParam;
    }
}
