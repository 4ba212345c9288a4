#pragma once

#include "PropertyValue.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class Component;

enum class Operation { Insert, Remove };

using NotifyEvent = std::function<void(Component* sender)>;

// Base of everything a form description can create: a name, an owner that destroys what it owns,
// removal notification, and published properties registered by name in the constructor.
class Component {
public:
    explicit Component(Component* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* className() const { return "TComponent"; }

    // Runs while the whole object still exists, before its destructors: handlers that reach into a
    // derived class (a form's OnDestroy) go here. destroy() calls it, then deletes.
    virtual void beforeDestruction() {}
    static void destroy(Component* component);

    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Component* owner() const { return owner_; }
    const std::vector<Component*>& components() const { return components_; }
    Component* findComponent(const std::string& name) const;

    bool isLoading() const { return loading_; }
    bool isDestroying() const { return destroying_; }
    void setLoading(bool loading) { loading_ = loading; }
    // Runs once the whole description has been read.
    virtual void loaded() { loading_ = false; }

    // Asks `other` to tell this component when it goes away, even if they share no owner.
    void freeNotification(Component* other);
    void removeFreeNotification(Component* other);

    // Published properties.
    bool hasProperty(const std::string& name) const { return properties_.count(name) != 0; }
    bool isEventProperty(const std::string& name) const;
    void setProperty(const std::string& name, const PropertyValue& value);
    PropertyValue property(const std::string& name) const;
    // Binds an event property to a handler published by the form (a std::function of the event's type).
    void setEventHandler(const std::string& name, const std::any& handler);

protected:
    // Component removal and insertion among the owned components and free-notification partners.
    virtual void notification(Component* component, Operation operation);

    void registerProperty(const std::string& name, std::function<PropertyValue()> getter,
                          std::function<void(const PropertyValue&)> setter);
    void registerIntProperty(const std::string& name, std::function<int()> get, std::function<void(int)> set);
    void registerBoolProperty(const std::string& name, std::function<bool()> get,
                              std::function<void(bool)> set);
    void registerStringProperty(const std::string& name, std::function<std::string()> get,
                                std::function<void(const std::string&)> set);
    template <typename Event> void registerEvent(const std::string& name, Event& slot) {
        events_[name] = [&slot](const std::any& handler) { slot = std::any_cast<Event>(handler); };
    }

private:
    void insertComponent(Component* c);
    void removeComponent(Component* c);

    struct Property {
        std::function<PropertyValue()> get;
        std::function<void(const PropertyValue&)> set;
    };

    std::string name_;
    Component* owner_ = nullptr;
    std::vector<Component*> components_;
    std::vector<Component*> freeNotifies_;
    std::map<std::string, Property> properties_;
    std::map<std::string, std::function<void(const std::any&)>> events_;
    bool loading_ = false;
    bool destroying_ = false;
};

// Creates components by class name for the form reader.
class ClassRegistry {
public:
    using Factory = std::function<Component*(Component* owner)>;
    static void add(const std::string& className, Factory factory);
    static Component* create(const std::string& className, Component* owner);
    static bool has(const std::string& className);
};

template <typename T> void registerClass(const std::string& name) {
    ClassRegistry::add(name, [](Component* owner) -> Component* { return new T(owner); });
}

} // namespace orvo
