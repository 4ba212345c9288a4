#pragma once

#include "../MainWindowFixture.h"
#include "app/Startup.h"
#include "framework/Control.h"

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orvo::stories {

inline const std::string kOptionFile = "C:\\Program Files\\Orvo Duzada\\Option.ini";

// The main window on the simulated desktop, started the way start-up starts it, and read back the way
// a user would notice: the option file, the registry, the screen.
class Story : public orvo::testing::MainWindowTest {
protected:
    // A render thread must never outlive its test.
    ~Story() override { closeWindow(); }

    // A fresh program: any earlier one ends as its owner would end it, without a close.
    void start(bool shown = true) {
        app.reset();
        create(shown);
        app->title = kProgramTitle;
        form->setText(kProgramTitle);
    }

    void closeWindow() {
        if (app && form && !app->terminated()) form->close();
    }

    // A click in the middle of a control, wherever it sits in the window.
    void clickOn(const Control* control) {
        int x = control->width() / 2, y = control->height() / 2;
        for (const Control* c = control; c && c != form; c = c->parent()) {
            x += c->left();
            y += c->top();
        }
        click(x, y);
    }
    void clickRun() { click(518 + 135 / 2, 352 + 37 / 2); }
    void clickMinimise() { click(599 + 25 / 2, 2 + 17 / 2); }

    bool optionFileExists() {
        std::string unused;
        return sim.fileText(kOptionFile, unused);
    }
    std::string optionText() {
        std::string text;
        sim.fileText(kOptionFile, text);
        return text;
    }
    // The file's non-blank lines in order, line endings dropped.
    std::vector<std::string> optionLines() {
        std::vector<std::string> lines;
        std::istringstream in(optionText());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }

    // For the real render thread only: pumps until the condition holds or a generous real-time limit.
    bool waitFor(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            app->processMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool effectRunning() { return form->Effect().RenderThread.joinable() && form->Effect().Shared.Running; }
};

} // namespace orvo::stories
