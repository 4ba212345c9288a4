// The vector kernels must give exactly the scalar results.
#include "EngineHarness.h"
#include "engine_internal.h"
#include "span.h"

#include <gtest/gtest.h>

#include <random>

namespace orvo::test {
namespace {

using engine::Level;

// Keeps the vector levels this machine can run, in the order listed. On a machine below kSse2 the
// list is empty, and the loops over it then test nothing.
std::vector<Level> vectorLevels() {
    std::vector<Level> levels;
    for (Level l : {engine::kSse2, engine::kSse41, engine::kAvx2, engine::kAvx512})
        if (l <= engine::bestLevel()) levels.push_back(l);
    return levels;
}

class Simd : public ::testing::Test {
protected:
    // Tests pin a level with forceLevel. Restoring the best level afterwards keeps a forced scalar
    // or lower level from carrying into the next test.
    void TearDown() override { engine::forceLevel(engine::bestLevel()); }
};

TEST_F(Simd, BlockFillMatchesScalarForExtremeCorners) {
    std::mt19937 rng(11);
    // Corner values span the whole quarter range. pick chooses one of the five special values.
    std::uniform_int_distribution<int> q(-engine::kMaxQuarter, engine::kMaxQuarter), pick(0, 4);
    const int16_t special[] = {-engine::kMaxQuarter, engine::kMaxQuarter, 0, 1, -1};
    for (int trial = 0; trial < 5000; ++trial) {
        engine::Corners c;
        for (int k = 0; k < 4; ++k) {
            // Every third trial takes x corners from the specials (extremes, zero, ±1), and every
            // fifth does so for y, so random and special values combine differently across trials.
            c.x[k] = trial % 3 ? (int16_t)q(rng) : special[pick(rng)];
            c.y[k] = trial % 5 ? (int16_t)q(rng) : special[pick(rng)];
        }
        // rows cycles 1..8 on each trial and cols moves on every 8 trials, so all 64 block shapes
        // appear within 64 trials. For example, trial 13 gives 6 rows and 2 cols.
        const int rows = 1 + trial % 8, cols = 1 + (trial / 8) % 8;
        // Both buffers start zeroed and are compared whole at stride 8, so cells outside rows x
        // cols must stay zero in the SSE2 fill as well.
        uint16_t want[64] = {}, got[64] = {};
        engine::fillBlockScalar(c, rows, cols, want, 8);
        // Only the SSE2 block fill is checked here, and it is called directly rather than through
        // a level.
        engine::fillBlockSse2(c, rows, cols, got, 8);
        ASSERT_EQ(0, std::memcmp(want, got, sizeof want)) << "trial " << trial;
    }
}

// Whole block rows from arbitrary cell maps, which the fills clamp to the largest shifts: every level's
// fill writes the scalar shifts into the blocks asked for and nothing else, at any piece of a row.
TEST_F(Simd, BlockRowFillsMatchScalarForArbitraryCellMaps) {
    std::mt19937 rng(17);
    // any covers every int16 value and near stays within ±600. pick indexes the six specials and
    // also supplies 0..5 for the low bits of cellB.
    std::uniform_int_distribution<int> any(-32768, 32767), near(-600, 600), pick(0, 5);
    const int16_t special[] = {-32768, 32767, -engine::kMaxQuarter, engine::kMaxQuarter, 0, -1};
    for (Level lv : vectorLevels())
        for (int trial = 0; trial < 40; ++trial) {
            // Width grows by 23 per trial from 8 and height cycles 1..19. The grid has one more
            // cell than whole 8-pixel blocks in each direction. For example, trial 3 gives 77x4
            // and a 10x1 grid.
            const int32_t width = 8 + trial * 23, height = 1 + trial % 19;
            const int32_t gw = width / 8 + 1, gh = height / 8 + 1, n = gw * gh;
            std::vector<int16_t> cellA(n), cellB(n);
            // Extremes, anything, and the range real water has (where halves are common).
            auto value = [&](int kind) {
                return kind == 0 ? special[pick(rng)] : (int16_t)(kind == 1 ? any(rng) : near(rng));
            };
            for (int i = 0; i < n; ++i) {
                // trial % 3 picks the kind of value for A, and the next kind for B, so across
                // trials each map sees specials, any values and the near range.
                cellA[i] = value(trial % 3);
                // cellB is a value times 8 plus 0..5 in its low bits. The cast cuts the product
                // back to 16 bits, so large values wrap.
                cellB[i] = (int16_t)(value((trial + 1) % 3) * 8 + pick(rng));
            }
            std::vector<int16_t> refill(gw);
            // Any entry but 0 asks for a fill, as a block table's do.
            const int16_t asks[] = {1, 2, -1};
            // The block where (bx + trial) % 5 is 0 gets 0 and is skipped. The rest cycle through
            // 1, 2 and -1, which all ask for a fill.
            for (int32_t bx = 0; bx < gw; ++bx) refill[bx] = (bx + trial) % 5 ? asks[bx % 3] : 0;
            // Odd trials fill from block 0 and even ones from a third of the way in. The output
            // holds only blocks from..gw at 8 pixels each, so both the refill pointer and the
            // output start at from.
            const int32_t from = trial % 2 ? 0 : gw / 3, stride = (gw - from) * 8;
            const engine::CellMaps cells{cellA.data(), cellB.data(), gw, gh, width};
            // Block rows run up to gh - 1. A one-row grid still gets row 0.
            for (int32_t by = 0; by < (gh > 1 ? gh - 1 : 1); ++by) {
                // Each block row has 8 output rows, pre-filled with 0x5a5a. A vector write into a
                // skipped block or outside the range then shows as a difference from the scalar
                // output.
                std::vector<uint16_t> want(stride * 8, 0x5a5a), got(want);
                // The level argument selects the kernel, so kScalar is passed directly as the
                // reference without forceLevel.
                engine::fillBlockRow(engine::kScalar, cells, by, from, gw, refill.data() + from, want.data(),
                                     stride);
                engine::fillBlockRow(lv, cells, by, from, gw, refill.data() + from, got.data(), stride);
                ASSERT_EQ(want, got) << "level " << lv << " trial " << trial << " block row " << by;
            }
        }
}

// Wave steps and slope maps from arbitrary heights, including the saturation limits.
TEST_F(Simd, WaveAndSlopesMatchScalarOnExtremeHeights) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> any(-32767, 32767), pick(0, 3);
    const int16_t special[] = {-32767, 32767, 0, 1};
    for (Level lv : vectorLevels())
        for (int trial = 0; trial < 60; ++trial) {
            // Grid widths of 1..37 give rows shorter than, equal to and longer than several vector
            // lanes. Heights run 1..5.
            const int32_t gw = 1 + trial % 37, gh = 1 + trial % 5, n = gw * gh;
            std::vector<int16_t> cur(n), prev(n), cellB(n);
            for (int i = 0; i < n; ++i) {
                // Even trials build cur only from the extremes, zero and one. Odd trials take
                // random heights.
                cur[i] = trial % 2 ? (int16_t)any(rng) : special[pick(rng)];
                prev[i] = (int16_t)any(rng);
                // cellB gets random high bits with 0..3 in its low three bits. Both maps are
                // compared after Fun3, so whatever it keeps or rewrites must agree.
                cellB[i] = (int16_t)(any(rng) & ~7) | (int16_t)pick(rng);
            }
            std::vector<int16_t> out[2], mapA[2], mapB[2];
            for (int k = 0; k < 2; ++k) {
                // k = 0 runs scalar and k = 1 runs the level under test, each on its own copy of
                // identical inputs.
                engine::forceLevel(k ? lv : engine::kScalar);
                out[k] = prev;
                // out starts as prev and is passed as both the second and third arguments, so the
                // step is checked when it works in place. The last argument alternates between 6
                // and 7.
                RoriveDerFun2(cur.data(), out[k].data(), out[k].data(), gw, gh, 6 + trial % 2);
                // mapA starts at 5 everywhere. A cell one level leaves unwritten therefore matches
                // only if the other level leaves it too.
                mapA[k].assign(n, 5);
                mapB[k] = cellB;
                RoriveDerFun3(mapA[k].data(), mapB[k].data(), cur.data(), gw, gh);
            }
            ASSERT_EQ(out[0], out[1]) << "trial " << trial;
            ASSERT_EQ(mapA[0], mapA[1]) << "trial " << trial;
            ASSERT_EQ(mapB[0], mapB[1]) << "trial " << trial;
        }
}

// Whole frames through every path: targets and maps equal at every step.
TEST_F(Simd, FramesMatchScalarAtEveryLevel) {
    // 330 rows: the middle ones lie farther than the largest shift from the top and bottom, where the vector
    // spans drop their row clamp.
    const int32_t sizes[][2] = {{203, 79}, {560, 64}, {64, 64}, {9, 9},
                                {1, 1},    {96, 200}, {15, 1},  {109, 330}};
    for (Level lv : vectorLevels())
        for (const auto& z : sizes) {
            // ref always runs scalar and vec runs the level under test. Both get the same calls in
            // the same order, so any difference in target or maps comes from the kernels.
            Session ref(z[0], z[1]), vec(z[0], z[1]);
            for (int step = 0; step < 30; ++step) {
                // The mode alternates between 1 and 2 from step to step.
                const int mode = 1 + step % 2;
                for (Session* s : {&ref, &vec}) {
                    engine::forceLevel(s == &ref ? engine::kScalar : lv);
                    // Every fifth step drops at a grid cell that moves with the step, with a
                    // strength falling by 40 per step. For example, step 25 drops at (175 % gw, 75
                    // % gh) with strength 1000.
                    if (step % 5 == 0) s->drop((step * 7) % s->gw, (step * 3) % s->gh, 2000 - step * 40);
                    s->waveStep(mode);
                    s->lines(step * 31, 70, 50, 0.7);
                    if (step % 3 == 0)
                        s->renderMixed(mode, Dir::BottomUp);
                    else
                        s->renderMouse(mode);
                }
                // The targets are compared after every step, so a mismatch is reported at the
                // first step where it appears.
                ASSERT_TRUE(ref.targetEquals(vec.target)) << "level " << lv << " " << z[0] << "x" << z[1];
                // Steps 1, 5, 9 and so on add an automatic right-to-left render on top of that
                // step's render.
                if (step % 4 == 1) {
                    for (Session* s : {&ref, &vec}) {
                        engine::forceLevel(s == &ref ? engine::kScalar : lv);
                        s->renderAuto(Dir::RightLeft);
                    }
                    ASSERT_TRUE(ref.targetEquals(vec.target)) << "column line, level " << lv;
                }
                // The byte counts are entries times 2, the size of an int16. The maps must match
                // as well, because later steps build on them.
                ASSERT_EQ(0, std::memcmp(ref.gridA.data(), vec.gridA.data(), ref.gridA.size() * 2));
                ASSERT_EQ(0, std::memcmp(ref.cellB.data(), vec.cellB.data(), ref.cellB.size() * 2));
            }
        }
}

// Light saturates at black and white: pictures that sit at those edges, through every render path.
TEST_F(Simd, LitFramesMatchScalarOnPicturesAtBlackAndWhite) {
    struct Picture {
        const char* name;
        // byte maps a source byte index to its value. Captureless lambdas convert to this pointer
        // type.
        uint8_t (*byte)(size_t i);
    };
    const Picture pictures[] = {
        {"black", [](size_t) { return uint8_t(0); }},
        {"white", [](size_t) { return uint8_t(255); }},
        {"stripes", [](size_t i) { return uint8_t((i / 3) % 2 ? 255 : 0); }},
        {"near edges", [](size_t i) { return uint8_t(i % 7 < 3 ? 250 - i % 7 : 3 + i % 7); }},
    };
    for (Level lv : vectorLevels())
        for (const Picture& pic : pictures)
            for (const auto& z : {std::pair{203, 79}, std::pair{560, 64}, std::pair{40, 2}}) {
                Session ref(z.first, z.second), vec(z.first, z.second);
                // Both sessions get the same picture before the first step.
                for (Session* s : {&ref, &vec})
                    for (size_t i = 0; i < s->source.size(); ++i) s->source[i] = pic.byte(i);
                for (int step = 0; step < 24; ++step) {
                    const int mode = 1 + step % 2;
                    for (Session* s : {&ref, &vec}) {
                        engine::forceLevel(s == &ref ? engine::kScalar : lv);
                        if (step % 6 == 0) s->drop((step * 7) % s->gw, (step * 3) % s->gh, 3000);
                        s->waveStep(mode);
                        s->lines(step * 29, 90, 100, 1.3);
                        // step % 5 cycles through five render calls. Case 3 also uses step % 2, so
                        // step 3 renders right to left and step 8 bottom up.
                        switch (step % 5) {
                        case 0:
                            s->renderMouse(mode);
                            break;
                        case 1:
                            s->renderMixed(mode, Dir::LeftRight);
                            break;
                        case 2:
                            s->renderMixed(mode, Dir::TopDown);
                            break;
                        case 3:
                            s->renderAuto(step % 2 ? Dir::RightLeft : Dir::BottomUp);
                            break;
                        case 4:
                            s->renderTitle();
                            break;
                        }
                    }
                    ASSERT_TRUE(ref.targetEquals(vec.target))
                        << "level " << lv << " " << pic.name << " " << z.first << "x" << z.second << " step "
                        << step;
                }
            }
}

// Sources close together in one row, far apart, in several rows, both kinds in one chunk, and at the very end
// of the frame: the span kernels fetch the scalar kernel's bytes, and read nothing past a source exactly the
// frame's size.
TEST_F(Simd, SpanFetchesTheScalarBytesWhereverTheSourcesLie) {
    using Shift = int (*)(int32_t x, int k);
    // A shift of 0 everywhere, for an axis that stays put.
    const Shift none = [](int32_t, int) { return 0; };
    struct Case {
        const char* name;
        int32_t width, height, row;
        Shift dx, dy;
    };
    const Case cases[] = {
        {"close, one row", 203, 40, 20, [](int32_t x, int k) { return k - 30 + (x % 16 > 9); },
         [](int32_t, int k) { return k % 5 - 2; }},
        {"far apart", 203, 40, 20, [](int32_t x, int k) { return x % 2 ? k : -k; }, none},
        {"several rows", 203, 40, 20, none, [](int32_t x, int k) { return x % 8 == 5 ? k % 3 - 1 : 0; }},
        {"close, then far apart", 203, 40, 20,
         [](int32_t x, int k) { return x % 16 < 8 ? k : (x % 2 ? 12 : -12); }, none},
        {"last row, no padding", 64, 8, 7, [](int32_t, int k) { return k; },
         [](int32_t, int k) { return k % 3; }},
        {"last row, padding", 61, 8, 7, [](int32_t x, int k) { return k - x % 3; }, none},
        {"above the last row", 68, 9, 6, [](int32_t, int k) { return k; }, [](int32_t, int) { return 2; }},
        // One pixel past whole chunks of 8 and of 16: the last chunk starts after a pixel still to do.
        {"a pixel past whole chunks", 33, 40, 20, [](int32_t x, int k) { return k % 7 - 3 + x % 2; },
         [](int32_t, int k) { return k % 3 - 1; }},
    };
    for (const Case& c : cases) {
        // Source rows are stride bytes apart, and the buffer holds exactly height rows with
        // nothing after the last.
        const int32_t stride = engine::strideOf(c.width);
        std::vector<uint8_t> source((size_t)stride * c.height);
        // The pattern varies from byte to byte, so a fetch from the wrong offset changes the
        // result.
        for (size_t i = 0; i < source.size(); ++i) source[i] = uint8_t(i * 7 + i / 3);
        for (int k = 0; k < 60; ++k) {
            std::vector<uint16_t> shifts(c.width);
            // packShift combines each pixel's two whole-pixel shifts for frame k.
            for (int32_t x = 0; x < c.width; ++x) shifts[x] = engine::packShift(c.dx(x, k), c.dy(x, k));
            // The whole row, then a run from 8 that ends 3 short, so the kernels also start
            // mid-row and stop at an uneven pixel.
            for (const auto& [x0, x1] : {std::pair{0, c.width}, std::pair{8, c.width - 3}}) {
                // Both outputs start at 0x5a, so any byte a kernel writes outside x0..x1 shows as
                // a difference.
                std::vector<uint8_t> want(stride, 0x5a), got(stride, 0x5a);
                engine::RowJob job{source.data(),
                                   want.data(),
                                   shifts.data(),
                                   nullptr,
                                   c.row,
                                   0,
                                   0,
                                   c.width,
                                   c.height,
                                   stride,
                                   engine::readLimitOf(c.width, c.height)};
                // The scalar result goes to want. The job is then pointed at got for every vector
                // level.
                engine::spanScalar(job, x0, x1, true);
                job.out = got.data();
                for (Level lv : vectorLevels()) {
                    // got is refilled before each level, so one level's output cannot hide
                    // another's.
                    std::fill(got.begin(), got.end(), uint8_t(0x5a));
                    // spanKernel chooses a kernel by level and stride, and it then runs with the
                    // same job and range as the scalar one.
                    engine::spanKernel(lv, stride)(job, x0, x1, true);
                    ASSERT_EQ(want, got) << c.name << " level " << lv << " k " << k << " from " << x0;
                }
            }
        }
    }
}

} // namespace
} // namespace orvo::test
