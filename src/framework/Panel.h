#pragma once

#include "WinControl.h"

namespace orvo {

// A plain container with an optional caption in its centre and a one-pixel bevel.
class Panel : public WinControl {
public:
    explicit Panel(Component* owner);
    const char* className() const override { return "TPanel"; }
    void paint(Canvas& canvas) override;

    bool bevelOuter = true; // raised one-pixel edge
    bool showCaption = true;
};

} // namespace orvo
