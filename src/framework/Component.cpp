/*
 * Keeps the ownership tree and the notification links between components, name-keyed property and
 * event tables, and a process-wide table of factories that create components by class name. An
 * owner holds raw pointers to what it owns and deletes them in its destructor. Free-notification
 * links are stored on both sides, so the destruction of either side can clear the other.
 * Properties go through getter and setter pairs registered by subclasses. Events store a callback
 * that assigns a std::any handler into a member slot.
 */
#include "Component.h"

#include "Exception.h"

#include <algorithm>

namespace orvo {

Component::Component(Component* owner) {
    if (owner) owner->insertComponent(this);
}

Component::~Component() {
    // This is set first so that code reached from the notifications below sees isDestroying() as
    // true.
    destroying_ = true;
    // One partner at a time: a notified partner may free others of the list.
    while (!freeNotifies_.empty()) {
        Component* c = freeNotifies_.back();
        freeNotifies_.pop_back();
        // The link is removed on both sides before notifying, so the partner's handler no longer
        // finds this component in its list.
        c->removeFreeNotification(this);
        c->notification(this, Operation::Remove);
    }
    // Owned components go last-created first, each telling the others it is gone.
    while (!components_.empty()) {
        Component* c = components_.back();
        // The child's destructor calls removeComponent on this owner, which shrinks components_,
        // so the loop ends.
        destroy(c); // removes itself from this list
    }
    // A component that its owner is destroying still reaches here, and removeComponent then drops
    // it from the owner's list.
    if (owner_) owner_->removeComponent(this);
}

void Component::destroy(Component* component) {
    if (!component) return;
    component->beforeDestruction();
    delete component;
}

Component* Component::findComponent(const std::string& name) const {
    for (Component* c : components_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Component::insertComponent(Component* c) {
    c->owner_ = this;
    components_.push_back(c);
    notification(c, Operation::Insert);
}

void Component::removeComponent(Component* c) {
    // The owner is told first, while c is still listed, then each remaining sibling is told so it
    // can drop any reference to c.
    notification(c, Operation::Remove);
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
    c->owner_ = nullptr;
    for (Component* other : components_) other->notification(c, Operation::Remove);
}

void Component::freeNotification(Component* other) {
    // Links both ways without duplicates; a null partner or the component itself is ignored.
    if (!other || other == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end())
        freeNotifies_.push_back(other);
    if (std::find(other->freeNotifies_.begin(), other->freeNotifies_.end(), this) ==
        other->freeNotifies_.end())
        other->freeNotifies_.push_back(this);
}

void Component::removeFreeNotification(Component* other) {
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), other), freeNotifies_.end());
    // The link is shared: leaving it on the other side would leave that side a dangling pointer.
    if (other)
        other->freeNotifies_.erase(
            std::remove(other->freeNotifies_.begin(), other->freeNotifies_.end(), this),
            other->freeNotifies_.end());
}

void Component::notification(Component*, Operation) {}

bool Component::isEventProperty(const std::string& name) const {
    return events_.count(name) != 0;
}

void Component::setProperty(const std::string& name, const PropertyValue& value) {
    auto it = properties_.find(name);
    // An unknown name and a property registered with an empty setter are both reported as not
    // existing.
    if (it == properties_.end() || !it->second.set) throw Exception("Property " + name + " does not exist");
    it->second.set(value);
}

PropertyValue Component::property(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end() || !it->second.get) throw Exception("Property " + name + " does not exist");
    return it->second.get();
}

void Component::setEventHandler(const std::string& name, const std::any& handler) {
    auto it = events_.find(name);
    if (it == events_.end()) throw Exception("Event " + name + " does not exist");
    // registerEvent's callback does std::any_cast to the slot's exact std::function type, so a
    // handler of any other type throws bad_any_cast, which is turned here into an Exception.
    try {
        it->second(handler);
    } catch (const std::bad_any_cast&) {
        throw Exception("Handler for " + name + " has the wrong type");
    }
}

void Component::registerProperty(const std::string& name, std::function<PropertyValue()> getter,
                                 std::function<void(const PropertyValue&)> setter) {
    // Registering a name again replaces the earlier pair, so a subclass can redefine a base
    // property.
    properties_[name] = {std::move(getter), std::move(setter)};
}

void Component::registerIntProperty(const std::string& name, std::function<int()> get,
                                    std::function<void(int)> set) {
    registerProperty(
        name, [get] { return PropertyValue::ofInteger(get()); },
        [set](const PropertyValue& v) { set(v.asInt()); });
}

void Component::registerBoolProperty(const std::string& name, std::function<bool()> get,
                                     std::function<void(bool)> set) {
    registerProperty(
        name, [get] { return PropertyValue::ofBool(get()); },
        [set](const PropertyValue& v) { set(v.asBool()); });
}

void Component::registerStringProperty(const std::string& name, std::function<std::string()> get,
                                       std::function<void(const std::string&)> set) {
    registerProperty(
        name, [get] { return PropertyValue::ofString(get()); },
        [set](const PropertyValue& v) { set(v.asString()); });
}

namespace {
std::map<std::string, ClassRegistry::Factory>& factories() {
    // A function-local static, so the map exists before any registration made during static
    // initialization.
    static std::map<std::string, ClassRegistry::Factory> map;
    return map;
}
} // namespace

void ClassRegistry::add(const std::string& className, Factory factory) {
    factories()[className] = std::move(factory);
}

Component* ClassRegistry::create(const std::string& className, Component* owner) {
    auto it = factories().find(className);
    if (it == factories().end()) throw Exception("Class " + className + " not found");
    return it->second(owner);
}

bool ClassRegistry::has(const std::string& className) {
    return factories().count(className) != 0;
}

} // namespace orvo
