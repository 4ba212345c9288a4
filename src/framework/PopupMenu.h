#pragma once

#include "Component.h"
#include "MenuItem.h"
#include "platform/Geometry.h"

#include <vector>

namespace orvo {

// A menu shown at a screen point; the chosen item's OnClick runs.
class PopupMenu : public Component {
public:
    explicit PopupMenu(Component* owner);
    ~PopupMenu() override;
    const char* className() const override { return "TPopupMenu"; }

    // The menu owns the item.
    MenuItem* add(const std::string& name, const std::string& caption, NotifyEvent onClick);
    const std::vector<MenuItem*>& items() const { return items_; }
    // With automatic accelerators off, captions are shown exactly as given.
    bool autoHotkeys = true;

    void popup(Point screenPoint);

protected:
    void notification(Component* component, Operation operation) override;

private:
    std::vector<MenuItem*> items_;
};

} // namespace orvo
