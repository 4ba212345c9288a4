// Light and shade: on a uniform picture refraction alone changes nothing, so whatever changes is the light.
#include "EngineHarness.h"
#include "engine_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orvo::test {
namespace {

enum class Path { Mouse, MixedRows, MixedColumns, MixedStillLines, AutoRows, AutoColumns, Banner };

struct Case {
    const char* name;
    Path path;
    int mode; // pixel mode of the wave step and render; the automatic renders have none
};
const Case kCases[] = {
    {"mouse", Path::Mouse, 1},
    {"mouse", Path::Mouse, 2},
    {"mixed with rows", Path::MixedRows, 1},
    {"mixed with rows", Path::MixedRows, 2},
    {"mixed with columns", Path::MixedColumns, 1},
    {"mixed with columns", Path::MixedColumns, 2},
    {"mixed with still lines", Path::MixedStillLines, 1},
    {"mixed with still lines", Path::MixedStillLines, 2},
    {"automatic rows", Path::AutoRows, 0},
    {"automatic columns", Path::AutoColumns, 0},
    {"banner", Path::Banner, 1},
};

void fill(Session& s, uint8_t value) {
    std::memset(s.source.data(), value, s.source.size());
    std::memset(s.target.data(), value, s.target.size());
}

// A drop at the centre (for the paths with a mouse wave) and a few frames along the case's path.
void run(Session& s, const Case& c, int32_t strength = 1500) {
    const bool mouse = c.path != Path::AutoRows && c.path != Path::AutoColumns;
    const bool banner = c.path == Path::Banner;
    if (mouse) s.drop(s.gw / 2, s.gh / 2, banner ? strength / 25 : strength);
    for (int step = 0; step < 4; ++step) {
        s.lines(step * 40, 50, c.path == Path::MixedStillLines ? 0 : 70, 1.2);
        switch (c.path) {
        case Path::Mouse:
            s.waveStep(c.mode);
            s.renderMouse(c.mode);
            break;
        case Path::MixedRows:
        case Path::MixedStillLines:
            s.waveStep(c.mode);
            s.renderMixed(c.mode, Dir::TopDown);
            break;
        case Path::MixedColumns:
            s.waveStep(c.mode);
            s.renderMixed(c.mode, Dir::LeftRight);
            break;
        case Path::AutoRows:
            s.renderAuto(Dir::BottomUp);
            break;
        case Path::AutoColumns:
            s.renderAuto(Dir::RightLeft);
            break;
        case Path::Banner:
            s.waveStep(1, 7);
            s.renderTitle();
            break;
        }
    }
}

std::string nameOf(const Case& c) {
    return std::string(c.name) + (c.mode ? ", pixel mode " + std::to_string(c.mode) : "");
}

TEST(Light, RipplesOnAUniformPictureBothBrightenAndDarken) {
    for (const Case& c : kCases) {
        Session s(c.path == Path::Banner ? 560 : 203, c.path == Path::Banner ? 64 : 131);
        fill(s, 128);
        run(s, c);
        int brighter = 0, darker = 0, strongest = 0;
        for (uint8_t v : s.targetPixels()) {
            brighter += v > 128;
            darker += v < 128;
            strongest = std::max(strongest, std::abs(v - 128));
        }
        EXPECT_GT(brighter, 0) << nameOf(c);
        EXPECT_GT(darker, 0) << nameOf(c);
        EXPECT_GE(strongest, 12) << nameOf(c) << ": too faint to see";
        EXPECT_LE(strongest, engine::kMaxLight) << nameOf(c);
        EXPECT_TRUE(s.guardsIntact()) << nameOf(c);
    }
}

// The same light on darker and brighter pictures: pixels stop at 0 and 255 and never wrap around.
TEST(Light, SaturatesCleanlyAtBlackAndWhite) {
    for (const Case& c : kCases) {
        Session grey(203, 64);
        fill(grey, 128);
        run(grey, c);
        const std::vector<uint8_t> light = grey.targetPixels();
        for (uint8_t value : {0, 30, 225, 255}) {
            Session s(203, 64);
            fill(s, value);
            run(s, c);
            const std::vector<uint8_t> got = s.targetPixels();
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_EQ(std::clamp(value + light[i] - 128, 0, 255), got[i])
                    << nameOf(c) << " on " << (int)value << " at byte " << i;
        }
    }
}

// Light from the upper left: right after a drop its bump's upper-left flank faces the light.
TEST(Light, TheFlankFacingTheUpperLeftIsLit) {
    for (int mode : {1, 2}) {
        Session s(160, 160);
        fill(s, 128);
        s.drop(s.gw / 2, s.gh / 2, 1500);
        s.waveStep(mode);
        s.renderMouse(mode);
        const int32_t stride = strideOf(s.w);
        long upperLeft = 0, lowerRight = 0;
        for (int32_t d = 1; d < 24; ++d) {
            upperLeft += s.target[(size_t)(80 + d) * stride + (80 - d) * 3] - 128; // rows count upward
            lowerRight += s.target[(size_t)(80 - d) * stride + (80 + d) * 3] - 128;
        }
        EXPECT_GT(upperLeft, 0) << "pixel mode " << mode;
        EXPECT_LT(lowerRight, 0) << "pixel mode " << mode;
    }
}

// Gentle waves give gentle light, stronger ones more, up to the cap.
TEST(Light, GrowsWithTheWave) {
    int previous = 0;
    for (int32_t strength : {40, 80, 300, 1200, 5000}) {
        Session s(203, 131);
        fill(s, 128);
        run(s, {"mouse", Path::Mouse, 1}, strength);
        int strongest = 0;
        for (uint8_t v : s.targetPixels()) strongest = std::max(strongest, std::abs(v - 128));
        EXPECT_GE(strongest, previous) << "drop " << strength;
        if (strength == 40) {
            EXPECT_LE(strongest, 16) << "a gentle drop should shade gently";
        }
        previous = strongest;
    }
    EXPECT_GE(previous, 48);
}

} // namespace
} // namespace orvo::test
