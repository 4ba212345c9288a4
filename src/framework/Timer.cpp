/*
 * Keeps at most one application timer registered for this component. update rebuilds it whenever
 * enabled, paused or the interval changes, and again after loading. It always removes the old
 * timer first, then registers a new one only outside loading, when enabled, not paused and with a
 * nonzero interval.
 */
#include "Timer.h"

#include "Application.h"

namespace orvo {

Timer::Timer(Component* owner)
    : Component(owner) {
    registerBoolProperty(
        "Enabled", [this] { return enabled_; }, [this](bool v) { setEnabled(v); });
    // Negative stored intervals become 0, which registers no timer.
    registerIntProperty(
        "Interval", [this] { return static_cast<int>(interval_); },
        [this](int v) { setInterval(v < 0 ? 0 : static_cast<unsigned>(v)); });
    registerEvent("OnTimer", onTimer);
    update();
}

Timer::~Timer() {
    if (id_ && application()) application()->removeTimer(id_);
}

void Timer::setEnabled(bool v) {
    // A repeated value still goes on while paused, so setEnabled(true) ends a pause.
    if (v == enabled_ && !paused_) return;
    enabled_ = v;
    paused_ = false;
    update();
}

void Timer::setPaused(bool v) {
    if (v == paused_) return;
    paused_ = v;
    update();
}

void Timer::setInterval(unsigned ms) {
    if (ms == interval_) return;
    interval_ = ms;
    update();
}

void Timer::loaded() {
    Component::loaded();
    update();
}

void Timer::update() {
    Application* app = application();
    // Removing first means id_ never names a timer that no longer matches the settings.
    if (id_ && app) app->removeTimer(id_);
    id_ = 0;
    // While loading, properties are still arriving; loaded() calls update again once they are all
    // set.
    if (isLoading() || !app) return;
    // Runs without a handler too: OnTimer is a plain field, so assigning it later cannot start anything.
    if (enabled_ && !paused_ && interval_ > 0) id_ = app->addTimer(this, interval_);
}

void Timer::fire() {
    if (onTimer) onTimer(this);
}

} // namespace orvo
