/*
 * Support code for the adapter smoke program. check prints one ok or FAIL line per test and counts
 * failures in a file-local counter, which failures reports. Recorder logs each message it is
 * handed before answering it. pumpUntil drains the port's queue in timed rounds. Image is a
 * zero-filled, bottom-up pixel buffer whose view the port fills, as screenPixel does to read a
 * single screen pixel.
 */
#include "smoke_support.h"

#include <cstdio>
#include <stdexcept>

namespace smoke {

namespace {
int failed = 0;
}

void check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    // The line is flushed at once, so it is already out if a later check takes the process down.
    std::fflush(stdout);
    if (!ok) ++failed;
}

int failures() {
    return failed;
}

intptr_t Recorder::handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // Every message is logged before it is answered: 0x8002 returns 99, 0x8003 throws out of the
    // handler, and Close asks the port to end the pump with a quit.
    seen.push_back({0, message, wParam, lParam});
    if (message == 0x8002) return 99;
    if (message == 0x8003) throw std::runtime_error("from the client");
    if (message == msg::Close) port().postQuit();
    return 0;
}

const Message* Recorder::find(uint32_t message) const {
    for (const Message& m : seen)
        if (m.message == message) return &m;
    return nullptr;
}

bool pumpUntil(const std::function<bool()>& done) {
    // 200 rounds with a 10 ms sleep give the header's two seconds. The queue is drained before
    // done is asked, so anything already posted is handled first.
    for (int i = 0; i < 200; ++i) {
        Message m;
        while (port().peekMessage(m)) port().dispatchMessage(m);
        if (done()) return true;
        port().sleep(10);
    }
    return false;
}

void pumpFor(int rounds) {
    // done runs once per round, so pumpFor(3) pumps exactly three rounds, and a count of 0 or less
    // still pumps one.
    pumpUntil([&] { return --rounds <= 0; });
}

Image::Image(int w, int h, int bitsPerPixel)
    : width(w)
    , height(h)
    , bpp(bitsPerPixel)
    , stride(((w * bitsPerPixel + 31) / 32) * 4)
    , bytes(static_cast<size_t>(stride) * h, 0) {}

uint8_t* Image::at(int x, int y) {
    // y counts from the top but rows are stored from the bottom, so y=0 is the last stored row.
    // bpp is expected to be a multiple of 8.
    return bytes.data() + static_cast<size_t>(height - 1 - y) * stride + x * (bpp / 8);
}

uint32_t Image::get(int x, int y) {
    uint8_t* p = at(x, y);
    // Bytes are read blue, green, red and returned as 0xRRGGBB. A 32-bit image's fourth byte is
    // ignored.
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

void Image::fill(const Rect& r, uint32_t rgb) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            uint8_t* p = at(x, y);
            p[0] = rgb & 0xFF, p[1] = (rgb >> 8) & 0xFF, p[2] = (rgb >> 16) & 0xFF;
        }
}

uint32_t screenPixel(int x, int y) {
    Image one(1, 1, 32);
    // A failed capture returns 0xFFFFFFFF, which get can never return because its top byte is
    // always 0.
    if (!port().captureScreen(rectOfSize(x, y, 1, 1), one.view())) return 0xFFFFFFFF;
    return one.get(0, 0);
}

std::string hex(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%06X", v);
    return b;
}

} // namespace smoke
