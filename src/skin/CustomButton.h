#pragma once

#include "Skthemefile.h"
#include "ThemedControl.h"
#include "framework/Bitmap.h"
#include "framework/Timer.h"
#include "framework/WinControl.h"

#include <memory>
#include <string>

namespace orvo::skin {

enum class TskButtonState { Normal, MouseOn, MouseDown, Disabled };

// The push buttons' shared model: four looks plus focus, hover tracking, auto-repeat while the left
// button is held, dialog-button keys, and a paint pass composed off-screen from a face picture with a
// fixed order of hooks. Subclasses choose the face of each state and how face, caption and focus show.
class TskCustomButton : public ThemedControl<WinControl> {
public:
    explicit TskCustomButton(Component* owner);
    ~TskCustomButton() override;
    const char* className() const override { return "TskCustomButton"; }

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    bool cancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }
    bool isDefault() const { return default_; }
    void setDefault(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    int modalResult() const { return modalResult_; }
    void setModalResult(int v) { modalResult_ = v; }
    bool picTransparent() const { return picTransparent_; }
    int mouseContinuouslyDownInterval() const { return repeatInterval_; }
    void setMouseContinuouslyDownInterval(int v) { repeatInterval_ = v; }
    int focusedRectMargin() const { return focusedRectMargin_; }
    void setFocusedRectMargin(int v);

    bool active() const { return active_; }
    bool hovered() const { return hover_; }
    bool pressed() const { return pressed_; }
    bool repeating() const { return repeat_ != nullptr; }
    TskButtonState buttonState() const;

    void setEnabled(bool v) override;
    void paint(Canvas& canvas) override;
    void click() override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseEnter() override;
    void mouseLeave() override;
    void keyDown(int& key, ShiftState shift) override;
    void keyUp(int& key, ShiftState shift) override;
    bool dialogKey(int key, ShiftState shift) override;
    bool dialogChar(char key) override;
    void focusChanged(WinControl* focusedControl) override;
    void focusGained() override;
    void focusLost() override;

    NotifyEvent onMouseEnter;
    NotifyEvent onMouseExit;
    NotifyEvent onMouseContinuouslyDown;

protected:
    virtual void autoSizeChanged();
    virtual void captionChanged() {}
    virtual void transparentChanged();
    virtual void enableChanged() {}
    virtual void uiStyleChanged() {}
    virtual void paintPic(Canvas& canvas, Bitmap& face);
    virtual void paintText(Canvas& canvas, const std::string& caption);
    virtual void paintFocus(Canvas& canvas);
    virtual void paintButtonNormal(Bitmap& face);
    virtual void paintButtonMouseOn(Bitmap& face);
    virtual void paintButtonMouseDown(Bitmap& face);
    virtual void paintButtonDisabled(Bitmap& face);

    // Frame `index` of `count` of a theme item, from the file theme or the built-in set.
    void paintButton(int themeIndex, int count, int index, Bitmap& face);
    void applyUIStyle() override;

    void fontChanged() override;
    void textChanged() override;
    void parentChanged() override;

    // Draw the caption bold in the current paint pass only.
    bool boldCaption = false;
    bool picTransparent_ = false;

private:
    void stopRepeat();
    void drawCaption(Canvas& canvas, const Rect& r, const std::string& caption);

    bool autoSize_ = false;
    std::string caption_;
    bool cancel_ = false;
    bool default_ = false;
    bool transparent_ = false;
    int modalResult_ = 0;
    std::unique_ptr<Timer> repeat_;
    int repeatInterval_ = 100;
    int focusedRectMargin_ = 2;
    bool active_ = false;
    bool hover_ = false;
    bool pressed_ = false;
};

} // namespace orvo::skin
