// Drives the Win32 adapter and the hook library against a real (or Wine) desktop and prints one line
// per check. "hold" leaves a red window titled "Orvo Smoke Hold" up until it is closed, for the probe.
#include "platform/ProfileText.h"
#include "platform/WholeFile.h"
#include "platform/win32/Win32Port.h"
#include "smoke_support.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

using namespace smoke;

namespace {

// Creates a 120 by 80 window at 200,150, presents a red buffer into it and adds a red tray icon.
// It then serves the queue until getMessage ends it. The recorded messages are cleared every
// round, so find reports only what the latest dispatch brought.
int hold() {
    Recorder client;
    WindowHandle w =
        port().createWindow({"TOrvoSmoke", "Orvo Smoke Hold", rectOfSize(200, 150, 120, 80)}, &client);
    Image buffer(120, 80, 32);
    buffer.fill({0, 0, 120, 80}, 0xFF0000);
    port().showWindow(w, ShowMode::Show);
    // Lets the new window's first messages through before the first present.
    pumpFor(5);
    port().present(w, buffer.view(), {0, 0, 120, 80});
    TrayIconData icon;
    icon.window = w;
    icon.id = 1;
    icon.callbackMessage = 0x8010;
    icon.hint = "Orvo Smoke Hold";
    icon.iconPixels.assign(16 * 16, 0xFF0000);
    port().trayIcon(TrayAction::Add, icon);
    Message m;
    while (port().getMessage(m)) {
        port().dispatchMessage(m);
        // Each paint the client records gets the whole buffer presented again, so the red picture
        // is back after anything that asked for a repaint.
        if (client.find(msg::Paint)) port().present(w, buffer.view(), {0, 0, 120, 80});
        client.seen.clear();
    }
    // The icon is deleted while the window it names still exists.
    port().trayIcon(TrayAction::Delete, icon);
    port().destroyWindow(w);
    return 0;
}

// Each check prints on its own. The title is changed and then set back, so later finds by "Orvo
// Smoke" still match.
void windows(Recorder& client, WindowHandle w, const Rect& bounds) {
    check(port().isWindow(w), "window created");
    check(port().windowTitle(w) == "Orvo Smoke", "title reads back");
    port().setWindowTitle(w, "Orvo Smoke 2");
    check(port().windowTitle(w) == "Orvo Smoke 2", "title changes");
    port().setWindowTitle(w, "Orvo Smoke");
    check(port().windowBounds(w) == bounds, "bounds as created");
    // Pumped after the show, so what the show sends and posts reaches the client before the
    // visibility checks.
    port().showWindow(w, ShowMode::Show);
    pumpFor(10);
    check(port().isWindowVisible(w), "shown");
    check(client.find(msg::ShowWindow) != nullptr, "client saw WM_SHOWWINDOW");
    // An empty string leaves that part of the search open: by class alone, then by title alone.
    check(port().findWindow("TOrvoSmoke", "") == w, "found by class");
    check(port().findWindow("", "Orvo Smoke") == w, "found by title");
    check(port().findWindow("NoSuchClassHere", "") == 0, "unknown class not found");
    bool listed = false;
    // == binds tighter than |=, so each handle only ors in whether it is w.
    for (WindowHandle h : port().topLevelWindows()) listed |= h == w;
    check(listed, "listed among top-level windows");
    check(port().windowProcessId(w) == port().currentProcessId(), "own process");
    check(port().parentWindow(w) == 0, "top-level has no parent");
}

// Rectangles run left, top, right, bottom. For the 200 by 200 window, the red half is rows 0 to
// 100 and the blue half is rows 100 to 200, sampled 5 pixels inside the top and bottom edges.
void painting(Recorder& client, WindowHandle w, const Rect& bounds) {
    Image buffer(bounds.width(), bounds.height(), 32);
    buffer.fill({0, 0, bounds.width(), bounds.height() / 2}, 0xFF0000);
    buffer.fill({0, bounds.height() / 2, bounds.width(), bounds.height()}, 0x0000FF);
    port().present(w, buffer.view(), {0, 0, bounds.width(), bounds.height()});
    // A busy host may take a while to hand the pixels on: wait for the expected picture, then check.
    pumpUntil([&] {
        return screenPixel(bounds.left + 5, bounds.top + 5) == 0xFF0000 &&
               screenPixel(bounds.left + 5, bounds.bottom - 5) == 0x0000FF;
    });
    // Read again after the wait because pumpUntil can give up, and the checks then report what the
    // screen really shows.
    const uint32_t top = screenPixel(bounds.left + 5, bounds.top + 5);
    const uint32_t bottom = screenPixel(bounds.left + 5, bounds.bottom - 5);
    check(top == 0xFF0000, "present: top half red, read " + hex(top));
    check(bottom == 0x0000FF, "present: bottom half blue, read " + hex(bottom));

    // The whole buffer turns green, but only 10,10 to 50,30 is presented. So window pixel 20,20
    // must go green, while 60,20 (right of 50) and 20,35 (below 30) keep the red of the first
    // present.
    buffer.fill({0, 0, bounds.width(), bounds.height()}, 0x00FF00);
    port().present(w, buffer.view(), {10, 10, 50, 30});
    // Wine hands window pixels to the screen while the queue is served
    pumpUntil([&] { return screenPixel(bounds.left + 20, bounds.top + 20) == 0x00FF00; });
    const uint32_t inside = screenPixel(bounds.left + 20, bounds.top + 20);
    const uint32_t outside = screenPixel(bounds.left + 60, bounds.top + 20);
    const uint32_t below = screenPixel(bounds.left + 20, bounds.top + 35);
    check(inside == 0x00FF00, "partial present: dirty part green, read " + hex(inside));
    check(outside == 0xFF0000 && below == 0xFF0000,
          "partial present: the rest untouched, read " + hex(outside) + " " + hex(below));

    // Cleared first, so the paint found is one the invalidate brought and not an earlier one.
    client.seen.clear();
    port().invalidateWindow(w);
    check(pumpUntil([&] { return client.find(msg::Paint) != nullptr; }), "invalidate brings a paint");

    // Taken while the window still covers 150,150.
    const uint32_t underneath = screenPixel(bounds.left + 150, bounds.top + 150);
    // The region keeps 0,0 to 100,100 and 100,0 to 200,50 of the window. Point 150,150 falls
    // outside both rectangles, while 150,20 lies inside the second.
    port().setWindowRegion(w, {{0, 0, 100, 100}, {100, 0, 200, 50}});
    const auto ownColour = [](uint32_t c) { return c == 0x00FF00 || c == 0xFF0000 || c == 0x0000FF; };
    pumpUntil([&] { return !ownColour(screenPixel(bounds.left + 150, bounds.top + 150)); });
    const uint32_t cut = screenPixel(bounds.left + 150, bounds.top + 150);
    const uint32_t kept = screenPixel(bounds.left + 150, bounds.top + 20);
    check(!ownColour(cut), "region cuts the window, read " + hex(cut));
    check(kept != underneath || kept == 0x00FF00 || kept == 0xFF0000, "region keeps its rectangles");
    // An empty list of rectangles takes the region away, so the whole window shows again and
    // 150,150 changes from what the cut showed.
    port().setWindowRegion(w, {});
    pumpUntil([&] { return screenPixel(bounds.left + 150, bounds.top + 150) != cut; });
    const uint32_t back = screenPixel(bounds.left + 150, bounds.top + 150);
    check(back != cut, "empty region restores the rectangle, read " + hex(back));
}

void capture(const Rect& bounds) {
    // A padded 24-bit target, stretched: 7 pixels a row is 21 bytes, 24 with padding.
    Image small(7, 5, 24);
    // Every byte starts as 0xAB, so any pad byte the capture writes shows up as a changed value.
    std::memset(small.bytes.data(), 0xAB, small.bytes.size());
    check(port().captureScreen(bounds, small.view()), "stretched capture into 24 bits");
    bool padKept = true;
    // Only bytes 21 to 23 of each row are checked. These are the pad after the 7 three-byte
    // pixels, at y times the stride.
    for (int y = 0; y < small.height; ++y)
        for (int i = 21; i < 24; ++i)
            padKept &= small.bytes[static_cast<size_t>(y) * small.stride + i] == 0xAB;
    check(padKept, "capture leaves row padding alone");
    // A default Rect is empty, and the capture must report failure for it.
    check(!port().captureScreen({}, small.view()), "empty source refused");

    // Two bands of a 24-bit picture, the rows between them left as they were.
    Image patch(16, 16, 24);
    patch.fill({0, 0, 16, 8}, 0x123456);
    patch.fill({0, 8, 16, 16}, 0x654321);
    // Window 0 paints on the bare screen at 600,500. The bands are row ranges of the patch, each
    // drawn at its own rows: rows 0 to 4 (0x123456) land on screen rows 500 to 503, and rows 12 to
    // 16 (0x654321) land on 512 to 515. So 502 and 514 take the two colours, and 508 is left
    // alone.
    port().paintOnWindow(0, 600, 500, patch.view(), {{0, 4}, {12, 16}});
    pumpUntil([] { return screenPixel(608, 502) == 0x123456 && screenPixel(608, 514) == 0x654321; });
    const uint32_t painted = screenPixel(608, 502);
    check(painted == 0x123456, "paint on the screen, read " + hex(painted));
    const uint32_t lower = screenPixel(608, 514);
    check(lower == 0x654321, "the second band lands lower, read " + hex(lower));
    const uint32_t between = screenPixel(608, 508);
    check(between != 0x123456 && between != 0x654321,
          "rows between the bands untouched, read " + hex(between));
    // Painted across the window's left edge: the screen beside it takes the picture, the window keeps its
    // own.
    Image across(40, 8, 24);
    across.fill({0, 0, 40, 8}, 0x13579B);
    // The strip starts 20 pixels left of the window and is 40 wide. So left-10 lies on the bare
    // screen and left+10 lies over the window.
    port().paintOnWindow(0, bounds.left - 20, bounds.top + 10, across.view(), {{0, 8}});
    pumpUntil([&] { return screenPixel(bounds.left - 10, bounds.top + 12) == 0x13579B; });
    const uint32_t beside = screenPixel(bounds.left - 10, bounds.top + 12);
    const uint32_t onWindow = screenPixel(bounds.left + 10, bounds.top + 12);
    check(beside == 0x13579B, "paint beside a window, read " + hex(beside));
    check(onWindow != 0x13579B, "paint leaves the visible window alone, read " + hex(onWindow));
    // Asks the whole screen to repaint, so what paintOnWindow left at 608,502 must go.
    port().invalidateScreen();
    pumpUntil([] { return screenPixel(608, 502) != 0x123456; });
    const uint32_t after = screenPixel(608, 502);
    check(after != 0x123456, "invalidate screen repaints it, read " + hex(after));
}

// The bare screen's clip is kept from one paint to the next, so it must follow a window that moves, hides,
// shows again or is minimised.
void paintFollowsWindows(WindowHandle w, const Rect& bounds) {
    Image strip(40, 8, 24);
    strip.fill({0, 0, 40, 8}, 0x2468AC);
    // Across a window's left edge at row `top`: true when the screen beside it and at `inside` takes the
    // strip.
    const auto paintReaches = [&](int left, int top, int inside) {
        // The strip spans left-20 to left+20 on rows top to top+7. Waiting for left-10 first makes
        // sure the paint has landed before the pixel over the window is judged.
        port().paintOnWindow(0, left - 20, top, strip.view(), {{0, 8}});
        pumpUntil([&] { return screenPixel(left - 10, top + 2) == 0x2468AC; });
        return screenPixel(left + inside, top + 2) == 0x2468AC;
    };
    const Rect moved = rectOfSize(bounds.left + 300, bounds.top, bounds.width(), bounds.height());
    // One paint before any change, so the clip the port keeps is one made while the window is
    // still at bounds.
    port().paintOnWindow(0, 0, 0, strip.view(), {{0, 8}}); // the clip as it stands
    port().setWindowBounds(w, moved);
    pumpFor(5);
    // Each check uses its own row (30, 50, 70 and 90 below the top), so a strip left by an earlier
    // check cannot make a later one pass.
    check(paintReaches(bounds.left, bounds.top + 30, 10), "paint reaches where a window moved away from");
    check(!paintReaches(moved.left, moved.top + 30, 10), "paint leaves the moved window alone");
    port().showWindow(w, ShowMode::Hide);
    pumpFor(5);
    check(paintReaches(moved.left, moved.top + 50, 10), "paint reaches where a window was hidden");
    port().showWindow(w, ShowMode::Show);
    pumpFor(5);
    check(!paintReaches(moved.left, moved.top + 70, 10), "paint leaves a window shown again alone");
    port().showWindow(w, ShowMode::Minimize);
    pumpFor(5);
    check(paintReaches(moved.left, moved.top + 90, 10), "paint reaches where a window was minimised");
    // Restored and put back at bounds, so the checks that follow find the window as it was
    // created.
    port().showWindow(w, ShowMode::Restore);
    port().setWindowBounds(w, bounds);
    pumpFor(5);
}

void loop(Recorder& client, WindowHandle w) {
    client.seen.clear();
    // Timer id 7 every 30 ms. The recorded timer message must carry 7 in wParam, and the timer is
    // killed once it has.
    port().setTimer(w, 7, 30);
    const bool ticked =
        pumpUntil([&] { return client.find(msg::Timer) && client.find(msg::Timer)->wParam == 7; });
    check(ticked, "timer 7 fires");
    port().killTimer(w, 7);

    client.seen.clear();
    check(port().postMessage(w, 0x8001, 42, -43), "post accepted");
    // Window 0 must be refused by the port. Plain PostMessageA would put such a message on the
    // thread's queue instead.
    check(!port().postMessage(0, 0x8001, 0, 0), "post to no window refused");
    pumpUntil([&] { return client.find(0x8001) != nullptr; });
    const Message* posted = client.find(0x8001);
    check(posted && posted->wParam == 42 && posted->lParam == -43, "posted message arrives with its values");
    // Passes only when the client's answer to 0x8002, 99, comes back as the result of sendMessage.
    check(port().sendMessage(w, 0x8002, 1, 2) == 99, "send returns the client's answer");

    bool thrown = false;
    // The client throws on 0x8003, and the runtime_error must come out of the pump with its text
    // intact.
    port().postMessage(w, 0x8003, 0, 0);
    try {
        pumpFor(5);
    } catch (const std::runtime_error& e) {
        thrown = std::string(e.what()) == "from the client";
    }
    check(thrown, "client exception surfaces from dispatch");

    port().postMessage(w, 0x8004, 0, 0);
    // 0x8004 goes in ahead of the quit, so the loop below has at least one message to count before
    // getMessage returns false.
    port().postQuit();
    Message m;
    int before = 0;
    while (port().getMessage(m)) ++before;
    check(before >= 1, "messages before quit still arrive");
    // Once getMessage has ended on the quit, a further peek must not find the quit still waiting.
    check(!port().peekMessage(m) || m.message != msg::Quit, "quit consumed");
}

void profiles() {
    const std::string file = port().tempFolder() + "orvo-smoke.ini";
    // Deleted first, so a file left from an earlier run cannot satisfy the missing-file check.
    port().deleteFile(file);
    check(port().readProfileString(file, "S", "K", "fb") == "fb", "missing file gives the fallback");
    struct Case {
        const char* key;
        std::string value;
    } cases[] = {{"Hex", "$00FF00FF"}, {"Plain", "hello"}, {"Empty", ""}, {"Long", std::string(1000, 'x')}};
    // The file as a save writes it: the portable text rules, then the whole file at once.
    std::string text;
    // text grows by one key each round. The whole file is rewritten and that key is read back, so
    // the empty value must read as empty rather than the fallback, and the long one must read as
    // all 1000 characters.
    for (const Case& c : cases) {
        text = profile::write(text, "Section", c.key, c.value);
        check(writeWholeFile(file, std::vector<uint8_t>(text.begin(), text.end())),
              std::string("write ") + c.key);
        // Written under "Section" but read as "section", so section names must match whatever
        // their case.
        check(port().readProfileString(file, "section", c.key, "fb") == c.value,
              std::string("read ") + c.key);
    }
    // writeWholeFile must leave no draft beside its target once it returns.
    check(!port().fileExists(wholeFileDraft(file)), "no draft left beside the file");
    check(port().readProfileString(file, "Section", "Missing", "fb") == "fb",
          "missing key gives the fallback");
    check(port().readProfileString(file, "Nowhere", "Hex", "fb") == "fb",
          "missing section gives the fallback");
    port().deleteFile(file);
}

void registry() {
    const std::string key = "Software\\OrvoSmoke\\Sub";
    check(!port().registryKeyExists("Software\\OrvoSmokeMissing"), "missing key does not exist");
    std::string value;
    check(!port().registryRead("Software\\OrvoSmokeMissing", "X", value), "missing key reads nothing");
    check(port().registryWrite(key, "Name", "Value 1"), "write creates the key");
    check(port().registryKeyExists(key), "key exists after the write");
    // A leading backslash on the key path must reach the same key.
    check(port().registryRead("\\" + key, "Name", value) && value == "Value 1",
          "read back, leading separator");
    check(!port().registryRead(key, "Other", value), "missing value reads nothing");
    check(port().registryWrite("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "OrvoSmoke", "x.exe"),
          "write to the per-user Run key");
}

void process() {
    // The first lock stays held, so a second acquire of the same name in this process must fail.
    check(port().acquireNamedLock("OrvoSmokeLock"), "first lock acquired");
    check(!port().acquireNamedLock("OrvoSmokeLock"), "second lock refused");
    const std::string exe = port().executablePath();
    check(exe.size() > 4 && exe.substr(exe.size() - 4) == ".exe", "executable path " + exe);
    check(!port().commandLine().empty(), "command line " + port().commandLine());
    // Each folder must end in a backslash, so a file name can be appended directly, as profiles
    // and this function do with tempFolder.
    for (const std::string& f : {port().tempFolder(), port().windowsFolder(), port().systemFolder()})
        check(!f.empty() && f.back() == '\\', "folder " + f);
    // Wine's clock is refreshed by its server, which a busy host may hold back for a while.
    const uint64_t t0 = port().tickCount();
    bool advanced = false;
    // Up to 100 sleeps of 20 ms, about two seconds, for the tick count to move on by 10 or more.
    for (int i = 0; i < 100 && !advanced; ++i) {
        port().sleep(20);
        advanced = port().tickCount() >= t0 + 10;
    }
    check(advanced, "clock advances");
    check(port().screenWidth() > 0 && port().screenHeight() > 0,
          "screen " + std::to_string(port().screenWidth()) + "x" + std::to_string(port().screenHeight()));
    const Rect work = port().workArea();
    check(!work.isEmpty(), "work area " + std::to_string(work.width()) + "x" + std::to_string(work.height()));

    const std::string file = port().tempFolder() + "orvo-smoke.bin";
    port().deleteFile(file);
    const std::vector<uint8_t> bytes{1, 2, 3, 0, 255};
    // createNewFile only creates: a second call on the same path must fail.
    check(port().createNewFile(file, bytes), "new file created");
    check(!port().createNewFile(file, bytes), "existing file not created again");
    // fileExists must answer false for a folder, here the temp folder itself.
    check(port().fileExists(file) && !port().fileExists(port().tempFolder()),
          "file exists, folder is no file");
    std::vector<uint8_t> read;
    check(port().readFile(file, read) && read == bytes, "file reads back");
    const std::string other = port().tempFolder() + "orvo-smoke-other.bin";
    port().deleteFile(other);
    // replaceFile(other, file) moves other into file's place. Afterwards file holds {9} and other
    // is gone.
    check(port().createNewFile(other, {9}) && port().replaceFile(other, file), "file replaced");
    check(port().readFile(file, read) && read == std::vector<uint8_t>{9} && !port().fileExists(other),
          "the replacement took the file's place");
    check(port().createNewFile(other, {8}), "second replacement created");
    // A read-only target must make replaceFile fail and keep its bytes. The attribute is cleared
    // afterwards so the file can be deleted.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    check(!port().replaceFile(other, file), "a read-only file is not replaced");
    check(port().readFile(file, read) && read == std::vector<uint8_t>{9}, "the read-only file is unchanged");
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    port().deleteFile(other);
    check(port().deleteFile(file) && !port().fileExists(file), "file deleted");

    port().setClipboardText("orvo clip");
    check(port().clipboardText() == "orvo clip", "clipboard round trip");
}

void tray(WindowHandle w) {
    TrayIconData icon;
    icon.window = w;
    icon.id = 1;
    icon.callbackMessage = 0x8010;
    icon.hint = std::string(100, 'h');
    icon.iconPixels.assign(16 * 16, 0x00A0FF);
    // A diagonal of 0xFF00FF at index y times 16 plus x, so the icon is not one flat colour.
    for (int i = 0; i < 16; ++i) icon.iconPixels[static_cast<size_t>(i) * 16 + i] = 0xFF00FF;
    check(port().trayIcon(TrayAction::Add, icon), "tray add");
    icon.hint = "second";
    check(port().trayIcon(TrayAction::Modify, icon), "tray modify");
    check(port().trayIcon(TrayAction::Delete, icon), "tray delete");
    // The icon is already gone, so a second delete of the same id must be refused.
    check(!port().trayIcon(TrayAction::Delete, icon), "tray delete again refused");
}

} // namespace

int main(int argc, char** argv) {
    // setPort is given its address, so the port is static to outlive every port() call in the
    // program.
    static win32::Win32Port port;
    setPort(&port);
    // "hold" runs only the held window and exits with its result; none of the checks run.
    if (argc > 1 && std::strcmp(argv[1], "hold") == 0) return hold();

    Recorder client;
    // All checks share this one window, in this order. Each one that moves, hides or reshapes it
    // sets it back before returning, because the later screen reads are taken relative to bounds.
    const Rect bounds = rectOfSize(100, 100, 200, 200);
    WindowHandle w = orvo::port().createWindow({"TOrvoSmoke", "Orvo Smoke", bounds}, &client);
    windows(client, w, bounds);
    painting(client, w, bounds);
    capture(bounds);
    paintFollowsWindows(w, bounds);
    loop(client, w);
    profiles();
    registry();
    process();
    tray(w);
    input(client, w, bounds);
    // Cleared, so the WM_DESTROY check sees only what destroyWindow brought.
    client.seen.clear();
    orvo::port().destroyWindow(w);
    check(client.find(msg::Destroy) != nullptr, "client saw WM_DESTROY");
    check(!orvo::port().isWindow(w), "window gone");
    std::printf("%d failure(s)\n", failures());
    return failures() ? 1 : 0;
}
