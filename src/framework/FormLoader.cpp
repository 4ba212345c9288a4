/*
 * Builds the component tree a parsed description asks for under a Form. loadForm marks the root
 * loading and applies its properties; loadChildren then creates each child by class name, parents
 * controls to the enclosing windowed component, applies properties, binds the named field and
 * recurses. Every component, root first, is collected so that loaded() runs on each in creation
 * order only after the whole tree exists.
 */
#include "FormLoader.h"

#include "Control.h"
#include "Exception.h"
#include "Form.h"
#include "WinControl.h"

#include <vector>

namespace orvo {

namespace {

void applyProperties(Form& root, Component& target, const FormObject& obj) {
    for (const auto& [name, value] : obj.properties) {
        if (target.isEventProperty(name)) {
            // An event property holds the name of a handler looked up on the root, not a value to
            // set.
            const std::any* handler = root.findHandler(value.asString());
            if (!handler)
                throw Exception("Handler " + value.asString() + " not found for " + obj.name + "." + name);
            target.setEventHandler(name, *handler);
            continue;
        }
        if (!target.hasProperty(name))
            throw Exception("Property " + name + " does not exist on " + obj.name + " (" + obj.className +
                            ")");
        target.setProperty(name, value);
    }
}

void loadChildren(Form& root, Component& parent, const FormObject& obj, std::vector<Component*>& created) {
    for (const FormObject& child : obj.children) {
        // The root owns every created component, however deeply it is nested.
        Component* c = ClassRegistry::create(child.className, &root);
        c->setLoading(true);
        c->setName(child.name);
        created.push_back(c);
        if (auto* control = dynamic_cast<Control*>(c)) {
            auto* container = dynamic_cast<WinControl*>(&parent);
            if (!container) throw Exception(child.name + " needs a windowed parent");
            control->setParent(container);
        }
        applyProperties(root, *c, child);
        // Bound after the component's own properties are set but before any of its children are
        // created.
        root.bindNamedField(child.name, c);
        loadChildren(root, *c, child, created);
    }
}

} // namespace

void loadForm(Form& root, const FormObject& description) {
    std::vector<Component*> created{&root};
    root.setLoading(true);
    if (!description.name.empty()) root.setName(description.name);
    applyProperties(root, root, description);
    loadChildren(root, root, description, created);
    for (Component* c : created) c->loaded();
}

} // namespace orvo
