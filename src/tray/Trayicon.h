/*
 * Declares the tray icon component: its properties, mouse and animation events, and the
 * overridable steps that the message handling in Trayicon.cpp calls. Private state mirrors what
 * was last sent to the shell, together with the notify window, the main-window hook and the names
 * waiting for loaded to resolve them.
 */
#pragma once

#include "framework/Bitmap.h"
#include "framework/Control.h"
#include "framework/ImageList.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"
#include "platform/Port.h"

#include <memory>
#include <string>

namespace orvo {

// Kept in step with kMessageNames; imNone is last, bounds the name search and never matches any
// event.
enum TTrayIconMessage {
    imClick,
    imDoubleClick,
    imMouseDown,
    imMouseUp,
    imLeftClickUp,
    imLeftDoubleClick,
    imRightClickUp,
    imRightDoubleClick,
    imNone
};

// One icon in the notification area: reports mouse activity on it as events, can hide the program
// from the taskbar and bring it back, pops up a menu and can animate through an image list.
class TTrayIcon : public Component, private WindowClient {
public:
    // The callback number given to the shell; doMessage reads lParam of this message as the mouse
    // message code.
    static constexpr uint32_t kCallbackMessage = 0x0401;
    // Bits of flags_; only kFlagTip ever changes, and record uses it to decide whether the hint is
    // sent.
    static constexpr unsigned kFlagMessage = 1, kFlagIcon = 2, kFlagTip = 4;

    explicit TTrayIcon(Component* owner);
    ~TTrayIcon() override;
    const char* className() const override { return "TTrayIcon"; }

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& s);
    bool hide() const { return hide_; }
    // Only stores the value; setVisible sets it again on every show and hide.
    void setHide(bool v) { hide_ = v; }
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu);
    ImageList* icons() const { return icons_; }
    void setIcons(ImageList* list);
    int iconIndex() const { return iconIndex_; }
    virtual void setIconIndex(int index);
    unsigned animateInterval() const { return animateTimer_->interval(); }
    void setAnimateInterval(unsigned ms) { animateTimer_->setInterval(ms); }
    bool animate() const { return animate_; }
    void setAnimate(bool v);
    WindowHandle handle() const { return notifyWindow_; }

    // By default a double click restores the program and no event opens the menu.
    TTrayIconMessage restoreOn = imDoubleClick;
    TTrayIconMessage popupMenuOn = imNone;

    NotifyEvent onMinimize, onRestore, onClick, onDblClick, onAnimate;
    MouseMoveEvent onMouseMove;
    MouseEvent onMouseDown, onMouseUp;

    // Public and virtual so a subclass can change what each tray event does; handleMessage is the
    // only caller of doMessage here.
    virtual intptr_t doMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
    virtual void doClick();
    virtual void doDblClick();
    virtual void doMouseMove(ShiftState shift, int x, int y);
    virtual void doMouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void doMouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void doOnAnimate(Component* sender);
    virtual void minimize();
    virtual void restore();
    virtual void update();
    virtual void showMenu();
    virtual void setDefaultIcon();
    void loaded() override;
    void endSession();
    static ShiftState shiftState();
    // Installed by setVisible(true) and removed by setVisible(false) or the destructor.
    bool applicationHookProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

    // What the shell was last given: flags and the record.
    unsigned flags() const { return flags_; }
    const TrayIconData& notifyData() const { return data_; }
    const Bitmap& currentIcon() const { return currentIcon_; }

protected:
    void notification(Component* component, Operation operation) override;

private:
    intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    void reactTo(TTrayIconMessage what);
    TrayIconData record() const;

    // Kept current by update and setHint; record sends a copy.
    TrayIconData data_;
    unsigned flags_ = kFlagMessage | kFlagIcon;
    Bitmap currentIcon_;
    ImageList* icons_ = nullptr;
    PopupMenu* popupMenu_ = nullptr;
    // Held by unique_ptr with no owner component, so it goes away with the icon.
    std::unique_ptr<Timer> animateTimer_;
    std::string hint_;
    int iconIndex_ = 0;
    bool visible_ = false;
    bool hide_ = true;
    bool animate_ = false;
    // 0 until the constructor creates the window, and again once the destructor has started.
    WindowHandle notifyWindow_ = 0;
    uint32_t taskbarCreated_ = 0; // the shell's word that it started (again) and shows no icon of ours
    // 0 means no hook is installed.
    int hookId_ = 0;
    // Names read from a description, looked up by loaded.
    std::string pendingIcons_, pendingMenu_;
};

} // namespace orvo
