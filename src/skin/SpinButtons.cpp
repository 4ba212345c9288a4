/*
 * Implements a spin control of two arrow buttons stacked vertically, overlapping by one pixel row.
 * The UI style and file theme live in the buttons, and the getters read them back from the up
 * button. Clicks and held-button repeats from either button go through btnClick, which raises
 * OnUpClick or OnDownClick. Layout is skipped while loading and redone in loaded().
 */
#include "SpinButtons.h"

#include "platform/Messages.h"

#include <algorithm>

namespace orvo::skin {

TskSpinButtons::TskSpinButtons(Component* owner)
    : WinControl(owner) {
    setControlStyle((controlStyle() | csOpaque) & ~static_cast<unsigned>(csAcceptsControls));
    // The base setBounds is called directly because the buttons do not exist yet.
    WinControl::setBounds(0, 0, 20, 25);
    for (TskArrowButton** slot : {&up_, &down_}) {
        auto* b = new TskArrowButton(this);
        b->setParent(this);
        b->setTabStop(false);
        // A held button repeats its click through onMouseContinuouslyDown at this interval.
        b->setMouseContinuouslyDownInterval(400);
        b->setVisible(true);
        b->setEnabled(true);
        b->onClick = [this](Component* sender) { btnClick(sender); };
        b->onMouseContinuouslyDown = [this](Component* sender) { btnClick(sender); };
        *slot = b;
    }
    down_->setArrow(TskArrowButtonType::skDown);
    registerProperty(
        "UIStyle", [this] { return StyleToProperty(uiStyle()); },
        [this](const PropertyValue& v) { setUIStyle(StyleFromProperty(v)); });
    registerProperty(
        "FileTheme", [this] { return ComponentToProperty(fileTheme()); },
        [this](const PropertyValue& v) { setFileTheme(FileThemeFromProperty(this, v)); });
    registerEvent("OnUpClick", onUpClick);
    registerEvent("OnDownClick", onDownClick);
    layout(width(), height());
}

void TskSpinButtons::btnClick(Component* sender) {
    // Any sender other than the up button counts as a down click.
    if (sender == up_) {
        if (onUpClick) onUpClick(this);
    } else if (onDownClick) {
        onDownClick(this);
    }
}

TskUIStyle TskSpinButtons::uiStyle() const {
    // Before the buttons exist the style falls back to DeepBlue.
    return up_ ? up_->uiStyle() : TskUIStyle::DeepBlue;
}

void TskSpinButtons::setUIStyle(TskUIStyle style) {
    if (up_) up_->setUIStyle(style);
    if (down_) down_->setUIStyle(style);
}

TskFileTheme* TskSpinButtons::fileTheme() const {
    return up_ ? up_->fileTheme() : nullptr;
}

void TskSpinButtons::setFileTheme(TskFileTheme* theme) {
    if (up_) up_->setFileTheme(theme);
    if (down_) down_->setFileTheme(theme);
    // The current style is applied again after the theme changes.
    setUIStyle(uiStyle());
}

void TskSpinButtons::layout(int w, int h) {
    if (!up_ || !down_ || isLoading()) return;
    w = std::max(w, 15);
    // The halves share one row: height 25 gives the up button 0..13 and the down button 12..25.
    const int upHeight = h / 2 + 1;
    up_->setBounds(0, 0, w, upHeight);
    down_->setBounds(0, upHeight - 1, w, h - upHeight + 1);
}

void TskSpinButtons::setBounds(int left, int top, int width, int height) {
    if (up_ && down_ && !isLoading()) {
        // A width under 15 is raised to 15 for the control as well as for the buttons.
        width = std::max(width, 15);
        layout(width, height);
    }
    WinControl::setBounds(left, top, width, height);
}

void TskSpinButtons::loaded() {
    WinControl::loaded();
    layout(width(), height());
}

void TskSpinButtons::keyDown(int& key, ShiftState shift) {
    WinControl::keyDown(key, shift);
    // Arrow keys click the matching button, which leads back to btnClick.
    if (key == vk::Up)
        up_->click();
    else if (key == vk::Down)
        down_->click();
}

} // namespace orvo::skin
