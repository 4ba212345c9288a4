#pragma once

#include "framework/Application.h"
#include "framework/Form.h"
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

void orvoRegisterEmbeddedResources();

// A simulated desktop with a running application and one shown form of the given size.
class SkinFixture : public testing::Test {
protected:
    explicit SkinFixture(int width = 200, int height = 120) {
        orvoRegisterEmbeddedResources();
        orvo::setPort(&sim);
        sim.setPump([this] { app.processMessages(); });
        form = new orvo::Form(&app);
        form->setBounds(100, 100, width, height);
        form->setColor(0x303030);
    }
    // The application still talks to the port while it tears its forms down.
    ~SkinFixture() override { sim.setPump(nullptr); }

    void show() {
        form->show();
        app.processMessages();
    }
    void send(uint32_t message, int x, int y, uintptr_t keys = 0) {
        form->handleMessage(message, keys, orvo::msg::packPoint(x, y));
        app.processMessages();
    }
    void key(uint32_t message, int vk) {
        form->handleMessage(message, static_cast<uintptr_t>(vk), 0);
        app.processMessages();
    }
    // What the form shows at a point of its client area.
    orvo::Color shown(int x, int y) {
        form->update();
        return form->backBuffer().pixel(x, y);
    }

    orvo::sim::SimPort sim;
    orvo::Application app;
    orvo::Form* form = nullptr;
};
