#pragma once

#include "Component.h"

#include <string>

namespace orvo {

// One entry of a popup menu.
class MenuItem : public Component {
public:
    explicit MenuItem(Component* owner);
    const char* className() const override { return "TMenuItem"; }

    std::string caption;
    bool enabled = true;
    NotifyEvent onClick;

    void click() {
        if (onClick) onClick(this);
    }
};

} // namespace orvo
