#include "StoryFixture.h"
#include "effect/RunControl.h"

#include <stdexcept>

using namespace orvo;

namespace {

using RenderFailureStory = orvo::stories::Story;

// Stands in for anything a step can meet: an allocation, a lock, a picture that went away.
void failingWave(effect::RenderThreadContext&) {
    throw std::bad_alloc();
}

TEST_F(RenderFailureStory, AFailingStepStopsTheEffectReportsOnceAndRunStartsItAgain) {
    start();
    ASSERT_TRUE(effectRunning());
    effect::StopEffect(form->Effect(), false);
    form->ApplyEffectSettings();
    form->Effect().Plan.WaveStep = failingWave;
    effect::StartEffect(form->Effect());

    ASSERT_TRUE(waitFor([&] { return !sim.messageBoxes().empty(); }));
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].first, "The effect stopped: std::bad_alloc");
    EXPECT_EQ(sim.messageBoxes()[0].second, "Orvo Duzada");
    EXPECT_EQ(sim.messageBoxIcons()[0], BoxIcon::Error);
    EXPECT_FALSE(form->Effect().RenderThread.joinable());
    EXPECT_FALSE(form->Effect().Shared.Running);

    // Still answering: the pages switch, and Run starts the effect again.
    clickOn(form->skImageButton_System);
    EXPECT_TRUE(form->Panel_System->visible());
    clickRun();
    ASSERT_TRUE(effectRunning());
    const long painted = sim.paintedRows();
    EXPECT_TRUE(waitFor([&] { return sim.paintedRows() > painted; }));
    EXPECT_EQ(sim.messageBoxes().size(), 1u);
}

} // namespace
