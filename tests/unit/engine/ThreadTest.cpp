// Render thread and main thread run the engine at once on their own buffers; neither may disturb the other.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvo::test {
namespace {

// A desktop-like run (mouse, automatic and mixed frames) or a title-preview run, fully deterministic.
std::vector<uint8_t> run(int32_t w, int32_t h, int mode, bool title) {
    Session s(w, h, 5);
    for (int step = 0; step < 60; ++step) {
        if (step % 4 == 0) s.drop((step * 11) % s.gw, (step * 7) % s.gh, title ? 60 : 1200);
        s.waveStep(mode, title ? 7 : 6);
        if (title) {
            s.renderTitle();
            continue;
        }
        s.lines(step * 12, 30, 40, 1.2);
        if (step % 3 == 0)
            s.renderAuto(Dir::LeftRight);
        else if (step % 3 == 1)
            s.renderMixed(mode, Dir::TopDown);
        else
            s.renderMouse(mode);
    }
    return s.targetPixels();
}

TEST(EngineThreads, TwoThreadsOnSeparateBuffersMatchSerialRuns) {
    water::beginPreparation();
    ASSERT_GE(water::pixelModeFor(320, 200), 1);
    for (int mode : {1, 2}) {
        const std::vector<uint8_t> desk = run(320, 200, mode, false), title = run(560, 64, 1, true);
        std::vector<uint8_t> deskThreaded, titleThreaded;
        std::thread render([&] { deskThreaded = run(320, 200, mode, false); });
        std::thread main([&] {
            water::beginPreparation();
            titleThreaded = run(560, 64, 1, true);
        });
        render.join();
        main.join();
        EXPECT_EQ(desk, deskThreaded) << "mode " << mode;
        EXPECT_EQ(title, titleThreaded) << "mode " << mode;
    }
}

} // namespace
} // namespace orvo::test
