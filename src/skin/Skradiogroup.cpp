/*
 * A check group of radio buttons whose selection is read and set as an index. The ItemIndex
 * property is bound to that getter and setter.
 */
#include "Skradiogroup.h"

#include "GroupButtons.h"

namespace orvo::skin {

TskRadioGroup::TskRadioGroup(Component* owner)
    : TskCheckGroup(owner) {
    registerIntProperty(
        "ItemIndex", [this] { return itemIndex(); }, [this](int v) { setItemIndex(v); });
}

TskCheckBox* TskRadioGroup::createAButton() {
    return new TskRadioGroupButton(this, this);
}

int TskRadioGroup::itemIndex() const {
    const auto& b = buttons();
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i]->checked()) return static_cast<int>(i);
    return -1;
}

void TskRadioGroup::setItemIndex(int v) {
    const int count = static_cast<int>(buttons().size());
    // Accepted values run from -1 to count-1; with no buttons only -1 passes.
    if (v > count - 1 || v < -1) return;
    if (v == -1) {
        for (TskCheckBox* b : buttons()) b->setChecked(false);
        return;
    }
    // Only the chosen button is set checked here.
    buttons()[static_cast<size_t>(v)]->setChecked(true);
}

void TskRadioGroup::focusUpdate() {
    const int i = itemIndex();
    // Focus goes to the selected button; nothing happens when none is selected.
    if (i >= 0 && i < static_cast<int>(buttons().size())) buttons()[static_cast<size_t>(i)]->setFocus();
}

} // namespace orvo::skin
