// Mouse input on a shown form: clicks, capture and hover, as the form hands them to its controls.
#include "framework/Form.h"
#include "framework/Label.h"
#include "framework/Panel.h"
#include "platform/Messages.h"
#include "SimFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace msg = orvo::msg;
using orvo::Component;
using orvo::MouseButton;
using orvo::ShiftState;

// A label that also reports entering and leaving.
class HoverLabel : public orvo::Label {
public:
    // The label keeps a reference to the fixture's log, so the log must outlive it.
    HoverLabel(Component* owner, std::vector<std::string>& log)
        : Label(owner)
        , log_(log) {}
    void mouseEnter() override { log_.push_back("enter " + name()); }
    void mouseLeave() override { log_.push_back("leave " + name()); }

private:
    std::vector<std::string>& log_;
};

class FormMouseTest : public SimApp {
protected:
    FormMouseTest() {
        app.createForm(form);
        form->setBounds(100, 100, 300, 200);
        a = makeLabel("A", 10, 10);
        b = makeLabel("B", 10, 60);
        form->show();
        app.processMessages();
        // Events from showing the form are dropped, so each test sees only its own input.
        log.clear();
    }

    HoverLabel* makeLabel(const std::string& name, int x, int y) {
        auto* l = new HoverLabel(form, log);
        l->setName(name);
        // With auto-size off, the bounds stay 80 by 30. A covers form pixels 10..90 x 10..40 and B
        // covers 10..90 x 60..90.
        l->setAutoSize(false);
        l->setParent(form);
        l->setBounds(x, y, 80, 30);
        l->onMouseDown = [this](Component* s, MouseButton, ShiftState, int x, int y) {
            // Coordinates are relative to the control: form (15, 12) on A at (10, 10) is logged as
            // 5,2.
            log.push_back("down " + s->name() + " " + std::to_string(x) + "," + std::to_string(y));
        };
        l->onMouseUp = [this](Component* s, MouseButton, ShiftState, int x, int y) {
            log.push_back("up " + s->name() + " " + std::to_string(x) + "," + std::to_string(y));
        };
        l->onMouseMove = [this](Component* s, ShiftState, int x, int y) {
            log.push_back("move " + s->name() + " " + std::to_string(x) + "," + std::to_string(y));
        };
        l->onClick = [this](Component* s) { log.push_back("click " + s->name()); };
        return l;
    }

    // Form client coordinates, delivered through the queue as the system would.
    void mouse(uint32_t message, int x, int y) {
        // Down and move carry the left-button flag, as if the button were held. Up carries none.
        const uintptr_t keys = message == msg::LButtonDown || message == msg::MouseMove ? msg::MkLButton : 0;
        // The message is posted, not sent, so it arrives only inside processMessages, like real
        // input.
        sim.postMessage(form->handle(), message, keys, msg::packPoint(x, y));
        app.processMessages();
    }
    void moveWithoutButton(int x, int y) {
        sim.postMessage(form->handle(), msg::MouseMove, 0, msg::packPoint(x, y));
        app.processMessages();
    }
    std::vector<std::string> hoverLog() const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind("enter", 0) == 0 || l.rfind("leave", 0) == 0) out.push_back(l);
        return out;
    }

    orvo::Form* form = nullptr;
    HoverLabel* a = nullptr;
    HoverLabel* b = nullptr;
    std::vector<std::string> log;
};

TEST_F(FormMouseTest, DownAndUpInsideClickBeforeMouseUp) {
    mouse(msg::LButtonDown, 15, 12);
    mouse(msg::LButtonUp, 20, 14);
    // The press is the first time the point is seen, so "enter A" comes first. The click fires
    // before onMouseUp.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "down A 5,2", "click A", "up A 10,4"}));
}

TEST_F(FormMouseTest, ReleaseOutsideTheControlIsNoClick) {
    mouse(msg::LButtonDown, 15, 12);
    // A holds the capture, so the release goes to A at (15 - 10, 70 - 10) = 5,60. No click
    // follows, because the release is outside A.
    mouse(msg::LButtonUp, 15, 70); // over B
    mouse(msg::LButtonDown, 15, 12);
    mouse(msg::LButtonUp, -40, 500); // outside the form
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter A", "down A 5,2", "up A 5,60", "down A 5,2", "up A -50,490"}));
}

TEST_F(FormMouseTest, CaptureKeepsMovesWithThePressedControl) {
    mouse(msg::LButtonDown, 15, 12);
    EXPECT_EQ(form->captureControl(), a);
    EXPECT_EQ(sim.captureWindow(), form->handle());
    mouse(msg::MouseMove, 15, 70);
    // While captured, moves go to A even over B or outside the form: (400, -20) becomes 390,-30.
    mouse(msg::MouseMove, 400, -20);
    mouse(msg::LButtonUp, 400, -20);
    EXPECT_EQ(form->captureControl(), nullptr);
    EXPECT_EQ(sim.captureWindow(), 0u);
    // With the capture released, the move hits B at 5,10.
    moveWithoutButton(15, 70);
    std::vector<std::string> moves;
    for (const auto& l : log)
        if (l.rfind("move", 0) == 0 || l.rfind("click", 0) == 0) moves.push_back(l);
    EXPECT_EQ(moves, (std::vector<std::string>{"move A 5,60", "move A 390,-30", "move B 5,10"}));
}

TEST_F(FormMouseTest, HoverEntersAndLeaves) {
    moveWithoutButton(15, 12);
    // A second move inside A adds no new enter.
    moveWithoutButton(16, 13);
    moveWithoutButton(15, 70);
    // The leave message clears the hover, so B gets its leave.
    sim.postMessage(form->handle(), msg::MouseLeave, 0, 0);
    app.processMessages();
    EXPECT_EQ(hoverLog(), (std::vector<std::string>{"enter A", "leave A", "enter B", "leave B"}));
    EXPECT_EQ(form->hoverControl(), nullptr);
}

TEST_F(FormMouseTest, DisabledOrHiddenControlsAreNotHit) {
    a->setEnabled(false);
    b->hide();
    mouse(msg::LButtonDown, 15, 12);
    mouse(msg::LButtonUp, 15, 12);
    mouse(msg::LButtonDown, 15, 70);
    mouse(msg::LButtonUp, 15, 70);
    // gtest streams the message only on failure, and only a non-empty log fails, so log.front() is
    // never read on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(FormMouseTest, ControlFreedWhileCapturedIsForgotten) {
    mouse(msg::LButtonDown, 15, 12);
    // Deleting the captured control must clear both capture and hover, so the move and release
    // that follow never reach the freed label.
    delete a;
    a = nullptr;
    EXPECT_EQ(form->captureControl(), nullptr);
    EXPECT_EQ(form->hoverControl(), nullptr);
    mouse(msg::MouseMove, 20, 20);
    mouse(msg::LButtonUp, 20, 20);
}

TEST_F(FormMouseTest, HandlerExceptionIsShownAndInputGoesOn) {
    a->onClick = [](Component*) { throw std::runtime_error("Click went wrong"); };
    mouse(msg::LButtonDown, 15, 12);
    mouse(msg::LButtonUp, 15, 12);
    // The exception is reported in a message box instead of ending input handling.
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].first, "Click went wrong");
    EXPECT_EQ(sim.messageBoxes()[0].second, "Orvo Test");
    EXPECT_EQ(form->captureControl(), nullptr) << "the release got through before the click threw";
    log.clear();
    mouse(msg::LButtonDown, 15, 70);
    mouse(msg::LButtonUp, 15, 70);
    // Hover was still on A, so leaving it comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"leave A", "enter B", "down B 5,10", "click B", "up B 5,10"}));
}

} // namespace
