// Fuzz target: sizes, drops and wave parameters come from the input; every call sequence the program
// makes runs on guarded buffers, and any byte written outside them aborts.
#include "EngineHarness.h"

#include <cstdio>
#include <cstdlib>

namespace {

using orvo::test::Dir;
using orvo::test::Session;

class Reader {
public:
    Reader(const uint8_t* data, size_t size)
        : data_(data)
        , size_(size) {}
    bool more() const { return pos_ < size_; }
    uint32_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint32_t word() { return byte() | (byte() << 8); }
    int32_t range(int32_t lo, int32_t hi) { return lo + (int32_t)(word() % (uint32_t)(hi - lo + 1)); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void check(const Session& s, const char* what) {
    if (!s.guardsIntact()) {
        std::fprintf(stderr, "buffer guard overwritten after %s (%dx%d)\n", what, s.w, s.h);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    // Mostly small frames, sometimes one just past a cell edge in either direction.
    const int32_t w = in.range(1, 300), h = in.range(1, 200);
    const int mode = 1 + (int)(in.byte() & 1);
    const bool title = in.byte() & 1;
    if (orvo::water::pixelModeFor(w, h) == 0) std::abort();
    orvo::water::beginPreparation();
    Session s(w, h, in.byte());
    for (int op = 0; op < 64 && in.more(); ++op) {
        switch (in.byte() % 6) {
        case 0: // drops may land anywhere, including off the grid
            s.drop(in.range(-4, s.gw + 4), in.range(-4, s.gh + 4),
                   title ? 8 + 12 * (int32_t)(in.byte() % 5) : 20 * in.range(0, 100));
            check(s, "drop");
            break;
        case 1:
            s.waveStep(title ? 1 : mode, title ? 7 : 6);
            check(s, "wave step");
            break;
        case 2:
            if (title)
                s.renderTitle();
            else
                s.renderMouse(mode);
            check(s, "mouse render");
            break;
        case 3:
            s.lines(in.range(0, 720), in.range(1, 101), in.range(0, 100), 0.5 + in.range(0, 150) / 100.0);
            check(s, "lines");
            break;
        case 4:
            s.renderAuto((Dir)(in.byte() % 4));
            check(s, "automatic render");
            break;
        case 5:
            s.renderMixed(mode, (Dir)(in.byte() % 4));
            check(s, "mixed render");
            break;
        }
    }
    return 0;
}
