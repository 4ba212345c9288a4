/*
 * Keeps the newest application in a file-level pointer and drives the program. run() pulls
 * messages from the platform port until terminate() or a failed fetch, and passes each one through
 * the optional onMessage filter before dispatch. Errors from the filter and from timers' fire()
 * end in an error box titled with title. Timers share one hidden utility window, created on first
 * use and told apart by the ids in timer messages. Main-window hooks are kept by id.
 */
#include "Application.h"

#include "Form.h"
#include "Timer.h"
#include "platform/Messages.h"

#include <cstdlib>

namespace orvo {

namespace {
Application* current = nullptr;
}

Application* application() {
    return current;
}

Application::Application()
    : Component(nullptr) {
    // The newest application becomes current; the destructor clears the pointer only if no later
    // one has replaced it.
    current = this;
}

Application::~Application() {
    // Forms first: their teardown may still use timers and the utility window.
    while (!components().empty()) destroy(components().back());
    if (utility_) port().destroyWindow(utility_);
    if (current == this) current = nullptr;
}

void Application::run() {
    if (mainForm_ && showMainForm) mainForm_->show();
    Message m;
    while (!terminated_) {
        // A fetch that fails ends the loop and marks the application terminated.
        if (!port().getMessage(m)) {
            terminated_ = true;
            break;
        }
        processMessage(m);
    }
}

void Application::terminate() {
    // Repeated calls post the quit only once.
    if (terminated_) return;
    terminated_ = true;
    port().postQuit();
}

void Application::processMessages() {
    Message m;
    while (port().peekMessage(m)) processMessage(m);
}

void Application::processMessage(Message& message) {
    bool handled = false;
    if (onMessage) {
        try {
            onMessage(message, handled);
        } catch (const std::exception& e) {
            handleException(e);
            // A filter that throws counts as having handled the message, so the message is not
            // dispatched.
            handled = true;
        }
    }
    if (!handled) port().dispatchMessage(message);
}

void Application::minimize() {
    minimized_ = true;
    if (onMinimize) onMinimize(this);
}

void Application::restore() {
    minimized_ = false;
    if (onRestore) onRestore(this);
}

int Application::hookMainWindow(MainWindowHook hook) {
    int id = nextHookId_++;
    hooks_[id] = std::move(hook);
    return id;
}

void Application::unhookMainWindow(int id) {
    hooks_.erase(id);
}

bool Application::runMainWindowHooks(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    bool handled = false;
    // A hook may remove itself while it runs.
    auto copy = hooks_;
    for (auto& [id, hook] : copy)
        if (hook(message, wParam, lParam)) handled = true;
    return handled;
}

void Application::handleException(const std::exception& e) {
    showException(e.what());
}

void Application::showException(const std::string& message) {
    port().messageBox(message, title, BoxIcon::Error);
}

WindowHandle Application::utilityWindow() {
    if (!utility_) {
        WindowOptions options;
        options.className = "TOrvoApplication";
        options.toolWindow = true;
        utility_ = port().createWindow(options, this);
    }
    return utility_;
}

unsigned Application::addTimer(Timer* timer, unsigned interval) {
    // Ids come from a counter that starts at 1 and only grows, so a removed id is not handed out
    // again.
    unsigned id = nextTimerId_++;
    timers_[id] = timer;
    port().setTimer(utilityWindow(), id, interval);
    return id;
}

void Application::removeTimer(unsigned id) {
    timers_.erase(id);
    if (utility_) port().killTimer(utility_, id);
}

intptr_t Application::handleMessage(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == msg::Timer) {
        auto it = timers_.find(static_cast<unsigned>(wParam));
        if (it != timers_.end()) {
            try {
                it->second->fire();
            } catch (const std::exception& e) {
                handleException(e);
            }
        }
    } else if (message == msg::Destroy) {
        // Stops the destructor from destroying a window that is already gone; the next addTimer
        // creates a new one.
        utility_ = 0;
    }
    return 0;
}

} // namespace orvo
