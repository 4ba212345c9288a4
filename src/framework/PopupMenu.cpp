/*
 * Keeps an ordered list of MenuItems that the menu creates and owns. On popup it passes their
 * captions and enabled flags to the platform port, then clicks the item at the index that comes
 * back. Items leave the list through the Remove notification, which is what lets the destructor
 * empty it.
 */
#include "PopupMenu.h"

#include "Application.h"
#include "Form.h"

#include <algorithm>

namespace orvo {

PopupMenu::PopupMenu(Component* owner)
    : Component(owner) {}

// Each delete must take the item out of items_ through notification below; the loop stops only
// when that leaves the list empty.
PopupMenu::~PopupMenu() {
    while (!items_.empty()) delete items_.back();
}

MenuItem* PopupMenu::add(const std::string& name, const std::string& caption, NotifyEvent onClick) {
    auto* item = new MenuItem(this);
    item->setName(name);
    item->caption = caption;
    item->onClick = std::move(onClick);
    items_.push_back(item);
    return item;
}

void PopupMenu::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    if (operation == Operation::Remove)
        items_.erase(std::remove(items_.begin(), items_.end(), component), items_.end());
}

void PopupMenu::popup(Point screenPoint) {
    std::vector<MenuEntry> entries;
    for (MenuItem* item : items_) entries.push_back({item->caption, item->enabled});
    WindowHandle owner = 0;
    // With no application or no main form, the owner handle stays 0.
    if (Application* app = application(); app && app->mainForm()) owner = app->mainForm()->handle();
    int chosen = port().popupMenu(owner, screenPoint, entries);
    // An index outside 0..size-1, such as a negative one, clicks nothing.
    if (chosen >= 0 && chosen < static_cast<int>(items_.size())) items_[static_cast<size_t>(chosen)]->click();
}

} // namespace orvo
