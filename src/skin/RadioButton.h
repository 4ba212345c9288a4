#pragma once

#include "CheckBox.h"

namespace orvo::skin {

// A check box that, once checked, unchecks its siblings of the same GroupIndex; clicking it when checked
// changes nothing.
class TskRadioButton : public TskCheckBox {
public:
    explicit TskRadioButton(Component* owner);
    const char* className() const override { return "TskRadioButton"; }

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int v) { groupIndex_ = v; }
    void unCheckGroup();

    void focusGained() override;

protected:
    bool getPicTransparent() const override { return true; }
    int getPicThemeIndex() const override;
    void checkStateChanged() override;
    void doClick() override;
    bool wantKeyUp() const override { return false; }

private:
    int groupIndex_ = 0;
};

} // namespace orvo::skin
