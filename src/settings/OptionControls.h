#pragma once

#include <functional>
#include <string>

namespace orvo {

// What loading and saving need of the page controls. A value control clamps on the way in and runs
// its change handler when the value actually changes; a check control runs its click handler when its
// state changes.
class ValueControl {
public:
    virtual ~ValueControl() = default;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setVisible(bool visible) = 0;
};

class CheckControl {
public:
    virtual ~CheckControl() = default;
    virtual bool checked() const = 0;
    virtual void setChecked(bool checked) = 0;
};

class TextControl {
public:
    virtual ~TextControl() = default;
    virtual void setText(const std::string& text) = 0;
};

// The settings window's editors, by role. Every pointer is set before loading or saving.
struct OptionControls {
    // Screen page
    ValueControl* left = nullptr;
    ValueControl* right = nullptr;
    ValueControl* top = nullptr;
    ValueControl* bottom = nullptr;
    ValueControl* mirrorTop = nullptr;
    ValueControl* mirrorBottom = nullptr;
    CheckControl* icon = nullptr;
    CheckControl* mirror = nullptr;
    ValueControl* mirrorPerspective = nullptr;
    // Mouse page
    CheckControl* mouseMove = nullptr;
    ValueControl* moveStrength = nullptr;
    CheckControl* mouseLeft = nullptr;
    ValueControl* leftStrength = nullptr;
    CheckControl* mouseRight = nullptr;
    ValueControl* rightStrength = nullptr;
    TextControl* moveLabel = nullptr;
    TextControl* leftLabel = nullptr;
    TextControl* rightLabel = nullptr;
    // Duzada page
    CheckControl* ripple = nullptr;
    ValueControl* frequency = nullptr;
    ValueControl* amplitude = nullptr;
    ValueControl* ripplePerspective = nullptr;
    ValueControl* speed = nullptr;
    ValueControl* direction = nullptr; // selected item, -1 for none; an index out of range is ignored
    // System page
    CheckControl* run = nullptr;
    CheckControl* screenSaver = nullptr;
    CheckControl* optimizationAuto = nullptr;
    CheckControl* optimizationYes = nullptr;
    CheckControl* optimizationNo = nullptr;
    ValueControl* refresh = nullptr;
    TextControl* refreshLabel = nullptr;
    // The main window's plain integer beside the three radio buttons.
    int* optimization = nullptr;
    // Refreshes the four ripple labels (the ripple page's shared change handler).
    std::function<void()> refreshRippleLabels;
};

} // namespace orvo
