#pragma once

#include "Control.h"

namespace orvo {

// An etched separator line: a dark and a light line side by side.
class Bevel : public Control {
public:
    explicit Bevel(Component* owner);
    const char* className() const override { return "TBevel"; }
    void paint(Canvas& canvas) override;

    bool vertical = true; // a left line; otherwise a top line
};

} // namespace orvo
