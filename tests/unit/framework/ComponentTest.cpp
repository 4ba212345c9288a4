// Ownership, removal notification and published properties of components.
#include "framework/Component.h"
#include "framework/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvo::Component;
using orvo::Operation;

// Records what it is told, and its own destruction, in a shared log.
class Witness : public Component {
public:
    // The base constructor runs before setName, so an owner hears the insertion while the
    // newcomer's name is still unset.
    Witness(Component* owner, std::string label, std::vector<std::string>& log)
        : Component(owner)
        , label_(std::move(label))
        , log_(log) {
        setName(label_);
    }
    // Logs before the base destructor runs, so "~X" comes ahead of the removal notices that X's
    // destruction causes.
    ~Witness() override { log_.push_back("~" + label_); }

protected:
    void notification(Component* c, Operation op) override {
        // This guard explains the log on deleting the owner. O logs nothing, B (the last created)
        // goes first and A hears it, then A goes and A1 is not logged by A.
        if (isDestroying()) return; // being torn down: nothing to record
        log_.push_back(label_ + (op == Operation::Insert ? " +" : " -") + c->name());
    }

private:
    std::string label_;
    // A reference to the test's log, which must outlive every Witness that writes to it.
    std::vector<std::string>& log_;
};

class ComponentTest : public testing::Test {
protected:
    std::vector<std::string> log;
};

TEST_F(ComponentTest, OwnerDeletesWhatItOwnsLastCreatedFirst) {
    auto* owner = new Witness(nullptr, "O", log);
    auto* a = new Witness(owner, "A", log);
    new Witness(owner, "B", log);
    new Witness(a, "A1", log);
    EXPECT_EQ(owner->components().size(), 2u);
    EXPECT_EQ(owner->findComponent("B")->name(), "B");
    EXPECT_EQ(owner->findComponent("A1"), nullptr) << "only direct children";
    log.clear();
    delete owner;
    // Children are destroyed last created first (B before A), and each is destroyed after its
    // owner's "~" entry.
    EXPECT_EQ(log, (std::vector<std::string>{"~O", "~B", "A -B", "~A", "~A1"}));
}

TEST_F(ComponentTest, OwnerHearsInsertAndOwnerAndSiblingsHearRemoval) {
    Witness owner(nullptr, "O", log);
    new Witness(&owner, "A", log);
    auto* b = new Witness(&owner, "B", log);
    new Witness(&owner, "C", log);
    // Insertion is told from the base constructor, before the newcomer has a name.
    EXPECT_EQ(log, (std::vector<std::string>{"O +", "O +", "O +"}));
    log.clear();
    delete b;
    // After "~B", the owner hears the removal first, then B's siblings A and C in the order they
    // were created.
    EXPECT_EQ(log, (std::vector<std::string>{"~B", "O -B", "A -B", "C -B"}));
    EXPECT_EQ(owner.components().size(), 2u);
    EXPECT_EQ(owner.findComponent("B"), nullptr);
}

TEST_F(ComponentTest, FreeNotificationReachesPartnersWithoutAnOwner) {
    Witness a(nullptr, "A", log);
    auto* b = new Witness(nullptr, "B", log);
    auto* c = new Witness(nullptr, "C", log);
    a.freeNotification(b);
    // The second request must not add a second notice.
    a.freeNotification(b); // asking twice tells once
    // c asks to hear about a, and the test then expects a to hear when c is deleted as well.
    c->freeNotification(&a);
    delete b;
    EXPECT_EQ(log, (std::vector<std::string>{"~B", "A -B"}));
    log.clear();
    delete c;
    EXPECT_EQ(log, (std::vector<std::string>{"~C", "A -C"})) << "the link goes both ways";
}

TEST_F(ComponentTest, PartnerIsToldWhenTheOtherSideGoesFirst) {
    auto* a = new Witness(nullptr, "A", log);
    auto* b = new Witness(nullptr, "B", log);
    a->freeNotification(b);
    // Deleting a first must leave b with no link to a.
    delete a;
    log.clear();
    delete b; // must not reach the deleted partner
    EXPECT_EQ(log, (std::vector<std::string>{"~B"}));
}

TEST_F(ComponentTest, RemovedFreeNotificationIsSilentBothWays) {
    auto* a = new Witness(nullptr, "A", log);
    auto* b = new Witness(nullptr, "B", log);
    auto* c = new Witness(nullptr, "C", log);
    a->freeNotification(b);
    a->removeFreeNotification(b);
    b->freeNotification(c);
    // Removal asked for by c must also stop b's link to c.
    c->removeFreeNotification(b); // removal from the other side ends the link too
    delete b;
    EXPECT_EQ(log, (std::vector<std::string>{"~B"}));
    log.clear();
    delete a;
    delete c;
    EXPECT_EQ(log, (std::vector<std::string>{"~A", "~C"}));
}

// Deletes the shared victim, once, while being told about a removal.
class Dropper : public Component {
public:
    // victim points at a pointer shared between droppers. The first to be told sets it to null
    // before deleting, so the next one finds null and deletes nothing.
    explicit Dropper(Component** victim)
        : Component(nullptr)
        , victim_(victim) {}
    int told = 0;

protected:
    void notification(Component*, Operation op) override {
        // Only removal notices that arrive while it is alive are counted.
        if (op != Operation::Remove || isDestroying()) return;
        ++told;
        if (Component* v = *victim_) {
            *victim_ = nullptr;
            delete v;
        }
    }

private:
    Component** victim_;
};

TEST_F(ComponentTest, PartnerDeletedDuringNotificationIsNotToldAgain) {
    Component* victim = nullptr;
    Dropper first(&victim), second(&victim);
    auto* dying = new Component(nullptr);
    auto* doomed = new Component(nullptr);
    victim = doomed;
    dying->freeNotification(&first);
    dying->freeNotification(doomed);
    dying->freeNotification(&second);
    // Both droppers must be told exactly once. doomed is deleted partway through the notifications
    // and must not be told afterwards.
    delete dying; // whichever dropper hears first deletes `doomed`, which is then no partner any more
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(second.told, 1);
}

class Props : public Component {
public:
    // Each property is a getter and setter pair of lambdas capturing this, so they read and write
    // this object's fields.
    explicit Props(Component* owner)
        : Component(owner) {
        registerIntProperty(
            "Size", [this] { return size; }, [this](int v) { size = v; });
        registerBoolProperty(
            "On", [this] { return on; }, [this](bool v) { on = v; });
        registerStringProperty(
            "Label", [this] { return label; }, [this](const std::string& v) { label = v; });
        registerEvent("OnPing", onPing);
    }
    int size = 0;
    bool on = false;
    std::string label;
    orvo::NotifyEvent onPing;
};

TEST(ComponentProperties, SetAndReadByName) {
    Props p(nullptr);
    p.setProperty("Size", orvo::PropertyValue::ofInteger(12));
    // A bool is set from the identifier "True".
    p.setProperty("On", orvo::PropertyValue::ofIdentifier("True"));
    p.setProperty("Label", orvo::PropertyValue::ofString("hi"));
    EXPECT_EQ(p.size, 12);
    EXPECT_TRUE(p.on);
    EXPECT_EQ(p.label, "hi");
    EXPECT_EQ(p.property("Size").asInt(), 12);
    EXPECT_TRUE(p.property("On").asBool());
    EXPECT_EQ(p.property("Label").asString(), "hi");
    EXPECT_TRUE(p.hasProperty("Size"));
    EXPECT_FALSE(p.hasProperty("size")) << "names are exact";
    EXPECT_TRUE(p.isEventProperty("OnPing"));
    EXPECT_FALSE(p.isEventProperty("Size"));
}

TEST(ComponentProperties, MistakesRaiseFrameworkExceptions) {
    Props p(nullptr);
    EXPECT_THROW(p.setProperty("Nope", orvo::PropertyValue::ofInteger(1)), orvo::Exception);
    EXPECT_THROW(p.property("Nope"), orvo::Exception);
    // The type must match (a string for an int is refused), and the identifier must be a known
    // bool value.
    EXPECT_THROW(p.setProperty("Size", orvo::PropertyValue::ofString("x")), orvo::Exception);
    EXPECT_THROW(p.setProperty("On", orvo::PropertyValue::ofIdentifier("Maybe")), orvo::Exception);
    EXPECT_THROW(p.setEventHandler("OnNope", orvo::NotifyEvent()), orvo::Exception);
    // Setting a handler needs a known event name and a value of the event's own type, not an
    // arbitrary std::any.
    EXPECT_THROW(p.setEventHandler("OnPing", std::any(42)), orvo::Exception);
    int pinged = 0;
    p.setEventHandler("OnPing", orvo::NotifyEvent([&](Component*) { ++pinged; }));
    p.onPing(&p);
    EXPECT_EQ(pinged, 1);
}

TEST(ClassRegistry, CreatesByNameOrRaises) {
    orvo::registerClass<Props>("TPropsForRegistryTest");
    Component owner(nullptr);
    // The class is built by its registered name, with the given owner. An unregistered name throws
    // orvo::Exception.
    Component* c = orvo::ClassRegistry::create("TPropsForRegistryTest", &owner);
    EXPECT_NE(dynamic_cast<Props*>(c), nullptr);
    EXPECT_EQ(c->owner(), &owner);
    EXPECT_THROW(orvo::ClassRegistry::create("TNoSuchClass", &owner), orvo::Exception);
}

} // namespace
