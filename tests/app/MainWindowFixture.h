/*
 * Test fixture that puts the main window on a simulated desktop. The constructor registers the
 * embedded resources, installs the simulated port and initialises the main unit; create then
 * builds the Application and the form and lets the simulation process its messages. The destructor
 * undoes this in reverse order.
 */
#pragma once

#include "app/ExeDir.h"
#include "app/MainForm.h"
#include "framework/Application.h"
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

// Registers the program's embedded resources; it has to run before any form is created from them.
void orvoRegisterEmbeddedResources();

namespace orvo::testing {

// The program's main window on a simulated 1024 x 768 desktop, created as start-up creates it.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        orvoRegisterEmbeddedResources();
        setPort(&sim);
        initializeMainUnit();
    }
    ~MainWindowTest() override {
        // The application goes first, while the main unit and the port it uses still exist.
        app.reset();
        finalizeMainUnit();
        setPort(nullptr);
    }

    void create(bool show = true) {
        app = std::make_unique<Application>();
        // Lets the simulation process the application's pending messages.
        sim.setPump([this] { app->processMessages(); });
        app->createForm(MainForm);
        form = MainForm;
        // create(false) leaves the form hidden, as a hidden start does.
        if (show) form->show();
        app->processMessages();
    }

    // A press and release at a point of the window, as the system delivers it.
    void click(int x, int y) {
        // Move, press and release all go to the form at the same point, and the messages they
        // cause are processed before returning.
        sim.sendMessage(form->handle(), msg::MouseMove, 0, msg::packPoint(x, y));
        sim.sendMessage(form->handle(), msg::LButtonDown, msg::MkLButton, msg::packPoint(x, y));
        sim.sendMessage(form->handle(), msg::LButtonUp, 0, msg::packPoint(x, y));
        app->processMessages();
    }

    std::string artifact(const std::string& name) {
        const char* dir = std::getenv("ORVO_ARTIFACTS");
        // ORVO_ARTIFACTS names the output folder; without it a folder in the system temp directory
        // is used. The app subfolder is created on every call.
        std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path() / "orvo-artifacts";
        std::filesystem::create_directories(base / "app");
        return (base / "app" / name).string();
    }

    sim::SimPort sim{1024, 768};
    std::unique_ptr<Application> app;
    TMainForm* form = nullptr;
};

} // namespace orvo::testing
