#pragma once

#include "Bitmap.h"
#include "WinControl.h"
#include "platform/Port.h"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace orvo {

enum class CloseAction { None, Hide, Free, Minimize };
using CloseEvent = std::function<void(Component* sender, CloseAction& action)>;

// A top-level window: one native window and a back buffer into which all its controls paint.
// Mouse, keys, focus, capture and hover are handled here and handed to the controls.
class Form : public WinControl, public WindowClient {
public:
    explicit Form(Component* owner);
    ~Form() override;
    const char* className() const override { return "TForm"; }

    // Reads a description (a resource name, or the text itself), creating and naming the components,
    // applying properties in stored order, binding fields and events, then calling loaded() on each.
    void loadDescription(const std::string& resourceName);
    void loadDescriptionText(const std::string& text);
    // Runs OnCreate; the application calls it once the constructor has finished.
    virtual void afterConstruction();
    void beforeDestruction() override;

    // Fields and handlers the description refers to by name.
    template <typename T> void bindField(const std::string& name, T*& field) {
        fieldBinders_[name] = [&field](Component* c) { field = dynamic_cast<T*>(c); };
    }
    template <typename Event> void publishHandler(const std::string& name, Event handler) {
        handlers_[name] = std::any(std::move(handler));
    }
    const std::any* findHandler(const std::string& name) const;
    void bindNamedField(const std::string& name, Component* component);

    WindowHandle handle();
    bool handleAllocated() const { return handle_ != 0; }

    void setVisible(bool v) override;
    void setBounds(int left, int top, int width, int height) override;
    void close();
    bool active() const { return active_; }
    bool centerOnScreen = false;
    // Set by a button that closes a dialog with a result.
    int modalResult = 0;

    WinControl* activeControl() const { return activeControl_; }
    // The control that lost the focus in the latest focus change (null when none had it).
    WinControl* previousActiveControl() const { return previousActive_; }
    void focusControl(WinControl* control);
    void selectNext(bool forward);
    Control* captureControl() const { return capture_; }
    void setCaptureControl(Control* control);
    Control* hoverControl() const { return hover_; }
    void controlGone(Control* control);

    void invalidateRect(const Rect& r);
    // Paints what is invalid now and shows it.
    void update();
    Bitmap& backBuffer() { return backBuffer_; }

    // The form is laid out at 96 dpi and painted at the display's scale, read when its window is made and
    // followed when the system says it changed (msg::DpiChanged); its left and top are screen pixels, its
    // width, height and controls layout units.
    const DeviceScale& deviceScale() const { return backBuffer_.deviceScale(); }
    Rect toDevice(const Rect& layout) const { return deviceScale().toDevice(layout); }

    // Client point to screen point (the form's client area is its whole window: no frame).
    Point formToScreen(Point p) const;

    intptr_t handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    // The form's own message map: return true when handled, with `result` set.
    virtual bool wndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result);

    CloseEvent onClose;
    NotifyEvent onCreate;
    NotifyEvent onDestroy;
    NotifyEvent onShow;
    NotifyEvent onHide;

    static constexpr uint32_t kRepaintMessage = 0x7F00;

protected:
    void resized() override;
    void textChanged() override;

private:
    void dispatchMouse(uint32_t message, uintptr_t wParam, intptr_t lParam);
    void dispatchKey(uint32_t message, uintptr_t wParam);
    void updateHover(Control* over);
    Rect windowBounds() const;
    void sizeBackBuffer();
    // Paints at the scale of `displayDpi` from now on, in the window bounds the system suggests (null:
    // where it is, at its size at that scale).
    void changeDisplayScale(int displayDpi, const Rect* suggested);
    ShiftState shiftState(uintptr_t wParam) const;

    WindowHandle handle_ = 0;
    Bitmap backBuffer_;
    Rect dirty_;
    bool repaintPosted_ = false;
    bool shownOnce_ = false;
    bool active_ = false;
    WinControl* activeControl_ = nullptr;
    WinControl* previousActive_ = nullptr;
    Control* capture_ = nullptr;
    Control* hover_ = nullptr;
    Control* lastDown_ = nullptr;
    uint64_t lastDownTime_ = 0;
    Point lastDownPoint_;
    std::map<std::string, std::function<void(Component*)>> fieldBinders_;
    std::map<std::string, std::any> handlers_;
};

} // namespace orvo
