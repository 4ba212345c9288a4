// Answers questions about windows, the registry and the screen from inside a Wine prefix, where the
// windows of a virtual desktop are invisible to X tools. Exit 0 on success, 1 when the thing asked
// about is not there, 2 on a usage error.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "probe_commands.h"
#include "process_usage.h"
#include "resource_readback.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fputs("usage: duzada-probe <command> ...\n"
               "  find-window <title>                 handle x y w h visible=0|1\n"
               "  find-class <class> [title]          the same for a window of that class\n"
               "  children <title>                    [class] \"text\" of each child window\n"
               "  window-count <title>                number of top-level windows with that title\n"
               "  list                                every top-level window\n"
               "  post <title> <msg-hex> [w] [l]      PostMessage\n"
               "  send <title> <msg-hex> [w] [l]      SendMessage, prints the result\n"
               "  close <title>                       posts WM_CLOSE\n"
               "  wait-window <title> <timeout-ms>    until a window with that title exists\n"
               "  wait-gone <title> <timeout-ms>      until none does\n"
               "  reg-read <HKCU-subkey> <value>\n"
               "  reg-write <HKCU-subkey> <value> <text>\n"
               "  reg-delete <HKCU-subkey> <value>\n"
               "  pixel <x> <y>                       RRGGBB of the screen\n"
               "  screenshot <x> <y> <w> <h> <out.bmp>\n"
               "  click <x> <y> [left|right]\n"
               "  repeat-click <x> <y> <count> <gap-ms> [<from> <to>]\n"
               "                                      left clicks; with a file pair, <to> gets a copy\n"
               "                                      of <from> moved over it before every click\n"
               "  copy-band <seconds> [rate]          keeps the bottom third of the screen changing,\n"
               "                                      rate (default 30) times a second\n"
               "  frame-rate <x> <y> <w> <h> <seconds> [gap-ms]\n"
               "                                      pictures a second seen in that strip; changes\n"
               "                                      closer than gap-ms (default 3) are one frame\n"
               "  record <x> <y> <w> <h> <count> <interval-ms> <prefix>\n"
               "                                      pictures of the rectangle as prefix-001.bmp ...\n"
               "  move <x> <y>                        puts the cursor there\n"
               "  key <vk-hex>                        presses and releases a key\n"
               "  open-window <title> <x> <y> <w> <h> a plain window there until the probe is ended\n"
               "  hung-window <title> <seconds>       a window that stops serving its queue, and one\n"
               "                                      titled \"<title> answering\" that goes on serving\n"
               "  is-hung <title>                     exit 0 when the system calls the window hung\n"
               "  hook-busy <ms>                      loads ZUDUVIVE.DLL; a click made while the thread\n"
               "                                      that enabled the hook is busy is posted within ms\n"
               "  resources <file>                    icon sizes, version strings and manifest of a binary\n"
               "  usage <title>                       memory, handles and GDI objects of its process\n"
               "A <title> of the form 0x<hex> that names a window is taken as its handle.\n",
               stderr);
    return 2;
}

long number(const char* text) {
    return std::strtol(text, nullptr, 0);
}
unsigned long hexNumber(const char* text) {
    return std::strtoul(text, nullptr, 16);
}

// Two windows may share a title (a message box takes its owner's), so a handle can be given instead.
HWND findByTitle(const char* title) {
    if (std::strncmp(title, "0x", 2) == 0) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(title + 2, &end, 16);
        HWND h = reinterpret_cast<HWND>(static_cast<uintptr_t>(value));
        if (end && *end == '\0' && IsWindow(h)) return h;
    }
    return FindWindowA(nullptr, title);
}

// Keys are per-user paths; a leading separator is tolerated.
const char* subKey(const char* key) {
    while (*key == '\\') ++key;
    return key;
}

BOOL CALLBACK collect(HWND h, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(h);
    return TRUE;
}

std::vector<HWND> topLevel() {
    std::vector<HWND> all;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::string titleOf(HWND h) {
    char text[512] = {};
    GetWindowTextA(h, text, sizeof text);
    return text;
}

void describe(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    std::printf("0x%lx %ld %ld %ld %ld visible=%d\n",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(h)), r.left, r.top, r.right - r.left,
                r.bottom - r.top, IsWindowVisible(h) ? 1 : 0);
}

int waitFor(const char* title, DWORD timeout, bool present) {
    const DWORD start = GetTickCount();
    for (;;) {
        HWND h = findByTitle(title);
        if ((h != nullptr) == present) {
            if (h) describe(h);
            return 0;
        }
        if (GetTickCount() - start >= timeout) return 1;
        Sleep(50);
    }
}

int message(int argc, char** argv, bool send) {
    if (argc < 4) return usage();
    HWND h = findByTitle(argv[2]);
    if (!h) return 1;
    const UINT msg = static_cast<UINT>(hexNumber(argv[3]));
    const WPARAM w = argc > 4 ? static_cast<WPARAM>(number(argv[4])) : 0;
    const LPARAM l = argc > 5 ? static_cast<LPARAM>(number(argv[5])) : 0;
    if (!send) return PostMessageA(h, msg, w, l) ? 0 : 1;
    DWORD_PTR result = 0;
    // A hung program must not hang the test run with it.
    if (!SendMessageTimeoutA(h, msg, w, l, SMTO_NORMAL, 10000, &result)) return 1;
    std::printf("%ld\n", static_cast<long>(result));
    return 0;
}

int regRead(const char* key, const char* name) {
    HKEY k;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return 1;
    DWORD type = 0, size = 0;
    int rc = 1;
    if (RegQueryValueExA(k, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<BYTE> data(size + 1, 0);
        if (RegQueryValueExA(k, name, nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            if (type == REG_DWORD && size >= 4) {
                DWORD v;
                std::memcpy(&v, data.data(), 4);
                std::printf("%lu\n", static_cast<unsigned long>(v));
            } else {
                std::printf("%s\n", reinterpret_cast<const char*>(data.data()));
            }
            rc = 0;
        }
    }
    RegCloseKey(k);
    return rc;
}

int regWrite(const char* key, const char* name, const char* text) {
    HKEY k;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) !=
        ERROR_SUCCESS)
        return 1;
    const LONG r = RegSetValueExA(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                  static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(k);
    return r == ERROR_SUCCESS ? 0 : 1;
}

int regDelete(const char* key, const char* name) {
    HKEY k;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) return 1;
    const LONG r = RegDeleteValueA(k, name);
    RegCloseKey(k);
    return r == ERROR_SUCCESS ? 0 : 1;
}

int pixel(int x, int y) {
    HDC dc = GetDC(nullptr);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(nullptr, dc);
    if (c == CLR_INVALID) return 1;
    std::printf("%02X%02X%02X\n", GetRValue(c), GetGValue(c), GetBValue(c));
    return 0;
}

// Four bytes a pixel, top-down: the screen's own layout.
BITMAPINFO topDown32(int w, int h) {
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    return bmi;
}

// A yardstick for processor readings on a given host: the plainest way to keep the bottom third of the
// screen changing, a picture the screen's width copied `rate` times a second, pixels already in the
// screen's own layout (four bytes, top-down). Frames are due on a fixed schedule, so a slow copy does not
// lower the rate.
int copyBand(int seconds, double rate) {
    if (rate <= 0) return usage();
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN) / 3;
    std::vector<uint32_t> band(static_cast<size_t>(width) * height);
    const BITMAPINFO bmi = topDown32(width, height);
    const double period = 1000.0 / rate;
    const DWORD start = GetTickCount();
    const DWORD end = start + static_cast<DWORD>(seconds) * 1000;
    int frames = 0;
    for (; static_cast<LONG>(GetTickCount() - end) < 0; ++frames) {
        for (size_t i = 0; i < band.size(); ++i) band[i] = static_cast<uint32_t>(i * 7 + frames * 0x010203);
        HDC dc = GetDC(nullptr);
        SetDIBitsToDevice(dc, 0, height * 2, width, height, 0, 0, 0, height, band.data(), &bmi,
                          DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        const LONG wait =
            static_cast<LONG>(start + static_cast<DWORD>((frames + 1) * period) - GetTickCount());
        if (wait > 0) Sleep(static_cast<DWORD>(wait));
    }
    std::printf("%d\n", frames);
    return 0;
}

// A rectangle of the screen read into memory of our own, four bytes a pixel, top-down.
class ScreenGrab {
public:
    ScreenGrab(int w, int h)
        : w_(w)
        , h_(h) {
        screen_ = GetDC(nullptr);
        memory_ = CreateCompatibleDC(screen_);
        BITMAPINFO bmi = topDown32(w, h);
        dib_ = CreateDIBSection(screen_, &bmi, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(memory_, dib_);
    }
    ~ScreenGrab() {
        SelectObject(memory_, old_);
        DeleteObject(dib_);
        DeleteDC(memory_);
        ReleaseDC(nullptr, screen_);
    }
    ScreenGrab(const ScreenGrab&) = delete;
    ScreenGrab& operator=(const ScreenGrab&) = delete;

    bool read(int x, int y) {
        if (!bits_ || !BitBlt(memory_, 0, 0, w_, h_, screen_, x, y, SRCCOPY)) return false;
        GdiFlush();
        return true;
    }
    const uint32_t* pixels() const { return static_cast<const uint32_t*>(bits_); }
    size_t size() const { return static_cast<size_t>(w_) * h_; }

private:
    int w_, h_;
    HDC screen_ = nullptr, memory_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// Pixels of the screen's layout as a 24-bit BMP file, the form ImageMagick reads without guessing at alpha.
bool saveBmp(const uint32_t* pixels, int w, int h, const char* path) {
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
    const DWORD imageSize = static_cast<DWORD>(stride * h);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = imageSize;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    std::vector<unsigned char> rows(imageSize, 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = pixels + static_cast<size_t>(h - 1 - y) * w;
        unsigned char* to = rows.data() + stride * y;
        for (int x = 0; x < w; ++x) std::memcpy(to + x * 3, from + x, 3);
    }
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info, sizeof info, 1, out);
    std::fwrite(rows.data(), 1, rows.size(), out);
    return std::fclose(out) == 0;
}

int screenshot(int x, int y, int w, int h, const char* path) {
    if (w <= 0 || h <= 0) return usage();
    ScreenGrab grab(w, h);
    return grab.read(x, y) && saveBmp(grab.pixels(), w, h, path) ? 0 : 1;
}

uint64_t hashPixels(const uint32_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ (p[i] & 0xFFFFFFu)) * 1099511628211ull;
    return h;
}

double secondsSince(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Frames seen from outside the program: the strip is read back to back, thousands of times a second, far
// more often than anything paints, and every change of its picture is seen. A program may paint a frame
// in several calls (one per range of changed rows), so changes less than `gap` ms after the one before
// are taken as the same frame. A strip as tall as the painted area catches every frame, even one that
// moves only a few rows; a narrow one is read quickly.
int frameRate(int x, int y, int w, int h, double seconds, double gap) {
    if (w <= 0 || h <= 0 || seconds <= 0 || gap < 0) return usage();
    ScreenGrab grab(w, h);
    uint64_t last = 0;
    long samples = 0, changes = 0, frames = 0;
    LARGE_INTEGER frequency, start;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    double elapsed = 0, lastChange = -1;
    while ((elapsed = secondsSince(start, frequency)) < seconds) {
        // A failed read is left out rather than ending the count.
        if (!grab.read(x, y)) continue;
        const uint64_t now = hashPixels(grab.pixels(), grab.size());
        if (samples++ > 0 && now != last) {
            ++changes;
            if (lastChange < 0 || (elapsed - lastChange) * 1000 >= gap) ++frames;
            lastChange = elapsed;
        }
        last = now;
    }
    if (samples == 0) return 1;
    std::printf("frames_per_second=%.1f changes_per_second=%.1f samples_per_second=%.0f frames=%ld "
                "seconds=%.2f\n",
                frames / elapsed, changes / elapsed, samples / elapsed, frames, elapsed);
    return 0;
}

// Pictures of a rectangle taken every `interval` ms on a fixed schedule, as PREFIX-001.bmp and on; a late
// picture is taken at once and the ones after keep the schedule. Prints the time the pictures took.
int record(int x, int y, int w, int h, int count, int interval, const char* prefix) {
    if (w <= 0 || h <= 0 || count <= 0 || interval <= 0) return usage();
    ScreenGrab grab(w, h);
    LARGE_INTEGER frequency, start;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    std::vector<std::vector<uint32_t>> pictures;
    pictures.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double due = i * interval / 1000.0;
        const double wait = due - secondsSince(start, frequency);
        if (wait > 0) Sleep(static_cast<DWORD>(wait * 1000));
        if (!grab.read(x, y)) return 1;
        pictures.emplace_back(grab.pixels(), grab.pixels() + grab.size());
    }
    const double took = secondsSince(start, frequency);
    // Written after the last picture, so writing files does not hold back the schedule.
    for (int i = 0; i < count; ++i) {
        char path[MAX_PATH];
        std::snprintf(path, sizeof path, "%s-%03d.bmp", prefix, i + 1);
        if (!saveBmp(pictures[static_cast<size_t>(i)].data(), w, h, path)) return 1;
    }
    std::printf("pictures=%d seconds=%.2f\n", count, took);
    return 0;
}

bool cursorAt(int x, int y) {
    POINT at{};
    return GetCursorPos(&at) && at.x == x && at.y == y;
}

// In a virtual desktop the display answers a pointer move late, and a late answer to an earlier move
// puts the cursor back there: done once the cursor has stayed on the point.
bool moveTo(int x, int y) {
    const DWORD start = GetTickCount();
    int steady = 0;
    SetCursorPos(x, y);
    while (steady < 4) {
        if (GetTickCount() - start > 5000) return false;
        Sleep(50);
        if (cursorAt(x, y)) {
            ++steady;
        } else {
            steady = 0;
            SetCursorPos(x, y);
        }
    }
    return true;
}

// Clicks a point `count` times, `gapMs` apart. With `from` and `to`, `to` first gets the contents of
// `from` in one step before every click (a copy moved over it), so each click meets that file again;
// a try the file refuses (it is open without delete sharing) is left for the next click.
int repeatClick(int x, int y, int count, int gapMs, const char* from, const char* to) {
    const std::string next = to ? std::string(to) + ".probe" : std::string();
    for (int i = 0; i < count; ++i) {
        if (from && CopyFileA(from, next.c_str(), FALSE) &&
            !MoveFileExA(next.c_str(), to, MOVEFILE_REPLACE_EXISTING))
            DeleteFileA(next.c_str());
        if (click(x, y, false) != 0) return 1;
        Sleep(static_cast<DWORD>(gapMs));
    }
    return 0;
}

BOOL CALLBACK printChild(HWND h, LPARAM) {
    char cls[128] = {};
    GetClassNameA(h, cls, sizeof cls);
    std::printf("[%s] \"%s\"\n", cls, titleOf(h).c_str());
    return TRUE;
}

int key(WORD vk) {
    INPUT input[2] = {};
    for (INPUT& i : input) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, input, sizeof(INPUT)) == 2 ? 0 : 1;
}

int list() {
    for (HWND h : topLevel()) {
        char cls[128] = {};
        GetClassNameA(h, cls, sizeof cls);
        std::printf("[%s] \"%s\" ", cls, titleOf(h).c_str());
        describe(h);
    }
    return 0;
}

} // namespace

int click(int x, int y, bool right) {
    if (!moveTo(x, y)) return 1;
    INPUT press = {};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    if (SendInput(1, &press, sizeof(INPUT)) != 1) return 1;
    Sleep(50);
    press.mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    return SendInput(1, &press, sizeof(INPUT)) == 1 ? 0 : 1;
}

int main(int argc, char** argv) {
    // Screen pixels as they are on a scaled display, like the program's own, not the system's scaled view.
    if (auto aware = reinterpret_cast<BOOL(WINAPI*)()>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware"))))
        aware();
    if (argc < 2) return usage();
    const std::string command = argv[1];
    auto need = [&](int n) { return argc >= n + 2; };
    if (command == "find-window" && need(1)) {
        HWND h = findByTitle(argv[2]);
        if (!h) return 1;
        describe(h);
        return 0;
    }
    if (command == "find-class" && need(1)) {
        HWND h = FindWindowA(argv[2], argc > 3 ? argv[3] : nullptr);
        if (!h) return 1;
        describe(h);
        return 0;
    }
    if (command == "children" && need(1)) {
        HWND h = findByTitle(argv[2]);
        if (!h) return 1;
        EnumChildWindows(h, printChild, 0);
        return 0;
    }
    if (command == "move" && need(2))
        return moveTo(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3]))) ? 0 : 1;
    if (command == "key" && need(1)) return key(static_cast<WORD>(hexNumber(argv[2])));
    if (command == "window-count" && need(1)) {
        int n = 0;
        for (HWND h : topLevel())
            if (titleOf(h) == argv[2]) ++n;
        std::printf("%d\n", n);
        return 0;
    }
    if (command == "list") return list();
    if (command == "usage" && need(1)) {
        HWND h = findByTitle(argv[2]);
        return h ? printProcessUsage(h) : 1;
    }
    if (command == "post") return message(argc, argv, false);
    if (command == "send") return message(argc, argv, true);
    if (command == "close" && need(1)) {
        HWND h = findByTitle(argv[2]);
        return h && PostMessageA(h, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (command == "wait-window" && need(2))
        return waitFor(argv[2], static_cast<DWORD>(number(argv[3])), true);
    if (command == "wait-gone" && need(2))
        return waitFor(argv[2], static_cast<DWORD>(number(argv[3])), false);
    if (command == "reg-read" && need(2)) return regRead(subKey(argv[2]), argv[3]);
    if (command == "reg-write" && need(3)) return regWrite(subKey(argv[2]), argv[3], argv[4]);
    if (command == "reg-delete" && need(2)) return regDelete(subKey(argv[2]), argv[3]);
    if (command == "pixel" && need(2))
        return pixel(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])));
    if (command == "screenshot" && need(5))
        return screenshot(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])),
                          static_cast<int>(number(argv[4])), static_cast<int>(number(argv[5])), argv[6]);
    if (command == "copy-band" && need(1))
        return copyBand(static_cast<int>(number(argv[2])), argc > 3 ? std::strtod(argv[3], nullptr) : 30.0);
    if (command == "frame-rate" && need(5))
        return frameRate(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])),
                         static_cast<int>(number(argv[4])), static_cast<int>(number(argv[5])),
                         std::strtod(argv[6], nullptr), argc > 7 ? std::strtod(argv[7], nullptr) : 3.0);
    if (command == "record" && need(7))
        return record(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])),
                      static_cast<int>(number(argv[4])), static_cast<int>(number(argv[5])),
                      static_cast<int>(number(argv[6])), static_cast<int>(number(argv[7])), argv[8]);
    if (command == "repeat-click" && need(4))
        return repeatClick(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])),
                           static_cast<int>(number(argv[4])), static_cast<int>(number(argv[5])),
                           argc > 7 ? argv[6] : nullptr, argc > 7 ? argv[7] : nullptr);
    if (command == "click" && need(2))
        return click(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])),
                     argc > 4 && std::strcmp(argv[4], "right") == 0);
    if (command == "open-window" && need(5))
        return plainWindow(argv[2], static_cast<int>(number(argv[3])), static_cast<int>(number(argv[4])),
                           static_cast<int>(number(argv[5])), static_cast<int>(number(argv[6])));
    if (command == "hung-window" && need(2)) return hungWindow(argv[2], static_cast<DWORD>(number(argv[3])));
    if (command == "is-hung" && need(1)) {
        HWND h = findByTitle(argv[2]);
        return h && IsHungAppWindow(h) ? 0 : 1;
    }
    if (command == "hook-busy" && need(1)) return hookWhileBusy(static_cast<DWORD>(number(argv[2])));
    if (command == "resources" && need(1)) return readResources(argv[2]);
    return usage();
}
