// The application's life: closing forms, the message loop and the error box.
#include "framework/Form.h"
#include "framework/Timer.h"
#include "platform/Messages.h"
#include "SimFixture.h"

#include <stdexcept>

namespace {

using orvo::CloseAction;
using orvo::Component;

// Each test starts with one form created through the application and placed at 200 x 100. The
// tests treat it as the main form.
class ApplicationTest : public SimApp {
protected:
    ApplicationTest() {
        // createForm fills in the pointer it is given.
        app.createForm(mainForm);
        mainForm->setBounds(0, 0, 200, 100);
    }
    orvo::Form* mainForm = nullptr;
};

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheApplication) {
    mainForm->show();
    mainForm->close();
    // Closing the main form must both mark the application terminated and post a quit to the
    // simulated system.
    EXPECT_TRUE(app.terminated());
    EXPECT_TRUE(sim.quitPosted());
}

TEST_F(ApplicationTest, CloseRefusedByItsHandlerKeepsRunning) {
    // Setting the action to None refuses the close, so the form stays shown and the application
    // keeps running.
    mainForm->onClose = [](Component*, CloseAction& action) { action = CloseAction::None; };
    mainForm->show();
    mainForm->close();
    EXPECT_FALSE(app.terminated());
    EXPECT_TRUE(mainForm->visible());
}

TEST_F(ApplicationTest, ClosingAnotherFormHidesIt) {
    orvo::Form* other = nullptr;
    app.createForm(other);
    other->show();
    // told starts as None, so the check below shows that the handler was handed Hide as the action
    // for a form that is not the main one.
    CloseAction told = CloseAction::None;
    other->onClose = [&](Component*, CloseAction& action) { told = action; };
    other->close();
    EXPECT_EQ(told, CloseAction::Hide);
    EXPECT_FALSE(other->visible());
    EXPECT_FALSE(sim.isWindowVisible(other->handle()));
    EXPECT_FALSE(app.terminated());
}

TEST_F(ApplicationTest, CloseMessageFromTheSystemClosesTheForm) {
    mainForm->show();
    // The system's close message only takes effect once processMessages dispatches it.
    sim.postMessage(mainForm->handle(), orvo::msg::Close, 0, 0);
    app.processMessages();
    EXPECT_TRUE(app.terminated());
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndReturnsWhenItCloses) {
    bool shownWhenRunning = false;
    int ticks = 0;
    // The timer is given the application as its owner, and the test never deletes it.
    auto* timer = new orvo::Timer(&app);
    timer->onTimer = [&](Component*) { ++ticks; };
    timer->setInterval(100);
    // At 50 ms run has already shown the main form.
    sim.schedule(50, [&] { shownWhenRunning = sim.isWindowVisible(mainForm->handle()); });
    sim.schedule(1050, [&] { mainForm->close(); });
    app.run();
    EXPECT_TRUE(shownWhenRunning);
    EXPECT_TRUE(app.terminated());
    // Ticks every 100 ms arrive at 100, 200, ..., 1000, which makes 10. The close at 1050 ends run
    // before the tick at 1100, and the simulated clock stays at 1050.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(sim.now(), 1050u);
}

TEST_F(ApplicationTest, LoopShowsAnExceptionWithTheTitleAndGoesOn) {
    int ticks = 0;
    auto* timer = new orvo::Timer(&app);
    timer->onTimer = [&](Component*) {
        // The exception from the second tick, at 200 ms, must not end the loop. Ticks at 100 to
        // 500 make 5 before the close at 550.
        if (++ticks == 2) throw std::runtime_error("Second tick failed");
    };
    timer->setInterval(100);
    // The message filter throws only for the User message posted at 250 ms. Its box therefore
    // comes after the one for the tick at 200 ms.
    app.onMessage = [](orvo::Message& m, bool&) {
        if (m.message == orvo::msg::User) throw std::logic_error("Filter failed");
    };
    sim.schedule(250, [&] { sim.postMessage(mainForm->handle(), orvo::msg::User, 0, 0); });
    sim.schedule(550, [&] { mainForm->close(); });
    app.run();
    EXPECT_EQ(ticks, 5);
    // Each pair holds the exception's text and the box title.
    const std::vector<std::pair<std::string, std::string>> expected{{"Second tick failed", "Orvo Test"},
                                                                    {"Filter failed", "Orvo Test"}};
    EXPECT_EQ(sim.messageBoxes(), expected);
}

TEST_F(ApplicationTest, FreedMainFormTakesItsWindowAndLeavesNoMainForm) {
    bool destroyed = false;
    mainForm->onDestroy = [&](Component*) { destroyed = true; };
    mainForm->show();
    const orvo::WindowHandle handle = mainForm->handle();
    // Destroying the main form must fire onDestroy and remove its window, and the application must
    // be left with no main form and no components.
    orvo::Component::destroy(mainForm);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(sim.isWindow(handle));
    EXPECT_EQ(app.mainForm(), nullptr);
    EXPECT_TRUE(app.components().empty());
}

} // namespace
