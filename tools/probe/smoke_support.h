#pragma once

// Shared by the adapter smoke program's parts: one printed line per check, a client that records
// what reaches it, a queue pump and a small bottom-up image.
#include "platform/Messages.h"
#include "platform/Port.h"

#include <functional>
#include <string>
#include <vector>

namespace smoke {

using namespace orvo;

void check(bool ok, const std::string& what);
int failures();

struct Recorder final : WindowClient {
    std::vector<Message> seen;
    intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    const Message* find(uint32_t message) const;
};

// Pumps the queue until `done` or about two seconds have passed.
bool pumpUntil(const std::function<bool()>& done);
void pumpFor(int rounds);

struct Image {
    int width, height, bpp, stride;
    std::vector<uint8_t> bytes;
    Image(int w, int h, int bitsPerPixel);
    PixelView view() { return {bytes.data(), width, height, bpp, stride}; }
    uint8_t* at(int x, int y);
    uint32_t get(int x, int y);
    void fill(const Rect& r, uint32_t rgb);
};

uint32_t screenPixel(int x, int y);
std::string hex(uint32_t v);

// Checks that need input the system takes for the user's (the hook, moving, the menu, the box).
void input(Recorder& client, WindowHandle w, const Rect& bounds);

} // namespace smoke
