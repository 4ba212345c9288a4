/*
 * Sends real input through SendInput from helper threads while the window's own thread pumps. It
 * checks what the hook library and the port make of it: the hook's posted messages, a drag in the
 * move loop started by beginMove, popup menu answers and a message box. input runs these in that
 * order, and move puts the window back at bounds.
 */
#include "smoke_support.h"
#include "zuduvive.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <thread>

namespace smoke {

namespace {

// Input through SendInput: the system treats it as the user's, hooks and menus included.
void mouseTo(int x, int y) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    // Absolute coordinates run 0 to 65535 across the primary screen. On a 1024-wide screen, x =
    // 200 becomes 200 × 65535 / 1023, which is 12812.
    i.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    i.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    i.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &i, sizeof i);
}

void button(DWORD flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dwFlags = flags;
    SendInput(1, &i, sizeof i);
}

void key(WORD vk) {
    // The press and its release go out as one batch, so no other input comes between them.
    INPUT i[2] = {};
    i[0].type = i[1].type = INPUT_KEYBOARD;
    i[0].ki.wVk = i[1].ki.wVk = vk;
    i[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, i, sizeof(INPUT));
}

std::string at(const Message* m) {
    return m ? " (got " + std::to_string(m->wParam) + "," + std::to_string(m->lParam) + ")" : "";
}

void hook(Recorder& client, WindowHandle w) {
    SetMouseDisabled(); // harmless with nothing installed
    SetMouseEnabled(1234, w);
    SetMouseEnabled(ZUDUVIVE_CODE, w);
    SetMouseEnabled(ZUDUVIVE_CODE, w); // replaces, does not stack
    client.seen.clear();
    // The thread waits first, so the pump below is already running when the input arrives. Point
    // 200,150 lies inside the window at 100,100 of 200 by 200.
    std::thread user([] {
        Sleep(100);
        mouseTo(200, 150);
        button(MOUSEEVENTF_RIGHTDOWN);
        button(MOUSEEVENTF_RIGHTUP);
        button(MOUSEEVENTF_LEFTDOWN);
        button(MOUSEEVENTF_LEFTUP);
    });
    // The checks below read 0x8032, 0x8033 and 0x8034 as left press, right press and move, each
    // with the screen point in wParam and lParam.
    pumpUntil([&] { return client.find(0x8032) && client.find(0x8033) && client.find(0x8034); });
    user.join();
    const Message* move = client.find(0x8034);
    const Message* left = client.find(0x8032);
    const Message* right = client.find(0x8033);
    check(move && move->wParam == 200 && move->lParam == 150, "hook posts the move" + at(move));
    check(left && left->wParam == 200 && left->lParam == 150, "hook posts the left press" + at(left));
    check(right && right->wParam == 200 && right->lParam == 150, "hook posts the right press" + at(right));
    check(client.find(msg::LButtonDown) != nullptr, "the window still gets its own click");
    SetMouseDisabled();
    client.seen.clear();
    std::thread later([] {
        mouseTo(210, 160);
        button(MOUSEEVENTF_LEFTDOWN);
        button(MOUSEEVENTF_LEFTUP);
    });
    // Joined before pumping, since the input is already queued. Seeing the button up tells the
    // pump that the click has been handled.
    later.join();
    pumpUntil([&] { return client.find(msg::LButtonUp) != nullptr; });
    check(!client.find(0x8032) && !client.find(0x8034), "nothing posted once disabled");
    SetMouseDisabled();
}

// Polls for up to five seconds: a busy host may hold the system's answer back that long.
template <typename Done> bool waitUntil(Done done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        Sleep(10);
    }
    return false;
}

// True while the given thread runs a move or size loop, as GUITHREADINFO reports it.
bool inMoveLoop(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE);
}

void move(Recorder& client, WindowHandle w, const Rect& bounds) {
    client.seen.clear();
    std::atomic<bool> moving{false};
    const DWORD windowThread = GetCurrentThreadId();
    const Rect target = bounds.translated(100, 50);
    std::thread user([&] {
        mouseTo(bounds.left + 50, bounds.top + 50);
        button(MOUSEEVENTF_LEFTDOWN);
        // The drag counts from where the move loop finds the pointer: move only once the loop runs.
        while (!moving.load()) Sleep(10);
        // moving only says that beginMove is about to be called, so the loop itself is awaited
        // here before any move.
        waitUntil([&] { return inMoveLoop(windowThread); });
        for (int i = 1; i <= 5; ++i) {
            // Five steps of 20,10 take the pointer from 50,50 to 150,100 inside the window, so the
            // window should end up 100,50 from bounds.
            mouseTo(bounds.left + 50 + 20 * i, bounds.top + 50 + 10 * i);
            Sleep(50);
        }
        // The button is released only once the window has reached the target; waitUntil gives up
        // after five seconds.
        waitUntil([&] { return port().windowBounds(w) == target; });
        button(MOUSEEVENTF_LEFTUP);
    });
    // The press must have reached the window before the move loop starts with the button still
    // held.
    pumpUntil([&] { return client.find(msg::LButtonDown) != nullptr; });
    moving.store(true);
    // The move loop runs on this thread, which is why the pointer is driven from another one.
    port().beginMove(w);
    user.join();
    pumpFor(5);
    const Rect now = port().windowBounds(w);
    check(now == target, "begin move drags the window by 100,50 (now at " + std::to_string(now.left) + "," +
                             std::to_string(now.top) + ")");
    port().setWindowBounds(w, bounds);
    pumpFor(5);
}

void menu(WindowHandle w, const Rect& bounds) {
    const std::vector<MenuEntry> items{{"First"}, {"Second"}, {"-"}, {"Fourth"}};
    std::thread user([] {
        // 300 ms gives the menu time to open before the keys arrive.
        Sleep(300);
        key(VK_DOWN);
        key(VK_DOWN);
        key(VK_RETURN);
    });
    // Two Down presses and then Return are expected to choose Second, index 1.
    const int chosen = port().popupMenu(w, {bounds.left + 10, bounds.top + 10}, items);
    user.join();
    check(chosen == 1, "menu answers the chosen index, got " + std::to_string(chosen));
    std::thread away([] {
        Sleep(300);
        key(VK_ESCAPE);
    });
    // Escape closes the menu without a choice.
    const int none = port().popupMenu(w, {bounds.left + 10, bounds.top + 10}, items);
    away.join();
    check(none == -1, "dismissed menu answers -1, got " + std::to_string(none));
    pumpFor(5);
}

void box() {
    std::atomic<bool> found{false};
    // Looks for the box by its caption every 50 ms for up to five seconds, then posts IDOK to it,
    // which lets messageBox return on this thread.
    std::thread closer([&] {
        for (int i = 0; i < 100 && !found; ++i) {
            if (HWND box = FindWindowA(nullptr, "Orvo Smoke Box")) {
                found = true;
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
            Sleep(50);
        }
    });
    port().messageBox("Something went wrong.", "Orvo Smoke Box", orvo::BoxIcon::Error);
    closer.join();
    check(found, "message box shown with its caption");
}

} // namespace

void input(Recorder& client, WindowHandle w, const Rect& bounds) {
    hook(client, w);
    move(client, w, bounds);
    menu(w, bounds);
    box();
}

} // namespace smoke
