/*
 * Publishes the manager's style, file theme and list of component names as properties, and pushes
 * the style and theme to each listed component on the owning form. Every SetUIStyle or
 * SetFileTheme call runs UpdateAll at once, and the change event fires only when the style value
 * differs. Removal notifications prune the name list and drop the linked theme.
 */
#include "ThemeManager.h"
#include "ThemeLink.h"

#include "framework/Exception.h"
#include "framework/Form.h"

#include <algorithm>
#include <strings.h>

namespace orvo::skin {

TskThemeManager::TskThemeManager(Component* owner)
    : Component(owner) {
    registerProperty(
        "UIStyle", [this] { return StyleToProperty(uiStyle_); },
        [this](const PropertyValue& v) { SetUIStyle(StyleFromProperty(v)); });
    registerProperty(
        "FileTheme", [this] { return ComponentToProperty(fileTheme_); },
        [this](const PropertyValue& v) { SetFileTheme(FileThemeFromProperty(this, v)); });
    registerProperty(
        "CompList.Strings",
        [this] {
            PropertyValue v;
            v.kind = PropertyValue::Kind::List;
            v.items = compList_;
            return v;
        },
        [this](const PropertyValue& v) {
            if (v.kind != PropertyValue::Kind::List)
                throw Exception("CompList.Strings needs a list of names");
            SetList(v.items);
        });
    registerEvent("OnUIStyleChanged", onUIStyleChanged);
    // The initial style equals the field's default, so no change event fires, and the list is
    // still empty, so nothing is pushed.
    SetUIStyle(TskUIStyle::DeepBlue);
}

void TskThemeManager::SetUIStyle(TskUIStyle value) {
    const TskUIStyle old = uiStyle_;
    uiStyle_ = value;
    // Components are updated even when the value is unchanged; only the event depends on a real
    // change.
    UpdateAll();
    if (value != old && onUIStyleChanged) onUIStyleChanged(this);
}

void TskThemeManager::SetFileTheme(TskFileTheme* value) {
    linkFileTheme(*this, fileTheme_, value);
    // Reapplying the current style is what pushes the new theme out to the listed components.
    SetUIStyle(uiStyle_);
}

void TskThemeManager::UpdateAll() {
    const auto* form = dynamic_cast<const Form*>(owner());
    if (!form) return;
    // Iterates over a copy, so the loop does not depend on compList_ staying unchanged while
    // components are updated.
    for (const std::string& name : std::vector<std::string>(compList_)) {
        Component* c = form->findComponent(name);
        if (!c) continue;
        // Style first, then theme: the opposite of a container handing its style down.
        if (auto* themed = dynamic_cast<SkThemeable*>(c)) {
            themed->setUIStyle(uiStyle_);
            themed->setFileTheme(fileTheme_);
        } else if (c->hasProperty("UIStyle") && c->hasProperty("FileTheme")) {
            c->setProperty("UIStyle", StyleToProperty(uiStyle_));
            c->setProperty("FileTheme", ComponentToProperty(fileTheme_));
        }
    }
}

void TskThemeManager::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    // Only removals of components other than the manager itself matter here.
    if (operation != Operation::Remove || !component || component == this) return;
    const std::string& gone = component->name();
    // An unnamed component can match no list entry; names are compared ignoring letter case, and
    // every matching entry is removed.
    if (!gone.empty())
        compList_.erase(
            std::remove_if(compList_.begin(), compList_.end(),
                           [&](const std::string& n) { return strcasecmp(n.c_str(), gone.c_str()) == 0; }),
            compList_.end());
    if (component == fileTheme_) {
        fileTheme_ = nullptr;
        // Losing the theme resets the style to DeepBlue directly, without UpdateAll or the change
        // event.
        uiStyle_ = TskUIStyle::DeepBlue;
    }
}

} // namespace orvo::skin
