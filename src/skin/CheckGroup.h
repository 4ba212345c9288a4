#pragma once

#include "CheckBox.h"
#include "Skgroupbox.h"

#include <string>
#include <vector>

namespace orvo::skin {

// A group box that makes one skinned item button per line of Items and arranges them column by column.
// Every change of an item's Checked fires the group's own OnClick (none while the form is loading).
class TskCheckGroup : public TskCustomGroupBox {
public:
    explicit TskCheckGroup(Component* owner);
    ~TskCheckGroup() override;
    const char* className() const override { return "TskCheckGroup"; }

    const std::vector<std::string>& items() const { return items_; }
    void setItems(const std::vector<std::string>& lines);
    const std::vector<TskCheckBox*>& buttons() const { return buttons_; }
    int columns() const { return columns_; }
    void setColumns(int v);
    int topMargin() const { return topMargin_; }
    void setTopMargin(int v);
    Color fontColor() const { return font().color; }
    void setFontColor(Color c);

    bool getChecked(int index) const;
    void setChecked(int index, bool value);
    bool getItemEnabled(int index) const;
    void setItemEnabled(int index, bool value);

    void setTransparent(bool v) override;
    void updateUIStyle(TskUIStyle style, TskFileTheme* theme) override;
    void doClick(Component* sender);
    void arrangeButtons();
    void focusGained() override;

    // Own event; it hides the framework's click event of the same name.
    NotifyEvent onClick;

protected:
    virtual void newClick() {}
    virtual TskCheckBox* createAButton();
    virtual void focusUpdate();
    void fontChanged() override;
    void resized() override;

private:
    void itemChanged();
    bool updateButtons();
    TskCheckBox* itemAt(int index) const;

    std::vector<std::string> items_;
    std::vector<TskCheckBox*> buttons_;
    int columns_ = 1;
    int topMargin_ = 8;
};

} // namespace orvo::skin
