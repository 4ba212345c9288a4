// The simulated desktop's virtual clock: scheduled actions and timers in time order, timers coalesced.
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window client that records only timer messages, as "timer <id>", and ignores every other
// message.
class Recorder : public orvo::WindowClient {
public:
    intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t) override {
        if (message == orvo::msg::Timer) log.push_back("timer " + std::to_string(wParam));
        return 0;
    }
    std::vector<std::string> log;
};

class SimClock : public testing::Test {
protected:
    // Each test gets a fresh simulator with one 10 by 10 window whose messages go to client.
    SimClock() { window = sim.createWindow({"TTest", "t", {0, 0, 10, 10}}, &client); }
    // Drains the queue completely, dispatching each message in turn. The timer test also installs
    // it as the pump.
    void pumpAll() {
        orvo::Message m;
        while (sim.peekMessage(m)) sim.dispatchMessage(m);
    }

    orvo::sim::SimPort sim;
    Recorder client;
    orvo::WindowHandle window = 0;
};

// Actions due at the same time run in the order they were scheduled. An action scheduled with
// delay 0 from inside a running action runs at that same time, before the clock moves on, so at 10
// the log holds a, b, then b2.
TEST_F(SimClock, ActionsRunInTimeOrderThenInTheOrderGiven) {
    std::vector<std::string> log;
    sim.schedule(30, [&] { log.push_back("c@" + std::to_string(sim.now())); });
    sim.schedule(10, [&] { log.push_back("a@" + std::to_string(sim.now())); });
    sim.schedule(10, [&] {
        log.push_back("b@" + std::to_string(sim.now()));
        sim.schedule(0, [&] { log.push_back("b2@" + std::to_string(sim.now())); });
    });
    // advance(20) stops the clock at 20 and leaves the action due at 30 waiting; the next
    // advance(10) runs it at exactly 30.
    sim.advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"a@10", "b@10", "b2@10"}));
    EXPECT_EQ(sim.now(), 20u);
    sim.advance(10);
    EXPECT_EQ(log.back(), "c@30");
}

TEST_F(SimClock, TimerWithThePumpFiresEveryInterval) {
    sim.setPump([this] { pumpAll(); });
    sim.setTimer(window, 7, 100);
    // 450 covers firings at 100, 200, 300 and 400. With the pump draining the queue, each firing
    // is delivered, giving four entries.
    sim.advance(450);
    EXPECT_EQ(client.log.size(), 4u);
    sim.killTimer(window, 7);
    sim.advance(1000);
    EXPECT_EQ(client.log.size(), 4u);
    EXPECT_FALSE(sim.timerActive(window, 7));
}

// Two timers pass ten intervals with no pump. Only one waiting message per timer is kept, so the
// drain yields one entry per id, in the order the timers were set.
TEST_F(SimClock, UnhandledTimerMessagesCoalesce) {
    sim.setTimer(window, 1, 100);
    sim.setTimer(window, 2, 100);
    sim.advance(1000); // nobody handles messages meanwhile
    pumpAll();
    EXPECT_EQ(client.log, (std::vector<std::string>{"timer 1", "timer 2"}));
}

// A timer message already queued when its timer is killed is removed, not delivered late.
TEST_F(SimClock, KillingATimerDropsItsWaitingMessage) {
    sim.setTimer(window, 1, 100);
    sim.advance(100);
    sim.killTimer(window, 1);
    pumpAll();
    EXPECT_TRUE(client.log.empty());
}

// Destroying the window removes its timers and its queued message, and later posts to its handle
// fail.
TEST_F(SimClock, DestroyedWindowLosesTimersAndMessages) {
    sim.setTimer(window, 1, 100);
    sim.postMessage(window, orvo::msg::User, 0, 0);
    sim.destroyWindow(window);
    EXPECT_FALSE(sim.timerActive(window, 1));
    EXPECT_FALSE(sim.postMessage(window, orvo::msg::User, 0, 0));
    orvo::Message m;
    EXPECT_FALSE(sim.peekMessage(m));
}

} // namespace
