#pragma once

#include "ThemeLink.h"
#include "Themeable.h"
#include "framework/Component.h"
#include "framework/PropertyValue.h"

namespace orvo::skin {

// The theme side of a skinned control, whatever framework control it builds on: the UI style and the
// file theme it draws from, their published properties, and the link to a file theme it does not own.
// When that theme goes away the control falls back to DeepBlue.
template <class Base> class ThemedControl : public Base, public SkThemeable {
public:
    TskUIStyle uiStyle() const override { return uiStyle_; }
    void setUIStyle(TskUIStyle style) override {
        uiStyle_ = style;
        applyUIStyle();
    }
    TskFileTheme* fileTheme() const override { return fileTheme_; }
    void setFileTheme(TskFileTheme* theme) override {
        linkFileTheme(*this, fileTheme_, theme);
        setUIStyle(uiStyle_);
    }

protected:
    explicit ThemedControl(Component* owner)
        : Base(owner) {}

    // Takes on the looks of the current style and file theme.
    virtual void applyUIStyle() = 0;
    // What the published UIStyle reads; a control may publish another style than the one it draws with.
    virtual TskUIStyle publishedUIStyle() const { return uiStyle_; }

    void registerUIStyleProperty() {
        this->registerProperty(
            "UIStyle", [this] { return StyleToProperty(publishedUIStyle()); },
            [this](const PropertyValue& v) { setUIStyle(StyleFromProperty(v)); });
    }
    // Only the controls that publish FileTheme are handed a theme by their container.
    void registerFileThemeProperty() {
        this->registerProperty(
            "FileTheme", [this] { return ComponentToProperty(fileTheme_); },
            [this](const PropertyValue& v) { setFileTheme(FileThemeFromProperty(this, v)); });
    }
    void registerThemeProperties() {
        registerUIStyleProperty();
        registerFileThemeProperty();
    }

    void notification(Component* component, Operation operation) override {
        Base::notification(component, operation);
        if (forgetFileTheme(fileTheme_, component, operation)) setUIStyle(TskUIStyle::DeepBlue);
    }

private:
    TskUIStyle uiStyle_ = TskUIStyle::DeepBlue;
    TskFileTheme* fileTheme_ = nullptr;
};

} // namespace orvo::skin
