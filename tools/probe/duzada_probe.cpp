// Answers questions about windows, the registry and the screen from inside a Wine prefix, where the
// windows of a virtual desktop are invisible to X tools. Exit 0 on success, 1 when the thing asked
// about is not there, 2 on a usage error.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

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
               "  copy-band <seconds>                 keeps the bottom third of the screen changing\n"
               "  move <x> <y>                        puts the cursor there\n"
               "  key <vk-hex>                        presses and releases a key\n"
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

// A yardstick for processor readings on a given host: the plainest way to keep the bottom third of the
// screen changing, a picture the screen's width copied 30 times a second, pixels already in the screen's
// own layout (four bytes, top-down).
int copyBand(int seconds) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN) / 3;
    std::vector<uint32_t> band(static_cast<size_t>(width) * height);
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    int frames = 0;
    for (; static_cast<LONG>(GetTickCount() - end) < 0; ++frames) {
        for (size_t i = 0; i < band.size(); ++i) band[i] = static_cast<uint32_t>(i * 7 + frames * 0x010203);
        HDC dc = GetDC(nullptr);
        SetDIBitsToDevice(dc, 0, height * 2, width, height, 0, 0, 0, height, band.data(), &bmi,
                          DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        Sleep(33);
    }
    std::printf("%d\n", frames);
    return 0;
}

int screenshot(int x, int y, int w, int h, const char* path) {
    if (w <= 0 || h <= 0) return usage();
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    const bool ok = BitBlt(memory, 0, 0, w, h, screen, x, y, SRCCOPY);
    GdiFlush();
    const DWORD imageSize = static_cast<DWORD>(((w * 3 + 3) & ~3) * h);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    bmi.bmiHeader.biSizeImage = imageSize;
    int rc = 1;
    if (ok) {
        if (FILE* out = std::fopen(path, "wb")) {
            std::fwrite(&file, sizeof file, 1, out);
            std::fwrite(&bmi.bmiHeader, sizeof(BITMAPINFOHEADER), 1, out);
            std::fwrite(bits, 1, imageSize, out);
            rc = std::fclose(out) == 0 ? 0 : 1;
        }
    }
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return rc;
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

int main(int argc, char** argv) {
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
    if (command == "copy-band" && need(1)) return copyBand(static_cast<int>(number(argv[2])));
    if (command == "click" && need(2))
        return click(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])),
                     argc > 4 && std::strcmp(argv[4], "right") == 0);
    return usage();
}
