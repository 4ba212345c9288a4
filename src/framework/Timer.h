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
    void setEnabled(bool v);
    unsigned interval() const { return interval_; }
    void setInterval(unsigned ms);
    void loaded() override;
    void fire();

    NotifyEvent onTimer;

private:
    void update();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    unsigned id_ = 0;
};

} // namespace orvo
