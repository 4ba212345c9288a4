#pragma once

#include "CheckGroup.h"

namespace orvo::skin {

// A check group whose items are radio buttons: one selection, exposed as ItemIndex; the group's OnClick
// fires once per new selection.
class TskRadioGroup : public TskCheckGroup {
public:
    explicit TskRadioGroup(Component* owner);
    const char* className() const override { return "TskRadioGroup"; }

    // The first checked item, or -1.
    int itemIndex() const;
    // Out-of-range values are ignored; -1 unchecks every item.
    void setItemIndex(int v);
    virtual bool canModify() const { return true; }

protected:
    TskCheckBox* createAButton() override;
    void focusUpdate() override;
};

} // namespace orvo::skin
