// A form on a 150 % display: the window, its painting and its mouse input at the display's scale, the
// layout and the controls' own coordinates unchanged.
#include "SimFixture.h"
#include "framework/Form.h"
#include "framework/Panel.h"
#include "platform/Messages.h"

#include <string>
#include <vector>

namespace {

namespace msg = orvo::msg;
using orvo::Component;
using orvo::MouseButton;
using orvo::Rect;
using orvo::ShiftState;

class FormScaleTest : public SimApp {
protected:
    FormScaleTest() {
        sim.setDisplayDpi(144);
        app.createForm(form);
        form->setBounds(100, 100, 300, 200);
        form->setColor(orvo::clWhite);
        panel = new orvo::Panel(form);
        panel->setParent(form);
        panel->setBounds(10, 20, 80, 30);
        panel->setColor(orvo::clBlue);
        panel->onMouseDown = [this](Component*, MouseButton, ShiftState, int x, int y) {
            downs.push_back(std::to_string(x) + "," + std::to_string(y));
        };
        form->show();
        app.processMessages();
    }
    // A press at a point of the window's pixels.
    void press(int x, int y) {
        sim.sendMessage(form->handle(), msg::LButtonDown, msg::MkLButton, msg::packPoint(x, y));
        sim.sendMessage(form->handle(), msg::LButtonUp, 0, msg::packPoint(x, y));
        app.processMessages();
    }
    orvo::Color shown(int x, int y) { return form->backBuffer().pixel(x, y); }

    orvo::Form* form = nullptr;
    orvo::Panel* panel = nullptr;
    std::vector<std::string> downs;
};

TEST_F(FormScaleTest, TheWindowIsOneAndAHalfTimesTheLayout) {
    EXPECT_EQ(sim.window(form->handle())->bounds, (Rect{100, 100, 550, 400}));
    EXPECT_EQ(form->width(), 300) << "the layout stays as designed";
    EXPECT_EQ(form->backBuffer().width(), 450);
    EXPECT_EQ(form->backBuffer().height(), 300);
    form->setBounds(40, 50, 100, 60);
    EXPECT_EQ(sim.window(form->handle())->bounds, (Rect{40, 50, 190, 140}));
    EXPECT_EQ(panel->clientToScreen({0, 0}), (orvo::Point{40 + 15, 50 + 30}));
}

TEST_F(FormScaleTest, ControlsArePaintedWhereTheyAnswer) {
    // The panel covers layout 10..90 x 20..50: pixels 15..135 x 30..75; its one-unit bevel is
    // pixels 15-16 and 134, its face blue in between.
    EXPECT_EQ(shown(17, 32), orvo::clBlue);
    EXPECT_EQ(shown(133, 72), orvo::clBlue);
    EXPECT_NE(shown(16, 32), orvo::clBlue);
    EXPECT_NE(shown(134, 72), orvo::clBlue);
    EXPECT_EQ(shown(14, 40), orvo::clWhite);
    EXPECT_EQ(shown(135, 40), orvo::clWhite);
    EXPECT_EQ(shown(60, 75), orvo::clWhite);

    press(14, 40);
    press(135, 40);
    EXPECT_TRUE(downs.empty()) << "just outside the drawn panel";
    press(15, 30);
    press(134, 74);
    EXPECT_EQ(downs, (std::vector<std::string>{"0,0", "79,29"})) << "in the panel's own layout coordinates";
}

// Dragged onto a 100 % monitor: the system picks the place and a size a pixel off the layout's own; the
// window takes that rectangle, and paints and answers pixel for pixel.
TEST_F(FormScaleTest, AScaleChangeTakesTheRectangleTheSystemSuggests) {
    Rect suggested{700, 40, 700 + 301, 40 + 199};
    sim.sendMessage(form->handle(), msg::DpiChanged, 96 << 16 | 96, reinterpret_cast<intptr_t>(&suggested));
    app.processMessages();
    EXPECT_EQ(sim.window(form->handle())->bounds, suggested);
    EXPECT_EQ(form->boundsRect(), (Rect{700, 40, 1000, 240})) << "the layout stays as designed";
    EXPECT_EQ(form->backBuffer().width(), 300);
    EXPECT_EQ(form->backBuffer().height(), 200);
    EXPECT_EQ(panel->clientToScreen({0, 0}), (orvo::Point{710, 60}));

    // The panel covers pixels 10..90 x 20..50 now, its bevel one pixel wide.
    EXPECT_EQ(shown(11, 21), orvo::clBlue);
    EXPECT_EQ(shown(88, 48), orvo::clBlue);
    EXPECT_NE(shown(89, 48), orvo::clBlue);
    EXPECT_EQ(shown(9, 30), orvo::clWhite);
    EXPECT_EQ(shown(90, 30), orvo::clWhite);
    press(9, 30);
    press(10, 20);
    press(89, 49);
    EXPECT_EQ(downs, (std::vector<std::string>{"0,0", "79,29"}));
}

} // namespace
