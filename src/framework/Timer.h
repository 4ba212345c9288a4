#pragma once

#include "Component.h"

namespace orvo {

// Calls OnTimer every Interval milliseconds while enabled.
class Timer : public Component {
public:
    explicit Timer(Component* owner);
    ~Timer() override;
    const char* className() const override { return "TTimer"; }

    bool enabled() const { return enabled_; }
    // Also ends a pause.
    void setEnabled(bool v);
    // A paused timer stays enabled but does not fire until the pause ends: for an owner that knows a
    // stretch of ticks would change nothing.
    bool paused() const { return paused_; }
    void setPaused(bool v);
    unsigned interval() const { return interval_; }
    void setInterval(unsigned ms);
    void loaded() override;
    void fire();

    NotifyEvent onTimer;

private:
    void update();

    bool enabled_ = true;
    bool paused_ = false;
    unsigned interval_ = 1000;
    unsigned id_ = 0;
};

} // namespace orvo
