// Timers on the simulated clock: they fire every interval while enabled, and only then.
#include "framework/Form.h"
#include "framework/Framework.h"
#include "framework/Timer.h"
#include "SimFixture.h"

#include <stdexcept>

namespace {

using orvo::Component;

// Counts every firing in ticks; timers are owned by app, whose messages sim pumps as the clock
// moves.
class TimerTest : public SimApp {
protected:
    // The handler is set before the interval here; the next test shows that the reverse order
    // works too.
    orvo::Timer* makeTimer(unsigned interval) {
        auto* t = new orvo::Timer(&app);
        t->onTimer = [this](Component*) { ++ticks; };
        t->setInterval(interval);
        return t;
    }
    int ticks = 0;
};

TEST_F(TimerTest, FiresEveryInterval) {
    // With an interval of 100, nothing fires at 99 ms and the first tick comes at 100. The next
    // 1000 ms add ten more, 11 in all.
    makeTimer(100);
    sim.advance(99);
    EXPECT_EQ(ticks, 0);
    sim.advance(1);
    EXPECT_EQ(ticks, 1);
    sim.advance(1000);
    EXPECT_EQ(ticks, 11);
}

TEST_F(TimerTest, HandlerGivenAfterTheSettingsStillRuns) {
    auto* t = new orvo::Timer(&app);
    t->setInterval(50);
    t->onTimer = [this](Component*) { ++ticks; };
    sim.advance(200);
    // 200 ms at 50 ms each gives 4 ticks, even though the handler came after setInterval.
    EXPECT_EQ(ticks, 4);
    // A new timer is enabled with a 1000 ms interval, so the 1000 ms that follow give plain
    // exactly one tick.
    auto* plain = new orvo::Timer(&app); // enabled, 1000 ms, as created
    int plainTicks = 0;
    plain->onTimer = [&](Component*) { ++plainTicks; };
    sim.advance(1000);
    EXPECT_EQ(plainTicks, 1);
}

TEST_F(TimerTest, DisabledTimerDoesNotFireAndRestartsWhenEnabled) {
    orvo::Timer* t = makeTimer(100);
    // 250 ms gives ticks at 100 and 200, so 2.
    sim.advance(250);
    EXPECT_EQ(ticks, 2);
    t->setEnabled(false);
    sim.advance(1000);
    EXPECT_EQ(ticks, 2);
    // Enabling again counts a full interval from now, not from the old phase.
    t->setEnabled(true);
    sim.advance(99);
    EXPECT_EQ(ticks, 2) << "a full interval from enabling";
    sim.advance(1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, PausedTimerStaysEnabledAndFiresAgainWhenThePauseEnds) {
    // Ends the pause in two ways, once with setPaused(false) and once with setEnabled(true), and
    // runs the same checks for each.
    for (bool endByEnabling : {false, true}) {
        ticks = 0;
        auto* t = makeTimer(100);
        t->setPaused(true);
        sim.advance(500);
        EXPECT_EQ(ticks, 0);
        // A pause does not clear enabled.
        EXPECT_TRUE(t->enabled());
        if (endByEnabling)
            t->setEnabled(true);
        else
            t->setPaused(false);
        EXPECT_FALSE(t->paused());
        sim.advance(100);
        EXPECT_EQ(ticks, 1) << (endByEnabling ? "enabled again" : "pause ended");
        t->setPaused(true);
        // Switching the timer off clears a pause that is still in effect.
        t->setEnabled(false);
        EXPECT_FALSE(t->paused()) << "switching off ends the pause too";
        // Deleting the timer stops it, so the next pass counts ticks from its own timer only.
        delete t;
    }
}

TEST_F(TimerTest, ZeroIntervalNeverFires) {
    makeTimer(0);
    sim.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, NewIntervalCountsFromTheChange) {
    orvo::Timer* t = makeTimer(100);
    sim.advance(150);
    // The one tick came at 100. The new interval of 300 counts from 150, so the next tick comes at
    // 450.
    t->setInterval(300);
    sim.advance(299);
    EXPECT_EQ(ticks, 1);
    sim.advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, FreedTimerStops) {
    orvo::Timer* t = makeTimer(100);
    sim.advance(100);
    delete t;
    sim.advance(1000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TimerMayDisableItselfWhileFiring) {
    orvo::Timer* t = makeTimer(100);
    // Replaces the handler. The timer switches itself off on its third tick, and no further ticks
    // come.
    t->onTimer = [&](Component*) {
        if (++ticks == 3) t->setEnabled(false);
    };
    sim.advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, ExceptionInHandlerIsShownAndTheTimerGoesOn) {
    orvo::Timer* t = makeTimer(100);
    // The first tick throws. The timer keeps firing (3 ticks in 300 ms), and exactly one message
    // box shows the exception text with the title SimApp set.
    t->onTimer = [this](Component*) {
        if (++ticks == 1) throw std::runtime_error("Tick failed");
    };
    sim.advance(300);
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0], (std::pair<std::string, std::string>{"Tick failed", "Orvo Test"}));
}

// Publishes its handler under "Tick" and its Clock field under "Clock", so the loaded description
// can bind OnTimer and the component by name.
class TickForm : public orvo::Form {
public:
    explicit TickForm(Component* owner)
        : Form(owner) {
        publishHandler<orvo::NotifyEvent>("Tick", [this](Component*) { ++ticks; });
        bindField("Clock", clock);
    }
    orvo::Timer* clock = nullptr;
    int ticks = 0;
};

TEST_F(TimerTest, LoadedTimerStartsOnlyAfterLoadingAndOnlyIfEnabled) {
    orvo::registerFrameworkClasses();
    TickForm form(&app);
    // Clock keeps the default of enabled, with an interval of 40 ms. Off is disabled, with an
    // interval of 10 ms. Over 400 ms only Clock fires: 400 / 40 = 10.
    form.loadDescriptionText(
        "object F: TTickForm\n object Clock: TTimer\n  Interval = 40\n  OnTimer = Tick\n "
        "end\n object Off: TTimer\n  Enabled = False\n  Interval = 10\n  OnTimer = Tick\n "
        "end\nend\n");
    ASSERT_NE(form.clock, nullptr);
    sim.advance(400);
    EXPECT_EQ(form.ticks, 10);
}

} // namespace
