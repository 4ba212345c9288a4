#pragma once

#include "Control.h"

#include <vector>

namespace orvo {

// A control that holds children, takes the keyboard focus and receives keys.
class WinControl : public Control {
public:
    explicit WinControl(Component* owner);
    ~WinControl() override;
    const char* className() const override { return "TWinControl"; }
    bool isWindowed() const override { return true; }

    const std::vector<Control*>& controls() const { return controls_; }
    void bringToFront(Control* child);

    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v) { tabStop_ = v; }
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int v) { tabOrder_ = v; }
    bool focused() const;
    virtual bool canFocus() const;
    virtual void setFocus();

    // Paints this control, then its graphic children, then its windowed children, each clipped to itself.
    void paintTree(Canvas& canvas);
    // What lies under `child`: this control's background, its own painting and its graphic children,
    // into `canvas` whose origin is the child's top-left corner.
    void paintUnder(Canvas& canvas, const Control* child);
    virtual void eraseBackground(Canvas& canvas);

    // The deepest visible, enabled control at (x, y) in this control's coordinates, or this.
    Control* controlAt(int x, int y, bool includeDisabled = false);

    // Keys, as the form routes them to the focused control.
    virtual void keyDown(int& key, ShiftState shift);
    virtual void keyUp(int& key, ShiftState shift);
    virtual void keyPress(char& key);
    // Keys a control handles itself rather than leaving to dialog navigation (arrows, tab, enter).
    virtual bool wantsKey(int key) const;
    // Dialog keys (Enter, Escape) and accelerators, offered to every control of the form.
    virtual bool dialogKey(int key, ShiftState shift);
    virtual bool dialogChar(char key);
    // The focused control of the form changed.
    virtual void focusChanged(WinControl* focusedControl);
    virtual void focusGained();
    virtual void focusLost();

    bool doubleBuffered = false;

    KeyEvent onKeyDown;
    KeyEvent onKeyUp;
    KeyPressEvent onKeyPress;
    NotifyEvent onEnter;
    NotifyEvent onExit;

protected:
    void fontChanged() override;
    void colorChanged() override;
    void enabledChanged() override;
    void visibleChanged() override;
    // Children of a control whose painting covers its whole client area skip the background erase.
    bool eraseSuppressed = false;

private:
    friend class Control;
    void insertControl(Control* c);
    void removeControl(Control* c);

    std::vector<Control*> controls_; // bottom first
    bool tabStop_ = false;
    int tabOrder_ = -1;
};

} // namespace orvo
