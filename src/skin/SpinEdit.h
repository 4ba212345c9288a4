#pragma once

#include "Skedit.h"
#include "SpinButtons.h"

namespace orvo::skin {

// An integer editor: the text holds the value, optional limits (only when MaxValue differs from MinValue),
// a step for the arrow buttons and the Up and Down keys, and a filter on typed characters.
class TskSpinEdit : public TskEdit {
public:
    explicit TskSpinEdit(Component* owner);
    const char* className() const override { return "TskSpinEdit"; }

    int minValue() const { return minValue_; }
    void setMinValue(int v) { minValue_ = v; }
    int maxValue() const { return maxValue_; }
    void setMaxValue(int v) { maxValue_ = v; }
    int increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }
    bool editorEnabled() const { return editorEnabled_; }
    void setEditorEnabled(bool v) { editorEnabled_ = v; }
    TskSpinButtons* button() const { return button_; }

    int checkValue(int v) const;
    // The text as a decimal integer, or MinValue when it is not one.
    int value() const;
    void setValue(int v);

    virtual bool isValidChar(char key) const;
    virtual void upClick(Component* sender);
    virtual void downClick(Component* sender);

    void cutToClipboard() override;
    void pasteFromClipboard() override;
    void keyDown(int& key, ShiftState shift) override;
    void keyPress(char& key) override;
    bool wantsKey(int key) const override;
    void focusLost() override;

protected:
    void uiStyleChanged() override;
    void resized() override;

private:
    void layoutButtons();

    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    TskSpinButtons* button_ = nullptr;
    bool editorEnabled_ = true;
};

} // namespace orvo::skin
