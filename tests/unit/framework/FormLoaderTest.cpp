// Loading a description onto a form: creation by class, stored order, events, fields, loaded().
#include "framework/Exception.h"
#include "framework/Form.h"
#include "framework/Framework.h"
#include "framework/Label.h"
#include "framework/Panel.h"
#include "framework/TextRenderer.h"
#include "SimFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvo::Component;

// The loader creates Probes through the class registry, so the log cannot be passed to their
// constructor. It is reached through this pointer instead, which is null outside a fixture so
// stray Probes log nothing.
std::vector<std::string>* gLog = nullptr;

// Logs each setter call with whether it ran while loading, and its loaded() call.
class Probe : public Component {
public:
    explicit Probe(Component* owner)
        : Component(owner) {
        // The Alpha setter logs and then stores. The Beta setter only logs and its getter always
        // gives 0, so Beta exists only to show setter order.
        registerIntProperty(
            "Alpha", [this] { return alpha; }, [this](int v) { record("Alpha", v), alpha = v; });
        registerIntProperty(
            "Beta", [this] { return 0; }, [this](int v) { record("Beta", v); });
        registerEvent("OnPing", onPing);
    }
    void loaded() override {
        if (gLog) gLog->push_back("loaded " + name() + (isLoading() ? " (loading)" : ""));
        Component::loaded();
    }
    int alpha = 0;
    orvo::NotifyEvent onPing;

private:
    void record(const char* what, int v) {
        // A trailing " L" marks a setter that ran while isLoading() was true.
        if (gLog) gLog->push_back(name() + "." + what + "=" + std::to_string(v) + (isLoading() ? " L" : ""));
    }
};

class ProbeForm : public orvo::Form {
public:
    explicit ProbeForm(Component* owner)
        : Form(owner) {
        // These names are what `OnPing = DoPing` and `OnClick = PanelClick` in a description
        // resolve to. pingedBy keeps the senders in call order.
        publishHandler<orvo::NotifyEvent>("DoPing",
                                          [this](Component* sender) { pingedBy.push_back(sender); });
        publishHandler<orvo::NotifyEvent>("PanelClick", [this](Component*) { ++panelClicks; });
        // After loading, the component named First is stored in `first`, and likewise for Holder
        // and Caption1.
        bindField("First", first);
        bindField("Holder", holder);
        bindField("Caption1", caption1);
    }
    Probe* first = nullptr;
    orvo::Panel* holder = nullptr;
    orvo::Label* caption1 = nullptr;
    std::vector<Component*> pingedBy;
    int panelClicks = 0;
};

class FormLoaderTest : public SimApp {
protected:
    FormLoaderTest() {
        // The classes must be registered before any load, so that TProbe in a description creates
        // a Probe.
        orvo::registerFrameworkClasses();
        orvo::registerClass<Probe>("TProbe");
        gLog = &log;
    }
    // The pointer is cleared in the destructor body, before the members log and form are
    // destroyed.
    ~FormLoaderTest() override { gLog = nullptr; }

    std::vector<std::string> log;
    ProbeForm form{nullptr};
};

const char* const kDescription = R"(object Root: TProbeForm
  Caption = 'Loaded'
  Width = 200
  object First: TProbe
    Beta = 2
    Alpha = 1
    OnPing = DoPing
  end
  object Holder: TPanel
    Left = 5
    OnClick = PanelClick
    object Second: TProbe
      Alpha = 3
      OnPing = DoPing
    end
    object Caption1: TLabel
      Caption = 'Hello, loader'
    end
  end
end
)";

TEST_F(FormLoaderTest, PropertiesInStoredOrderWhileLoadingThenLoadedEverywhere) {
    form.loadDescriptionText(kDescription);
    // Setters run in the order written (Beta before Alpha), all while loading. loaded() reaches
    // each Probe only after every property of the description has been set, and the loading flag
    // is still on at that point. Root's Caption and Width are set on the form, which is not a
    // Probe, so they are not logged.
    EXPECT_EQ(log, (std::vector<std::string>{"First.Beta=2 L", "First.Alpha=1 L", "Second.Alpha=3 L",
                                             "loaded First (loading)", "loaded Second (loading)"}));
    for (Component* c : form.components()) EXPECT_FALSE(c->isLoading()) << c->name();
    EXPECT_FALSE(form.isLoading());
}

TEST_F(FormLoaderTest, NamesOwnersParentsAndFields) {
    form.loadDescriptionText(kDescription);
    EXPECT_EQ(form.name(), "Root");
    EXPECT_EQ(form.text(), "Loaded");
    EXPECT_EQ(form.width(), 200);
    ASSERT_NE(form.first, nullptr);
    ASSERT_NE(form.holder, nullptr);
    ASSERT_NE(form.caption1, nullptr);
    EXPECT_EQ(form.first->alpha, 1);
    EXPECT_EQ(form.holder->left(), 5);
    // The four are First, Holder, Second and Caption1. Second and Caption1 are nested inside
    // Holder in the text, yet they are owned by the form.
    EXPECT_EQ(form.components().size(), 4u) << "the form owns every component of the description";
    EXPECT_EQ(form.holder->owner(), &form);
    EXPECT_EQ(form.holder->parent(), &form);
    EXPECT_EQ(form.caption1->parent(), form.holder) << "controls sit in the enclosing control";
    EXPECT_EQ(form.findComponent("Second")->owner(), &form);
}

TEST_F(FormLoaderTest, EventsBoundByHandlerName) {
    form.loadDescriptionText(kDescription);
    // Second has no bound field, so it is found by name.
    auto* second = static_cast<Probe*>(form.findComponent("Second"));
    ASSERT_TRUE(form.first->onPing);
    ASSERT_TRUE(second->onPing);
    form.first->onPing(form.first);
    second->onPing(second);
    EXPECT_EQ(form.pingedBy, (std::vector<Component*>{form.first, second}));
    form.holder->click();
    EXPECT_EQ(form.panelClicks, 1);
}

TEST_F(FormLoaderTest, AutoSizedLabelFitsItsCaptionOnceLoaded) {
    form.loadDescriptionText(kDescription);
    const orvo::Label& label = *form.caption1;
    // An auto-sized label takes its size from its caption once it is loaded, so it must match what
    // the text renderer measures for that caption.
    EXPECT_EQ(label.width(), orvo::text::width(label.font(), "Hello, loader"));
    EXPECT_EQ(label.height(), orvo::text::lineHeight(label.font()));
}

struct BadCase {
    const char* what;
    const char* text;
    const char* mentions;
};

// `mentions` must occur in the message. The empty string for "wrong value kind" always matches, so
// that case checks only the exception type.
const BadCase kBadCases[] = {
    {"unknown property", "object R: TProbeForm\n object P: TProbe\n  Gamma = 1\n end\nend\n", "Gamma"},
    {"unknown handler", "object R: TProbeForm\n object P: TProbe\n  OnPing = Nowhere\n end\nend\n",
     "Nowhere"},
    {"unknown class", "object R: TProbeForm\n object P: TNoSuchThing\n end\nend\n", "TNoSuchThing"},
    {"wrong value kind", "object R: TProbeForm\n object P: TProbe\n  Alpha = 'x'\n end\nend\n", ""},
    {"handler of the wrong type", "object R: TProbeForm\n OnClose = DoPing\nend\n", "OnClose"},
    {"control inside a non-control",
     "object R: TProbeForm\n object P: TProbe\n  object L: TLabel\n  end\n end\nend\n", "L"},
    {"syntax", "object R: TProbeForm\n Caption = 'x\nend\n", "line 2"},
};

TEST_F(FormLoaderTest, MistakesRaiseFrameworkExceptions) {
    for (const BadCase& c : kBadCases) {
        // A fresh form for each case keeps a half-loaded form from affecting the next case.
        ProbeForm target(nullptr);
        try {
            target.loadDescriptionText(c.text);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const orvo::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

} // namespace
