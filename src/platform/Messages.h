#pragma once

#include <cstdint>

// The message vocabulary both adapters speak: the system's own numbers, so the Win32 adapter passes them
// through unchanged and the simulated desktop produces the same ones.
namespace orvo::msg {

constexpr uint32_t Destroy = 0x0002;
constexpr uint32_t Move = 0x0003;
constexpr uint32_t Size = 0x0005;
constexpr uint32_t Activate = 0x0006;
constexpr uint32_t SetFocus = 0x0007;
constexpr uint32_t KillFocus = 0x0008;
constexpr uint32_t Paint = 0x000F;
constexpr uint32_t Close = 0x0010;
constexpr uint32_t QueryEndSession = 0x0011;
constexpr uint32_t Quit = 0x0012;
constexpr uint32_t EraseBkgnd = 0x0014;
constexpr uint32_t ShowWindow = 0x0018;
constexpr uint32_t SettingChange = 0x001A;
constexpr uint32_t ActivateApp = 0x001C;
constexpr uint32_t CancelMode = 0x001F;
constexpr uint32_t DisplayChange = 0x007E; // a monitor came, went or changed its mode
// The display's power changed: wParam is PbtPowerSettingChange, lParam the console display's state
// (DisplayOff, DisplayOn, DisplayDimmed). The Win32 adapter reads it out of the system's record and passes
// on no other power setting.
constexpr uint32_t PowerBroadcast = 0x0218;
constexpr uintptr_t PbtPowerSettingChange = 0x8013;
constexpr intptr_t DisplayOff = 0, DisplayOn = 1, DisplayDimmed = 2;
// The session was locked, unlocked, connected or disconnected: wParam says which.
constexpr uint32_t SessionChange = 0x02B1;
constexpr uintptr_t SessionConsoleConnect = 1, SessionConsoleDisconnect = 2, SessionRemoteConnect = 3,
                    SessionRemoteDisconnect = 4, SessionLock = 7, SessionUnlock = 8;
constexpr uint32_t KeyDown = 0x0100;
constexpr uint32_t KeyUp = 0x0101;
constexpr uint32_t Char = 0x0102;
constexpr uint32_t SysKeyDown = 0x0104;
constexpr uint32_t SysCommand = 0x0112;
constexpr uint32_t Timer = 0x0113;
constexpr uint32_t MouseMove = 0x0200;
constexpr uint32_t LButtonDown = 0x0201;
constexpr uint32_t LButtonUp = 0x0202;
constexpr uint32_t LButtonDblClk = 0x0203;
constexpr uint32_t RButtonDown = 0x0204;
constexpr uint32_t RButtonUp = 0x0205;
constexpr uint32_t RButtonDblClk = 0x0206;
constexpr uint32_t MButtonDown = 0x0207;
constexpr uint32_t MButtonUp = 0x0208;
constexpr uint32_t MouseWheel = 0x020A;
constexpr uint32_t CaptureChanged = 0x0215;
constexpr uint32_t MouseLeave = 0x02A3;
// The display scale under the window changed. wParam's low word is the new dpi; lParam points to the
// Rect (screen pixels) the system suggests for the window at that scale, valid during the call. The
// Win32 adapter hands over its own copy of the system's rectangle, so nothing here reads a system type.
constexpr uint32_t DpiChanged = 0x02E0;
constexpr uint32_t User = 0x0400;
constexpr uint32_t App = 0x8000;

// wParam of SysCommand
constexpr uint32_t ScScreenSave = 0xF140;
constexpr uint32_t ScMonitorPower = 0xF170;
constexpr uint32_t ScMinimize = 0xF020;
constexpr uint32_t ScRestore = 0xF120;

// wParam flags of mouse messages
constexpr uint32_t MkLButton = 0x0001;
constexpr uint32_t MkRButton = 0x0002;
constexpr uint32_t MkShift = 0x0004;
constexpr uint32_t MkControl = 0x0008;

inline intptr_t packPoint(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                 static_cast<uint16_t>(x));
}
inline int pointX(intptr_t l) {
    return static_cast<int16_t>(static_cast<uint32_t>(l) & 0xFFFF);
}
inline int pointY(intptr_t l) {
    return static_cast<int16_t>((static_cast<uint32_t>(l) >> 16) & 0xFFFF);
}
// The dpi of DpiChanged.
inline int dpiOf(uintptr_t w) {
    return static_cast<int>(w & 0xFFFF);
}

} // namespace orvo::msg

namespace orvo::vk {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12,
              Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25,
              Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E, LButton = 0x01,
              RButton = 0x02;
} // namespace orvo::vk
