/*
 * Item buttons for check and radio groups, each keeping a pointer to its group. A radio item shows
 * focus only while checked, and only when it or its group is focused. Its clicks pass only when
 * the parent group can be modified. Arrow keys move focus among the group's buttons.
 */
#include "GroupButtons.h"

#include "Skradiogroup.h"
#include "platform/Messages.h"

#include <algorithm>

namespace orvo::skin {

TskCheckGroupButton::TskCheckGroupButton(Component* owner, TskCheckGroup* group)
    : TskCheckBox(owner)
    , group_(group) {}

bool TskCheckGroupButton::needDrawFocus() const {
    return focused();
}

TskRadioGroupButton::TskRadioGroupButton(Component* owner, TskRadioGroup* group)
    : TskRadioButton(owner)
    , group_(group) {}

bool TskRadioGroupButton::needDrawFocus() const {
    return checked() && (focused() || (group_ && group_->focused()));
}

void TskRadioGroupButton::doClick() {
    auto* g = dynamic_cast<TskRadioGroup*>(parent());
    // The parent, not the stored group, decides whether the click goes through.
    if (g && g->canModify()) TskRadioButton::doClick();
}

bool TskRadioGroupButton::wantsKey(int key) const {
    return key == vk::Left || key == vk::Right || key == vk::Up || key == vk::Down;
}

void TskRadioGroupButton::keyDown(int& key, ShiftState shift) {
    TskRadioButton::keyDown(key, shift);
    if (!wantsKey(key) || !group_) return;
    // The system's dialog navigation among the items of one group: on to the next usable item, wrapping.
    const auto& items = group_->buttons();
    const int n = static_cast<int>(items.size());
    const auto it = std::find(items.begin(), items.end(), this);
    if (it == items.end() || n < 2) return;
    // Stepping by n - 1 is one step back modulo n. With n = 4 at index 0, Left goes to 3.
    const int step = key == vk::Right || key == vk::Down ? 1 : n - 1;
    int i = static_cast<int>(it - items.begin());
    // At most n - 1 other items are tried; if none can take focus, focus stays put.
    for (int tries = 1; tries < n; ++tries) {
        i = (i + step) % n;
        if (items[static_cast<size_t>(i)]->canFocus()) {
            items[static_cast<size_t>(i)]->setFocus();
            return;
        }
    }
}

} // namespace orvo::skin
