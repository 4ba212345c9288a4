// What a shown form repaints when part of it changes.
#include "framework/Control.h"
#include "framework/Form.h"
#include "framework/Panel.h"
#include "SimFixture.h"

#include <map>
#include <string>

namespace {

using orvo::Canvas;
using orvo::Component;

// Counts its paints by name.
class CountingControl : public orvo::Control {
public:
    // Each paint adds one to the shared map under the control's name.
    CountingControl(Component* owner, std::map<std::string, int>& paints)
        : Control(owner)
        , paints_(paints) {}
    void paint(Canvas&) override { ++paints_[name()]; }

private:
    std::map<std::string, int>& paints_;
};

class FormPaintTest : public SimApp {
protected:
    FormPaintTest() {
        app.createForm(form);
        form->setBounds(100, 100, 300, 200);
        panel = new orvo::Panel(form);
        panel->setParent(form);
        // The panel covers form 150..290 x 10..190. Left sits at form 10..50 x 10..40. InPanel, at
        // panel (10, 100), covers form 160..200 x 110..140.
        panel->setBounds(150, 10, 140, 180);
        make("Left", form, 10, 10);
        make("InPanel", panel, 10, 100);
        form->show();
        app.processMessages();
        // Paints from the first full showing are dropped.
        paints.clear();
    }
    CountingControl* make(const std::string& name, orvo::WinControl* parent, int x, int y) {
        auto* c = new CountingControl(form, paints);
        c->setName(name);
        c->setParent(parent);
        c->setBounds(x, y, 40, 30);
        return c;
    }

    orvo::Form* form = nullptr;
    orvo::Panel* panel = nullptr;
    std::map<std::string, int> paints;
};

} // namespace

TEST_F(FormPaintTest, OnlyControlsInTheChangedPartPaint) {
    struct Case {
        // The third rectangle covers Left's last pixel (49, 39) and InPanel's first pixel (160,
        // 110). The fourth touches neither control.
        orvo::Rect changed; // form coordinates
        std::map<std::string, int> expected;
    } cases[] = {
        {{10, 10, 20, 20}, {{"Left", 1}}},
        {{170, 120, 171, 121}, {{"InPanel", 1}}},
        {{49, 39, 161, 111}, {{"Left", 1}, {"InPanel", 1}}},
        {{60, 150, 140, 190}, {}},
    };
    for (const Case& k : cases) {
        // update() paints at once, so the counts are ready to check.
        form->invalidateRect(k.changed);
        form->update();
        EXPECT_EQ(paints, k.expected) << "changed " << k.changed.left << "," << k.changed.top;
        paints.clear();
    }
}
