#pragma once

#include "Skthemefile.h"
#include "ThemedControl.h"
#include "framework/WinControl.h"

#include <string>

namespace orvo::skin {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A two-state box whose mark is a frame of a theme picture and whose caption is one line beside it. It
// sizes itself to glyph and caption when it paints, and reports every effective change of Checked through
// its own OnClick (none while the form is loading).
class TskCheckBox : public ThemedControl<WinControl> {
public:
    explicit TskCheckBox(Component* owner);
    const char* className() const override { return "TskCheckBox"; }

    bool checked() const { return checked_; }
    void setChecked(bool v);
    TCheckBoxState state() const {
        return checked_ ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    }
    void setState(TCheckBoxState v) { setChecked(v == TCheckBoxState::cbChecked); }
    const std::string& caption() const { return text(); }
    void setCaption(const std::string& v) { setText(v); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);

    void setEnabled(bool v) override;
    void paint(Canvas& canvas) override;
    void click() override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void keyUp(int& key, ShiftState shift) override;
    bool dialogChar(char key) override;
    void focusChanged(WinControl* focusedControl) override;
    void focusGained() override;
    void focusLost() override;

    // The item buttons of a radio group say so; the radio focus rule looks for them.
    virtual bool isRadioGroupItem() const { return false; }

    // Own event, fired by a change of Checked; it hides the framework's click event of the same name.
    NotifyEvent onClick;

protected:
    virtual bool needDrawFocus() const;
    virtual bool getPicTransparent() const { return false; }
    virtual int getPicThemeIndex() const;
    virtual void checkStateChanged();
    virtual void toggle() {}
    virtual void doClick();
    virtual bool wantKeyUp() const { return true; }

    // The form (or this control) is being read from its description.
    bool loading() const;
    void applyUIStyle() override;
    void fontChanged() override;
    void textChanged() override;

private:
    bool checked_ = false;
    bool transparent_ = false;
    bool autoSize_ = true;
};

} // namespace orvo::skin
