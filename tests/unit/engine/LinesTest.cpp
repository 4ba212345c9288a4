// The automatic wave's lines: shape follows the parameters, motion follows the phase.
#include "roriveder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct Lines {
    std::vector<int16_t> a, b;
};

Lines make(int32_t length, int32_t phase, int32_t frequency, int32_t amplitude, double perspective) {
    // Both lines start at 99, so an entry the call leaves unwritten shows up in the peak and
    // crossing checks.
    Lines l{std::vector<int16_t>(length, 99), std::vector<int16_t>(length, 99)};
    RoriveDerFun9(l.a.data(), l.b.data(), length, phase, frequency, amplitude, perspective);
    return l;
}

// Counts sign changes between neighbours in [from, to). Zero counts as non-negative, so a line
// touching 0 without going below it adds nothing.
int crossings(const std::vector<int16_t>& v, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (v[i - 1] < 0) != (v[i] < 0);
    return n;
}

// Largest absolute value in the line, 0 for an empty or flat one.
int peak(const std::vector<int16_t>& v) {
    int m = 0;
    for (int16_t x : v) m = std::max(m, std::abs((int)x));
    return m;
}

// Offset k that best lines up `later` with `earlier` shifted: later[s] ~ earlier[s + k].
int travel(const std::vector<int16_t>& earlier, const std::vector<int16_t>& later) {
    // bestErr of -1 means nothing is scored yet. Ties keep the lowest offset, since only a
    // strictly smaller error replaces it.
    int best = 0;
    long bestErr = -1;
    for (int k = -30; k <= 30; ++k) {
        long err = 0;
        // Sampling s from 40 to size - 40 keeps s + k in range for every k in -30..30.
        for (int s = 40; s + 40 < (int)later.size(); ++s) err += std::abs(later[s] - earlier[s + k]);
        if (bestErr < 0 || err < bestErr) bestErr = err, best = k;
    }
    return best;
}

TEST(Lines, ZeroAmplitudeIsFlat) {
    const Lines l = make(300, 123, 50, 0, 1.3);
    EXPECT_EQ(peak(l.a), 0);
    EXPECT_EQ(peak(l.b), 0);
}

TEST(Lines, HeightFollowsAmplitude) {
    int last = 0;
    for (int32_t amplitude : {10, 40, 70, 100}) {
        // Each larger amplitude must give a strictly higher peak.
        const int p = peak(make(500, 0, 30, amplitude, 1.0).a);
        EXPECT_GT(p, last) << amplitude;
        last = p;
    }
}

TEST(Lines, WavelengthFollowsFrequency) {
    int last = -1;
    for (int32_t frequency : {1, 20, 50, 101}) {
        // Each higher frequency must give strictly more sign changes over the 1920 samples.
        const int n = crossings(make(1920, 0, frequency, 80, 1.0).a, 0, 1920);
        EXPECT_GT(n, last) << frequency;
        last = n;
    }
}

TEST(Lines, LinesTravelInOppositeDirections) {
    // Ten phase units apart: line a must shift toward higher indices and line b toward lower ones.
    const Lines before = make(400, 100, 40, 100, 1.0), after = make(400, 110, 40, 100, 1.0);
    EXPECT_GT(travel(before.a, after.a), 0);
    EXPECT_LT(travel(before.b, after.b), 0);
}

TEST(Lines, PhaseWrapsAt720Seamlessly) {
    // Phase 720 must match phase 0 exactly, and 719 must come within 2 of it at every sample.
    const Lines zero = make(800, 0, 60, 100, 1.7), full = make(800, 720, 60, 100, 1.7);
    const Lines last = make(800, 719, 60, 100, 1.7);
    EXPECT_EQ(zero.a, full.a);
    EXPECT_EQ(zero.b, full.b);
    for (size_t i = 0; i < zero.a.size(); ++i) {
        EXPECT_LE(std::abs(zero.a[i] - last.a[i]), 2) << i;
        EXPECT_LE(std::abs(zero.b[i] - last.b[i]), 2) << i;
    }
}

// Like water seen at an angle: waves bunch up and flatten toward the far end.
TEST(Lines, PerspectiveShrinksWavesTowardTheFarEnd) {
    struct Case {
        double perspective;
        int sign;
    } cases[] = {{2.0, +1}, {0.5, -1}, {1.0, 0}};
    for (const Case& c : cases) {
        const Lines l = make(2000, 0, 60, 100, c.perspective);
        const int nearWaves = crossings(l.a, 0, 1000), farWaves = crossings(l.a, 1000, 2000);
        if (c.sign == 0)
            EXPECT_LE(std::abs(farWaves - nearWaves), 1);
        else
            EXPECT_GT((farWaves - nearWaves) * c.sign, 5) << c.perspective;
    }
}

} // namespace
