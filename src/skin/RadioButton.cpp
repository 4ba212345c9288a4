/*
 * Makes the check box behave as a radio item. Checking it unchecks same-GroupIndex siblings under
 * the same parent. A click only ever checks it. Gaining focus from another radio group item clicks
 * it, so arrow navigation also selects.
 */
#include "RadioButton.h"

#include "Skthemes.h"
#include "framework/Form.h"

#include <vector>

namespace orvo::skin {

TskRadioButton::TskRadioButton(Component* owner)
    : TskCheckBox(owner) {
    setControlStyle(controlStyle() | csDoubleClicks);
    registerIntProperty(
        "GroupIndex", [this] { return groupIndex_; }, [this](int v) { setGroupIndex(v); });
}

int TskRadioButton::getPicThemeIndex() const {
    return item::RadioButtonImage;
}

void TskRadioButton::unCheckGroup() {
    WinControl* p = parent();
    if (!p) return;
    // Iterates over a copy of the parent's control list. Buttons in other parents are never
    // touched, even with the same GroupIndex.
    for (Control* c : std::vector<Control*>(p->controls())) {
        auto* other = dynamic_cast<TskRadioButton*>(c);
        if (other && other != this && other->groupIndex_ == groupIndex_) other->setChecked(false);
    }
}

void TskRadioButton::checkStateChanged() {
    // Only a change to checked unchecks the group and reaches the base handler; an uncheck returns
    // here.
    if (!checked()) return;
    unCheckGroup();
    TskCheckBox::checkStateChanged();
}

void TskRadioButton::doClick() {
    if (!checked()) setChecked(true);
}

void TskRadioButton::focusGained() {
    TskCheckBox::focusGained();
    // Arrow navigation among a radio group's items selects the item that receives the focus.
    const Form* f = form();
    const WinControl* previous = f ? f->previousActiveControl() : nullptr;
    const auto* item = dynamic_cast<const TskCheckBox*>(previous);
    // Focus from a control that is not a radio group item, or from none, leaves the check state
    // alone.
    if (item && item != this && item->isRadioGroupItem()) click();
}

} // namespace orvo::skin
