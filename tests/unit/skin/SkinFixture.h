#pragma once

#include "framework/Application.h"
#include "framework/Form.h"
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"
#include "skin/ClassRegistration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

void orvoRegisterEmbeddedResources();

// Where the fixture's form stands, its colour, and whether it is shown before the test starts.
struct SkinFormSetup {
    int left = 100;
    int top = 50;
    int width = 400;
    int height = 300;
    orvo::Color color = orvo::clWhite;
    bool shown = true;
};

// A form on the simulated desktop, with the skin's pictures available and the controls' classes
// registered; input is handed to the form as the system would deliver it.
class SkinFixture : public testing::Test {
protected:
    explicit SkinFixture(const SkinFormSetup& setup = {}) {
        orvo::setPort(&sim);
        orvoRegisterEmbeddedResources();
        orvo::skin::registerSkinControlClasses();
        app.title = "Skin Test";
        sim.setPump([this] { app.processMessages(); });
        app.createForm(form);
        form->setBounds(setup.left, setup.top, setup.width, setup.height);
        form->setColor(setup.color);
        if (setup.shown) show();
    }
    // The application still talks to the port while it tears its forms down.
    ~SkinFixture() override { sim.setPump(nullptr); }

    // A dark form, not yet shown: the test places its controls and then shows it.
    static SkinFormSetup darkHiddenForm(int width = 200, int height = 120) {
        return {.left = 100, .top = 100, .width = width, .height = height, .color = 0x303030, .shown = false};
    }

    void show() {
        form->show();
        app.processMessages();
    }

    // One message straight to the form; what it posts waits.
    void send(uint32_t message, uintptr_t wParam, int x = 0, int y = 0) {
        form->handleMessage(message, wParam, orvo::msg::packPoint(x, y));
    }
    // A mouse or key message to the form, then everything it posted.
    void handleMouse(uint32_t message, int x, int y, uintptr_t keys = 0) {
        send(message, keys, x, y);
        app.processMessages();
    }
    void handleKey(uint32_t message, int vk) {
        send(message, static_cast<uintptr_t>(vk));
        app.processMessages();
    }
    // What the form shows at a point of its client area.
    orvo::Color shown(int x, int y) {
        form->update();
        return form->backBuffer().pixel(x, y);
    }

    // Coordinates are the control's own.
    void press(const orvo::Control* c, int x, int y) {
        const orvo::Point o = c->formOrigin();
        sim.setCursor(form->formToScreen({o.x + x, o.y + y}));
        send(orvo::msg::LButtonDown, orvo::msg::MkLButton, o.x + x, o.y + y);
    }
    void moveTo(const orvo::Control* c, int x, int y) {
        const orvo::Point o = c->formOrigin();
        sim.setCursor(form->formToScreen({o.x + x, o.y + y}));
        send(orvo::msg::MouseMove, orvo::msg::MkLButton, o.x + x, o.y + y);
    }
    void release(const orvo::Control* c, int x, int y) {
        const orvo::Point o = c->formOrigin();
        send(orvo::msg::LButtonUp, 0, o.x + x, o.y + y);
    }
    void click(const orvo::Control* c, int x, int y) {
        press(c, x, y);
        release(c, x, y);
        // Two clicks at one instant would make a double click.
        sim.advance(600);
    }
    // Down and up, without handling what they post.
    void key(int vk) {
        send(orvo::msg::KeyDown, static_cast<uintptr_t>(vk));
        send(orvo::msg::KeyUp, static_cast<uintptr_t>(vk));
    }
    void type(const std::string& s) {
        for (char c : s) send(orvo::msg::Char, static_cast<unsigned char>(c));
    }
    void withKeyHeld(int vk, const std::function<void()>& action) {
        sim.setKeyDown(vk, true);
        action();
        sim.setKeyDown(vk, false);
    }

    orvo::sim::SimPort sim;
    orvo::Application app;
    orvo::Form* form = nullptr;
};
