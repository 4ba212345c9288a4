/*
 * Helpers shared by themed controls and the theme manager. They choose between a file theme and a
 * built-in style, find a form's style, and pass a style and theme to a container's children. They
 * also convert both to and from stored property values, raising an Exception on values they cannot
 * map.
 */
#include "Themeable.h"

#include "Skthemefile.h"
#include "framework/Exception.h"
#include "framework/Form.h"

#include <cstring>

namespace orvo::skin {

bool UsingFileTheme(const TskFileTheme* fileTheme, TskUIStyle style, TskUIStyle& effectiveStyle) {
    // Example: FromThemeFile with a missing or unusable theme falls back to DeepBlue and answers
    // false; any other style comes back unchanged.
    effectiveStyle = style;
    if (style != TskUIStyle::FromThemeFile) return false;
    if (fileTheme && fileTheme->canUse()) return true;
    effectiveStyle = TskUIStyle::DeepBlue;
    return false;
}

TskUIStyle GetSkinFormStyle(const Component* owner) {
    const auto* form = dynamic_cast<const Form*>(owner);
    if (!form) return TskUIStyle::DeepBlue;
    // The form frame control is known only by its class name and its UIStyle.
    for (const Control* c : form->controls())
        if (std::strcmp(c->className(), "TskForm") == 0 && c->hasProperty("UIStyle"))
            return StyleFromProperty(c->property("UIStyle"));
    return TskUIStyle::DeepBlue;
}

void ContainerApplyUIStyle(WinControl* container, TskUIStyle style, TskFileTheme* fileTheme) {
    if (!container) return;
    // The loop works on a copy of the child list.
    for (Control* c : std::vector<Control*>(container->controls())) {
        if (!c->hasProperty("FileTheme") || !c->hasProperty("UIStyle")) continue;
        if (auto* themed = dynamic_cast<SkThemeable*>(c)) {
            // Theme first, then style, so applying the style already sees the new theme; the
            // manager uses the opposite order.
            themed->setFileTheme(fileTheme);
            themed->setUIStyle(style);
        } else {
            c->setProperty("FileTheme", ComponentToProperty(fileTheme));
            c->setProperty("UIStyle", StyleToProperty(style));
        }
    }
}

PropertyValue StyleToProperty(TskUIStyle style) {
    return PropertyValue::ofIdentifier(StyleName(style));
}

TskUIStyle StyleFromProperty(const PropertyValue& value) {
    if (value.kind == PropertyValue::Kind::Integer) {
        // Integers 0 to 5 map to the six styles in declaration order; anything else raises.
        if (value.integer >= 0 && value.integer <= 5) return static_cast<TskUIStyle>(value.integer);
        throw Exception("UIStyle " + std::to_string(value.integer) + " is out of range");
    }
    TskUIStyle style;
    if (!StyleFromName(value.asString(), style)) throw Exception("Unknown UIStyle " + value.asString());
    return style;
}

PropertyValue ComponentToProperty(const Component* component) {
    return PropertyValue::ofIdentifier(component ? component->name() : std::string());
}

TskFileTheme* FileThemeFromProperty(const Component* self, const PropertyValue& value) {
    // An integer 0 and an empty name both mean no theme.
    if (value.kind == PropertyValue::Kind::Integer && value.integer == 0) return nullptr;
    const std::string& name = value.asString();
    if (name.empty()) return nullptr;
    const Component* owner = self->owner();
    // The name is looked up among the owner's components; a name that is missing, or that names
    // something other than a file theme, raises.
    Component* found = owner ? owner->findComponent(name) : nullptr;
    auto* theme = dynamic_cast<TskFileTheme*>(found);
    if (!theme) throw Exception("FileTheme " + name + " is not a file theme on this form");
    return theme;
}

} // namespace orvo::skin
