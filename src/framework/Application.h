#pragma once

#include "Bitmap.h"
#include "Component.h"
#include "platform/Port.h"

#include <exception>
#include <functional>
#include <map>
#include <string>

namespace orvo {

class Form;
class Timer;

using MessageFilter = std::function<void(Message& message, bool& handled)>;
// Sees the main window's messages before it does; true when it handled one.
using MainWindowHook = std::function<bool(uint32_t message, uintptr_t wParam, intptr_t lParam)>;

// The running program: its forms, the message loop, the error box, minimise/restore and the timers'
// hidden window. One exists at a time.
class Application : public Component, private WindowClient {
public:
    Application();
    ~Application() override;
    const char* className() const override { return "TApplication"; }

    template <typename T> T* createForm(T*& reference) {
        T* form = new T(this);
        reference = form;
        form->afterConstruction();
        if (!mainForm_) mainForm_ = form;
        return form;
    }
    Form* mainForm() const { return mainForm_; }
    void clearMainForm() { mainForm_ = nullptr; }

    // Shows the main form unless showMainForm was cleared, then runs until terminate().
    void run();
    void terminate();
    bool terminated() const { return terminated_; }
    // Handles every message waiting now.
    void processMessages();
    void processMessage(Message& message);

    std::string title;
    bool showMainForm = true;
    MessageFilter onMessage;

    void minimize();
    void restore();
    bool minimized() const { return minimized_; }
    NotifyEvent onMinimize;
    NotifyEvent onRestore;

    int hookMainWindow(MainWindowHook hook);
    void unhookMainWindow(int id);
    bool runMainWindowHooks(uint32_t message, uintptr_t wParam, intptr_t lParam);

    // The program's icon, 16 x 16, fuchsia see-through.
    Bitmap icon;

    void handleException(const std::exception& e);
    void showException(const std::string& message);

    // Timers run on a hidden window of the application.
    unsigned addTimer(Timer* timer, unsigned interval);
    void removeTimer(unsigned id);

private:
    intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    WindowHandle utilityWindow();

    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    bool minimized_ = false;
    WindowHandle utility_ = 0;
    unsigned nextTimerId_ = 1;
    std::map<unsigned, Timer*> timers_;
    std::map<int, MainWindowHook> hooks_;
    int nextHookId_ = 1;
};

// The current application, or null before one exists.
Application* application();

} // namespace orvo
