#include "HookSim.h"

#include "../RippleMessages.h"
#include "../zuduvive.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace orvo::hooksim {

namespace {

struct MouseEvent {
    uint32_t message;
    int x, y;
};

// Like the library's, the hook has a thread of its own with its own queue; an injected event waits until
// that thread has handled it, as the system waits for a low-level hook.
struct HookThread {
    explicit HookThread(WindowHandle window)
        : target(window) {}

    void serve() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            signal.wait(lock, [this] { return quit || !events.empty(); });
            if (events.empty()) return; // the quit comes after everything asked before it
            const MouseEvent e = events.front();
            events.pop_front();
            lock.unlock();
            port().postMessage(target, e.message, static_cast<uintptr_t>(static_cast<intptr_t>(e.x)), e.y);
            lock.lock();
            ++handled;
            signal.notify_all();
        }
    }

    void handle(const MouseEvent& e) {
        std::unique_lock<std::mutex> lock(mutex);
        if (quit) return;
        events.push_back(e);
        const uint64_t ticket = ++queued;
        signal.notify_all();
        signal.wait(lock, [&] { return handled >= ticket; });
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        signal.notify_all();
        thread.join();
    }

    const WindowHandle target;
    std::mutex mutex;
    std::condition_variable signal;
    std::deque<MouseEvent> events;
    uint64_t queued = 0, handled = 0;
    bool quit = false;
    std::thread thread;
};

std::mutex controlMutex; // one enable or disable at a time
std::mutex stateMutex;   // guards `running`
std::shared_ptr<HookThread> running;

std::shared_ptr<HookThread> current() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return running;
}

void stopRunning() {
    std::shared_ptr<HookThread> stopping;
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        stopping.swap(running);
    }
    if (stopping) stopping->stop();
}

// A test that ends with the hook on must not leave a joinable thread to the static destructors.
struct StopAtExit {
    ~StopAtExit() { stopRunning(); }
} stopAtExit;

void inject(uint32_t message, int x, int y) {
    if (std::shared_ptr<HookThread> hook = current()) hook->handle({message, x, y});
}

} // namespace

bool installed() {
    return current() != nullptr;
}

WindowHandle target() {
    std::shared_ptr<HookThread> hook = current();
    return hook ? hook->target : 0;
}

std::thread::id hookThread() {
    std::shared_ptr<HookThread> hook = current();
    return hook ? hook->thread.get_id() : std::thread::id();
}

void injectMove(int x, int y) {
    inject(hook::RippleMouseMove, x, y);
}
void injectLeft(int x, int y) {
    inject(hook::RippleLeftButton, x, y);
}
void injectRight(int x, int y) {
    inject(hook::RippleRightButton, x, y);
}

} // namespace orvo::hooksim

extern "C" {

void SetMouseEnabled(int32_t code, uintptr_t window) {
    using namespace orvo::hooksim;
    if (code != ZUDUVIVE_CODE) return;
    std::lock_guard<std::mutex> control(controlMutex);
    stopRunning();
    auto hook = std::make_shared<HookThread>(window);
    hook->thread = std::thread([raw = hook.get()] { raw->serve(); });
    std::lock_guard<std::mutex> lock(stateMutex);
    running = std::move(hook);
}

void SetMouseDisabled(void) {
    std::lock_guard<std::mutex> control(orvo::hooksim::controlMutex);
    orvo::hooksim::stopRunning();
}

} // extern "C"
