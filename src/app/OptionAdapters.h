/*
 * Adapts the skinned page controls to the value, check and text interfaces that option loading and
 * saving use. OptionControlAdapters owns every adapter and hands out raw pointers for its controls
 * table. Each adapter only points at its control and does not own it.
 */
#pragma once

#include "MainForm.h"
#include "settings/OptionControls.h"

#include <memory>
#include <vector>

namespace orvo {

// The page controls seen through what loading and saving ask of them.
struct SpinValue final : ValueControl {
    explicit SpinValue(TskSpinEdit* e)
        : e(e) {}
    int value() const override { return e->value(); }
    void setValue(int v) override { e->setValue(v); }
    void setEnabled(bool v) override { e->setEnabled(v); }
    void setVisible(bool v) override { e->setVisible(v); }
    TskSpinEdit* e;
};

struct TrackValue final : ValueControl {
    explicit TrackValue(TskTrackBar* t)
        : t(t) {}
    // Track bars expose their position as the value.
    int value() const override { return t->position(); }
    void setValue(int v) override { t->setPosition(v); }
    void setEnabled(bool v) override { t->setEnabled(v); }
    void setVisible(bool v) override { t->setVisible(v); }
    TskTrackBar* t;
};

struct ItemIndexValue final : ValueControl {
    explicit ItemIndexValue(TskRadioGroup* g)
        : g(g) {}
    // Radio groups expose the selected item index as the value.
    int value() const override { return g->itemIndex(); }
    void setValue(int v) override { g->setItemIndex(v); }
    void setEnabled(bool v) override { g->setEnabled(v); }
    void setVisible(bool v) override { g->setVisible(v); }
    TskRadioGroup* g;
};

struct CheckedValue final : CheckControl {
    explicit CheckedValue(TskCheckBox* b)
        : b(b) {}
    bool checked() const override { return b->checked(); }
    void setChecked(bool v) override { b->setChecked(v); }
    TskCheckBox* b;
};

struct LabelText final : TextControl {
    explicit LabelText(Label* l)
        : l(l) {}
    void setText(const std::string& t) override { l->setCaption(t); }
    Label* l;
};

// The vectors hold unique_ptrs, so an adapter stays in place when a vector grows, and the pointers
// in controls stay valid as long as this object does.
struct OptionControlAdapters {
    std::vector<std::unique_ptr<ValueControl>> values;
    std::vector<std::unique_ptr<CheckControl>> checks;
    std::vector<std::unique_ptr<TextControl>> texts;
    OptionControls controls;

    // A names the adapter type and C the control type it is built from, e.g.
    // value<TrackValue>(trackBar).
    template <typename A, typename C> ValueControl* value(C* c) {
        values.push_back(std::make_unique<A>(c));
        return values.back().get();
    }
    CheckControl* check(TskCheckBox* b) {
        checks.push_back(std::make_unique<CheckedValue>(b));
        return checks.back().get();
    }
    TextControl* text(Label* l) {
        texts.push_back(std::make_unique<LabelText>(l));
        return texts.back().get();
    }
};

} // namespace orvo
