// What the renders show: identity for still water, restoring still areas, and both pixel modes agreeing.
#include "EngineHarness.h"
#include "engine_internal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace orvo::test {
namespace {

struct Size {
    int32_t w, h;
};
// Thin frames keep whole displacements in wide map B; frames over 10922 wide take the scalar kernel.
const Size kSizes[] = {{1, 1},    {7, 7},    {9, 9},  {8, 16}, {33, 17}, {101, 57},
                       {560, 64}, {203, 79}, {15, 1}, {1, 23}, {40, 2},  {11000, 9}};

enum class Path { Mode1, Mode2, Title, Mixed1, Mixed2, AutoColumns, AutoRows };
const Path kPaths[] = {Path::Mode1,  Path::Mode2,       Path::Title,   Path::Mixed1,
                       Path::Mixed2, Path::AutoColumns, Path::AutoRows};

// One program frame along the given path; auto paths use lines of amplitude 0.
void frame(Session& s, Path p) {
    switch (p) {
    case Path::Mode1:
        s.waveStep(1);
        s.renderMouse(1);
        break;
    case Path::Mode2:
        s.waveStep(2);
        s.renderMouse(2);
        break;
    case Path::Title:
        s.waveStep(1, 7);
        s.renderTitle();
        break;
    case Path::Mixed1:
        s.waveStep(1);
        s.lines(90, 30, 0, 1.0);
        s.renderMixed(1, Dir::TopDown);
        break;
    case Path::Mixed2:
        s.waveStep(2);
        s.lines(90, 30, 0, 1.0);
        s.renderMixed(2, Dir::LeftRight);
        break;
    case Path::AutoColumns:
        s.lines(90, 30, 0, 1.0);
        s.renderAuto(Dir::RightLeft);
        break;
    case Path::AutoRows:
        s.lines(90, 30, 0, 1.0);
        s.renderAuto(Dir::BottomUp);
        break;
    }
}

TEST(Render, StillWaterShowsTheSourceUnchangedInEveryPath) {
    for (const Size& z : kSizes)
        for (Path p : kPaths) {
            Session s(z.w, z.h);
            std::memset(s.target.data(), 0xEE, s.target.size());
            frame(s, p);
            EXPECT_TRUE(s.targetIsSource()) << z.w << "x" << z.h << " path " << (int)p;
            EXPECT_TRUE(s.guardsIntact());
        }
}

// Once the ripples die down, every pixel they moved must be back to the source, byte for byte.
TEST(Render, CalmedRipplesLeaveTheExactSource) {
    for (Path p : {Path::Mode1, Path::Mode2, Path::Title})
        for (const Size& z : {Size{96, 64}, Size{203, 79}, Size{560, 64}}) {
            Session s(z.w, z.h);
            s.drop(s.gw / 2, s.gh / 2, p == Path::Title ? 60 : 1500);
            frame(s, p);
            ASSERT_FALSE(s.targetIsSource());
            int steps = 0;
            while (!s.targetIsSource() && steps < 5000) {
                frame(s, p);
                ++steps;
            }
            EXPECT_LT(steps, 5000) << z.w << "x" << z.h << " path " << (int)p;
        }
}

TEST(Render, BothPixelModesGiveTheSamePicture) {
    for (const Size& z : kSizes) {
        Session one(z.w, z.h), two(z.w, z.h);
        for (int step = 0; step < 40; ++step) {
            if (step % 7 == 0) {
                const int32_t x = (step * 13) % one.gw, y = (step * 5) % one.gh;
                one.drop(x, y, 400 + step * 40);
                two.drop(x, y, 400 + step * 40);
            }
            one.waveStep(1);
            two.waveStep(2);
            if (step % 2) {
                one.renderMouse(1);
                two.renderMouse(2);
            } else {
                const Dir d = step % 4 ? Dir::TopDown : Dir::RightLeft;
                one.lines(step * 17, 40, 60, 1.5);
                two.lines(step * 17, 40, 60, 1.5);
                one.renderMixed(1, d);
                two.renderMixed(2, d);
            }
            ASSERT_TRUE(one.targetEquals(two.target)) << z.w << "x" << z.h << " step " << step;
        }
    }
}

// The source pixel at sx, sy under a light.
std::array<uint8_t, 3> litPixel(const Session& s, int32_t sx, int32_t sy, int light) {
    const uint8_t* in = &s.source[(size_t)sy * strideOf(s.w) + sx * 3];
    return {engine::lit(in[0], light), engine::lit(in[1], light), engine::lit(in[2], light)};
}

// A straightforward model of pixel mode 1: a rendered pixel shows the source pixel its shift (plus the lines)
// points at, clamped to the frame, under the light of its shift and lines; blocks a mouse-only render leaves
// alone keep what the target had.
TEST(Render, EveryPixelShowsWhereItsShiftPoints) {
    // 2085 pixels: the render fills the shifts of wide rows in pieces, and runs cross from one to the next.
    for (const Size& z : {Size{203, 79}, Size{64, 64}, Size{560, 64}, Size{37, 5}, Size{2085, 17}}) {
        Session s(z.w, z.h);
        const int32_t rows = s.gh > 1 ? (s.gh - 1) * 8 : 1, stride = strideOf(s.w);
        for (int step = 0; step < 14; ++step) {
            if (step % 4 == 0) {
                s.drop((step * 5) % s.gw, (step * 3) % s.gh, 900 + step * 50);
                s.drop(s.gw - 1 - (step * 5) % s.gw, s.gh - 1 - (step * 3) % s.gh, 900 + step * 50);
            }
            s.waveStep(1);
            const bool lines = step % 3 == 2;
            const Dir d = step % 2 ? Dir::RightLeft : Dir::BottomUp;
            s.lines(step * 23, 60, 80, 1.4);
            const std::vector<uint8_t> before(s.target.data(), s.target.data() + s.target.size());
            if (lines)
                s.renderMixed(1, d);
            else
                s.renderMouse(1);
            const std::vector<uint16_t> shifts = s.shifts();
            const bool horizontal = d == Dir::RightLeft;
            for (int32_t y = 0; y < s.h; ++y)
                for (int32_t x = 0; x < s.w; ++x) {
                    const int32_t mr = std::min(y, rows - 1);
                    const bool mouse = s.pixB[(size_t)(mr / 8) * s.gw + x / 8] != 0;
                    const uint8_t* got = &s.target[(size_t)y * stride + x * 3];
                    if (!mouse && !lines) {
                        ASSERT_EQ(0, std::memcmp(got, &before[(size_t)y * stride + x * 3], 3));
                        continue;
                    }
                    const uint16_t p = mouse ? shifts[(size_t)mr * s.w + x] : 0;
                    int32_t sx = x + (int8_t)(p & 0xff), sy = y + (int8_t)(p >> 8);
                    int light = engine::shiftLight(p);
                    if (lines)
                        light += engine::columnLight(horizontal ? s.columnLine(d) : s.zeroCol.data(), x, s.w);
                    if (lines)
                        light += engine::rowLight(horizontal ? s.zeroRow.data() : s.rowLine(d), y, s.h);
                    if (lines && horizontal) sx += s.columnLine(d)[x];
                    if (lines && !horizontal) sy += s.rowLine(d)[y];
                    sx = std::clamp(sx, 0, s.w - 1);
                    sy = std::clamp(sy, 0, s.h - 1);
                    ASSERT_EQ(0, std::memcmp(got, litPixel(s, sx, sy, engine::pixelLight(light)).data(), 3))
                        << z.w << "x" << z.h << " step " << step << " at " << x << "," << y;
                }
        }
    }
}

// Bilinear shifts: a step between neighbouring cells is spread over the 8 pixels between them, so the
// largest pixel-to-pixel jump is an eighth of the largest cell-to-cell one, never the whole step.
TEST(Render, ShiftsChangeSmoothlyAcrossBlocks) {
    Session s(240, 160);
    s.drop(15, 10, 2000);
    for (int i = 0; i < 6; ++i) s.waveStep(1);
    const std::vector<uint16_t> shifts = s.shifts();
    int cellStep = 0, pixelJump = 0;
    for (int32_t y = 0; y < s.gh; ++y)
        for (int32_t x = 0; x + 1 < s.gw; ++x)
            cellStep = std::max(cellStep,
                                std::abs(s.cellA[(size_t)y * s.gw + x + 1] - s.cellA[(size_t)y * s.gw + x]));
    for (int32_t y = 0; y < 152; ++y)
        for (int32_t x = 0; x + 1 < 240; ++x) {
            const int a = (int8_t)(shifts[(size_t)y * 240 + x] & 0xff),
                      b = (int8_t)(shifts[(size_t)y * 240 + x + 1] & 0xff);
            pixelJump = std::max(pixelJump, std::abs(a - b));
        }
    EXPECT_GE(cellStep / 4, 16) << "the drop should make a steep ripple";
    EXPECT_LE(pixelJump, cellStep / 4 / 8 + 1);
}

// Each column (or row) is lit alike, from its line's slope.
TEST(Render, AutomaticWaveMovesWholeColumnsOrRows) {
    Session s(57, 31);
    s.lines(200, 60, 100, 1.0);
    const int32_t stride = strideOf(s.w);
    for (Dir d : {Dir::LeftRight, Dir::RightLeft, Dir::TopDown, Dir::BottomUp}) {
        s.renderAuto(d);
        const bool horizontal = d == Dir::LeftRight || d == Dir::RightLeft;
        for (int32_t y = 0; y < s.h; ++y)
            for (int32_t x = 0; x < s.w; ++x) {
                const int32_t sx = horizontal ? std::clamp(x + s.columnLine(d)[x], 0, s.w - 1) : x;
                const int32_t sy = horizontal ? y : std::clamp(y + s.rowLine(d)[y], 0, s.h - 1);
                const int light = horizontal ? engine::columnLight(s.columnLine(d), x, s.w)
                                             : engine::rowLight(s.rowLine(d), y, s.h);
                ASSERT_EQ(0, std::memcmp(&s.target[y * stride + x * 3],
                                         litPixel(s, sx, sy, engine::pixelLight(light)).data(), 3));
            }
    }
}

// The program renders each frame over the last one, where a moving wave leaves most rows as they were and
// the others partly alike: the picture must be the one a render over anything else gives.
TEST(Render, RowRendersOverTheLastFrameGiveTheNewPicture) {
    struct Picture {
        const char* name;
        uint8_t (*byte)(size_t i, int32_t stride);
    };
    const Picture pictures[] = {
        {"noise", [](size_t i, int32_t) { return uint8_t((i * 2654435761u) >> 13); }},
        {"bands", [](size_t i, int32_t stride) { return uint8_t(i / stride / 3 % 2 ? 200 : 40); }},
        {"runs", [](size_t i, int32_t) { return uint8_t(i % 96 < 50 ? 7 : i % 5); }},
    };
    for (const Picture& pic : pictures)
        for (Dir d : {Dir::TopDown, Dir::BottomUp}) {
            Session kept(203, 61), fresh(203, 61);
            const int32_t stride = strideOf(kept.w);
            for (Session* s : {&kept, &fresh})
                for (size_t i = 0; i < s->source.size(); ++i) s->source[i] = pic.byte(i, stride);
            for (int32_t phase = 0; phase < 200; phase += 3) {
                kept.lines(phase, 20, 20, 1.0);
                kept.renderAuto(d);
                fresh.lines(phase, 20, 20, 1.0);
                std::fill(fresh.target.data(), fresh.target.data() + fresh.target.size(), uint8_t(0x5a));
                fresh.renderAuto(d);
                ASSERT_TRUE(kept.targetEquals(fresh.target)) << pic.name << " phase " << phase;
            }
        }
}

// The program renders only the rows a moving wave moved: those must come out as a whole render gives them,
// wherever they lie (the first and last rows light from one neighbour), and no other row may be touched.
TEST(Render, RowRendersOfSomeRowsLeaveTheOthers) {
    Session whole(203, 61), some(203, 61);
    const int32_t stride = strideOf(whole.w);
    for (Session* s : {&whole, &some}) {
        for (size_t i = 0; i < s->source.size(); ++i) s->source[i] = uint8_t((i * 2654435761u) >> 13);
        s->lines(90, 20, 60, 1.0);
    }
    whole.renderAuto(Dir::TopDown);
    std::vector<uint8_t> none(static_cast<size_t>(some.h), 0);
    std::vector<uint8_t> flags(static_cast<size_t>(some.h), 0);
    for (int32_t r = 0; r < some.h; ++r)
        flags[r] = r == 0 || r == some.h - 1 || r % 3 == 1 || (r > 20 && r < 30);
    for (const std::vector<uint8_t>* rows : {&none, &flags}) {
        std::fill(some.target.data(), some.target.data() + some.target.size(), uint8_t(0x5a));
        water::renderShiftedRows(some.rowLine(Dir::TopDown), some.source.data(), some.target.data(), some.w,
                                 some.h, rows->data());
        for (int32_t r = 0; r < some.h; ++r) {
            const uint8_t* got = &some.target[r * stride];
            if ((*rows)[r]) {
                EXPECT_EQ(0, std::memcmp(got, &whole.target[r * stride], some.w * 3)) << "row " << r;
            } else {
                EXPECT_EQ(std::count(got, got + stride, uint8_t(0x5a)), stride) << "row " << r;
            }
        }
    }
}

} // namespace
} // namespace orvo::test
