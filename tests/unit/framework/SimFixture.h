#pragma once

#include "framework/Application.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

// A simulated desktop with a running application whose messages are handled whenever the clock moves.
class SimApp : public testing::Test {
protected:
    SimApp() {
        orvo::setPort(&sim);
        app.title = "Orvo Test";
        sim.setPump([this] { app.processMessages(); });
    }
    ~SimApp() override { sim.setPump(nullptr); }

    orvo::sim::SimPort sim;
    orvo::Application app;
};
