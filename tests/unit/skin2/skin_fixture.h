/*
 * Sets up a simulated desktop for skin tests. The constructor points the platform layer at sim,
 * registers the resources and control classes, lets sim pump the application's queue, and creates
 * and shows a 400 x 300 form. The helpers turn control-relative coordinates into form messages, so
 * tests can press, drag, click, type and hold keys without knowing where a control sits on the
 * form.
 */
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

// A shown form on the simulated desktop, with the skin's pictures available and the controls' classes
// registered; input is handed to the form as the system would deliver it.
class SkinTest : public testing::Test {
protected:
    SkinTest() {
        orvo::setPort(&sim);
        orvoRegisterEmbeddedResources();
        orvo::skin::registerSkinControlClasses();
        app.title = "Skin Test";
        sim.setPump([this] { app.processMessages(); });
        app.createForm(form);
        form->setBounds(100, 50, 400, 300);
        form->setColor(orvo::clWhite);
        form->show();
        app.processMessages();
    }
    // Clearing the pump first keeps sim from calling into app while app is being destroyed; app is
    // declared after sim, so app is destroyed first.
    ~SkinTest() override { sim.setPump(nullptr); }

    void send(uint32_t message, uintptr_t wParam, int x = 0, int y = 0) {
        form->handleMessage(message, wParam, orvo::msg::packPoint(x, y));
    }
    // Coordinates are the control's own.
    void press(const orvo::Control* c, int x, int y) {
        // formOrigin is the control's offset in the form: for a control at (20, 30), a press at
        // (5, 5) is sent as (25, 35).
        const orvo::Point o = c->formOrigin();
        // The cursor moves before the message is sent, so anything that reads the cursor from the
        // port sees the same point.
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
        // A wParam of 0 reports that no button is held; the cursor stays where the last press or
        // move put it.
        send(orvo::msg::LButtonUp, 0, o.x + x, o.y + y);
    }
    void click(const orvo::Control* c, int x, int y) {
        press(c, x, y);
        release(c, x, y);
        // Two clicks at one instant would make a double click.
        sim.advance(600);
    }
    void key(int vk) {
        send(orvo::msg::KeyDown, static_cast<uintptr_t>(vk));
        send(orvo::msg::KeyUp, static_cast<uintptr_t>(vk));
    }
    void type(const std::string& s) {
        // The cast keeps bytes above 127 positive rather than sign-extending them into huge
        // wParams.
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
