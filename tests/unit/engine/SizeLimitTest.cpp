// A caller that never asked Fun7 still cannot make an exported function leave its buffers: sizes past
// what Fun7 accepts are refused, with nothing read or written.
#include "EngineHarness.h"
#include "roriveder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace orvo::test {
namespace {

// Small buffers full of a pattern that renders (every block marked, every shift and line non-zero): a
// function that went ahead with a refused size would read or write far past them.
struct Buffers {
    static constexpr size_t kEntries = 512;
    Guarded<int16_t> a{kEntries}, b{kEntries}, c{kEntries}, d{kEntries}, e{kEntries};
    Guarded<int32_t> wideA{kEntries}, wideB{kEntries};
    Guarded<uint8_t> source{kEntries}, target{kEntries};

    Buffers() {
        for (auto* g : {&a, &b, &c, &d, &e})
            for (size_t i = 0; i < kEntries; ++i) (*g)[i] = 0x0101;
        for (auto* g : {&wideA, &wideB})
            for (size_t i = 0; i < kEntries; ++i) (*g)[i] = 0x01010101;
        for (size_t i = 0; i < kEntries; ++i) source[i] = target[i] = 0x77;
    }
    std::vector<uint8_t> snapshot() const {
        std::vector<uint8_t> all;
        auto add = [&](const void* p, size_t n) {
            all.insert(all.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
        };
        for (auto* g : {&a, &b, &c, &d, &e}) add(g->data(), kEntries * 2);
        for (auto* g : {&wideA, &wideB}) add(g->data(), kEntries * 4);
        for (auto* g : {&source, &target}) add(g->data(), kEntries);
        return all;
    }
    bool intact() const {
        return a.intact() && b.intact() && c.intact() && d.intact() && e.intact() && wideA.intact() &&
               wideB.intact() && source.intact() && target.intact();
    }
};

struct Call {
    const char* name;
    std::function<void(Buffers&, int32_t, int32_t)> run;
};

// The grid of a frame; a frame with no rows has none.
int32_t gridW(int32_t w) {
    return w >= 1 ? w / RORIVEDER_CELL + 1 : w;
}
int32_t gridH(int32_t h) {
    return h >= 1 ? h / RORIVEDER_CELL + 1 : h;
}

// Functions of a frame size (the expansions take the grid of that width and height).
const Call kFrameCalls[] = {
    {"Fun4",
     [](Buffers& z, int32_t w, int32_t h) {
         RoriveDerFun4(z.a.data(), z.b.data(), z.c.data(), z.d.data(), gridW(w), gridH(h), w);
     }},
    {"Fun5",
     [](Buffers& z, int32_t w, int32_t h) {
         RoriveDerFun5(z.a.data(), z.b.data(), z.source.data(), z.target.data(), w, h);
     }},
    {"Fun6",
     [](Buffers& z, int32_t w, int32_t h) {
         RoriveDerFun6(z.a.data(), z.b.data(), z.c.data(), z.d.data(), z.source.data(), z.target.data(), w,
                       h);
     }},
    {"Fun9",
     [](Buffers& z, int32_t w, int32_t) { RoriveDerFun9(z.a.data(), z.b.data(), w, 90, 50, 100, 1.0); }},
    {"Fun10", [](Buffers& z, int32_t w,
                 int32_t h) { RoriveDerFun10(z.c.data(), z.source.data(), z.target.data(), w, h); }},
    {"Fun11", [](Buffers& z, int32_t w,
                 int32_t h) { RoriveDerFun11(z.d.data(), z.source.data(), z.target.data(), w, h); }},
    {"Fun12",
     [](Buffers& z, int32_t w, int32_t h) {
         RoriveDerFun12(z.wideA.data(), z.c.data(), z.d.data(), gridW(w), gridH(h), w);
     }},
    {"Fun13", [](Buffers& z, int32_t w, int32_t h) { RoriveDerFun13(z.wideB.data(), z.wideA.data(), w, h); }},
    {"Fun14", [](Buffers& z, int32_t w,
                 int32_t h) { RoriveDerFun14(z.wideB.data(), z.source.data(), z.target.data(), w, h); }},
    {"Fun15",
     [](Buffers& z, int32_t w, int32_t h) {
         RoriveDerFun15(z.a.data(), z.b.data(), z.source.data(), z.target.data(), w, h);
     }},
    {"Fun16",
     [](Buffers& z, int32_t w, int32_t h) {
         RoriveDerFun16(z.wideB.data(), z.wideA.data(), z.c.data(), z.d.data(), w, h);
     }},
};

// Functions of a grid size.
const Call kGridCalls[] = {
    {"Fun1", [](Buffers& z, int32_t gw, int32_t gh) { RoriveDerFun1(z.a.data(), 2, 2, 4000, gw, gh); }},
    {"Fun2", [](Buffers& z, int32_t gw,
                int32_t gh) { RoriveDerFun2(z.a.data(), z.b.data(), z.b.data(), gw, gh, 6); }},
    {"Fun3",
     [](Buffers& z, int32_t gw, int32_t gh) { RoriveDerFun3(z.c.data(), z.d.data(), z.a.data(), gw, gh); }},
};

struct Size {
    int32_t w, h;
};

void expectRefused(const Call& call, Size s) {
    Buffers z;
    const std::vector<uint8_t> before = z.snapshot();
    call.run(z, s.w, s.h);
    EXPECT_TRUE(z.intact()) << call.name << " at " << s.w << "x" << s.h;
    EXPECT_EQ(z.snapshot(), before) << call.name << " at " << s.w << "x" << s.h << " changed its buffers";
}

TEST(SizeLimits, FramesFun7RefusesAreRefusedByEveryFunction) {
    const Size sizes[] = {
        {0, 1},     {1, 0},     {-1, 8},      {8, -8},      {INT_MIN, 1},       {1, INT_MIN},
        {32768, 1}, {1, 32768}, {INT_MAX, 1}, {1, INT_MAX}, {INT_MAX, INT_MAX}, {12000, 12000}};
    for (const Size& s : sizes) {
        ASSERT_EQ(RoriveDerFun7(s.w, s.h, RORIVEDER_CODE), 0) << s.w << "x" << s.h;
        for (const Call& call : kFrameCalls) {
            if (std::string(call.name) == "Fun9" && s.w >= 1 && s.w <= 32767)
                continue; // a line's length only
            expectRefused(call, s);
        }
    }
}

TEST(SizeLimits, GridsNoAcceptedFrameHasAreRefused) {
    const Size grids[] = {{0, 1},    {1, 0},    {-5, 3},      {3, -5},           {INT_MIN, 1},
                          {4097, 1}, {1, 4097}, {3000, 3000}, {INT_MAX, INT_MAX}};
    for (const Size& g : grids)
        for (const Call& call : kGridCalls) expectRefused(call, g);
}

// A frame just past the widest side with buffers of its full size: the per-row runs of the render are the
// only thing that could overflow, with lines splitting the row at every block.
TEST(SizeLimits, RowsWiderThanFun7AcceptsCannotOverrunTheRenderRuns) {
    const int32_t w = 40000, h = 8, gw = w / RORIVEDER_CELL + 1;
    const size_t pixels = static_cast<size_t>(w) * h;
    Guarded<int16_t> shifts(pixels), table(pixels), columns(w), rows(h);
    for (int32_t bx = 0; bx < gw; ++bx) table[bx] = bx % 2;
    Guarded<uint8_t> source(static_cast<size_t>(strideOf(w)) * h), target(source.size());
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i);
    RoriveDerFun6(shifts.data(), table.data(), columns.data(), rows.data(), source.data(), target.data(), w,
                  h);
    EXPECT_TRUE(target.intact());
    for (size_t i = 0; i < target.size(); ++i) ASSERT_EQ(target[i], 0) << "rendered at byte " << i;
}

} // namespace
} // namespace orvo::test
