/*
 * Publishes a menu item's caption, enabled flag and OnClick event so a form description can set
 * them; click() calls the handler only when one is bound.
 */
#include "MenuItem.h"

namespace orvo {

MenuItem::MenuItem(Component* owner)
    : Component(owner) {
    registerStringProperty(
        "Caption", [this] { return caption; }, [this](const std::string& v) { caption = v; });
    registerBoolProperty(
        "Enabled", [this] { return enabled; }, [this](bool v) { enabled = v; });
    registerEvent("OnClick", onClick);
}

} // namespace orvo
