#pragma once

#include "UIStyle.h"
#include "framework/PropertyValue.h"
#include "framework/WinControl.h"

namespace orvo::skin {

class TskFileTheme;

// A control that follows the themed-control contract: both setters repaint from the chosen source.
class SkThemeable {
public:
    virtual TskUIStyle uiStyle() const = 0;
    virtual void setUIStyle(TskUIStyle style) = 0;
    virtual TskFileTheme* fileTheme() const = 0;
    virtual void setFileTheme(TskFileTheme* theme) = 0;

protected:
    ~SkThemeable() = default;
};

// Whether a control reads its items from `fileTheme`; otherwise from the built-in set `effectiveStyle`.
bool UsingFileTheme(const TskFileTheme* fileTheme, TskUIStyle style, TskUIStyle& effectiveStyle);

// The style a new control owned by `owner` starts with: that of the form's first TskForm child, else
// DeepBlue.
TskUIStyle GetSkinFormStyle(const Component* owner);

// Hands `style` and `fileTheme` to the direct children that carry both FileTheme and UIStyle.
void ContainerApplyUIStyle(WinControl* container, TskUIStyle style, TskFileTheme* fileTheme);

// UIStyle and FileTheme as a form description stores them.
PropertyValue StyleToProperty(TskUIStyle style);
TskUIStyle StyleFromProperty(const PropertyValue& value);
PropertyValue ComponentToProperty(const Component* component);
// The component named by `value` among the components of `self`'s owner; null for an empty name.
TskFileTheme* FileThemeFromProperty(const Component* self, const PropertyValue& value);

} // namespace orvo::skin
