#pragma once

#include "RadioButton.h"

namespace orvo::skin {

class TskCheckGroup;
class TskRadioGroup;

// An item of a check group: shows its focus whenever it has it, tab stop or not.
class TskCheckGroupButton : public TskCheckBox {
public:
    TskCheckGroupButton(Component* owner, TskCheckGroup* group);
    const char* className() const override { return "TskCheckGroupButton"; }
    TskCheckGroup* group() const { return group_; }

protected:
    bool needDrawFocus() const override;

private:
    TskCheckGroup* group_;
};

// An item of a radio group: shows its focus when checked and either it or its group has the focus; a click
// selects it only while the group allows changes. The arrow keys move the focus among the group's items.
class TskRadioGroupButton : public TskRadioButton {
public:
    TskRadioGroupButton(Component* owner, TskRadioGroup* group);
    const char* className() const override { return "TskRadioGroupButton"; }
    TskRadioGroup* group() const { return group_; }

    bool isRadioGroupItem() const override { return true; }
    bool wantsKey(int key) const override;
    void keyDown(int& key, ShiftState shift) override;

protected:
    bool needDrawFocus() const override;
    void doClick() override;

private:
    TskRadioGroup* group_;
};

} // namespace orvo::skin
