#pragma once

#include "ArrowButton.h"
#include "Themeable.h"
#include "framework/WinControl.h"

namespace orvo::skin {

// Two arrow buttons stacked with one shared pixel row; a click or a repeat on either reports which.
class TskSpinButtons : public WinControl, public SkThemeable {
public:
    explicit TskSpinButtons(Component* owner);
    const char* className() const override { return "TskSpinButtons"; }

    TskArrowButton* upButton() const { return up_; }
    TskArrowButton* downButton() const { return down_; }
    void btnClick(Component* sender);

    TskUIStyle uiStyle() const override;
    void setUIStyle(TskUIStyle style) override;
    TskFileTheme* fileTheme() const override;
    void setFileTheme(TskFileTheme* theme) override;

    void setBounds(int left, int top, int width, int height) override;
    void keyDown(int& key, ShiftState shift) override;
    void loaded() override;

    NotifyEvent onUpClick;
    NotifyEvent onDownClick;

private:
    void layout(int w, int h);

    TskArrowButton* up_ = nullptr;
    TskArrowButton* down_ = nullptr;
};

} // namespace orvo::skin
