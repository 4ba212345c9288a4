/*
 * Runs a top-level window whose native handle is made lazily and whose controls all paint into one
 * back buffer, presented in device pixels. Native messages arrive in handleMessage, go first to
 * the application's main-window hooks and then to wndProc, and are finally turned into repaints,
 * closing, scale changes or mouse and key calls on the controls. Invalid areas are merged into
 * dirty_ and painted by update, either straight away or through one posted kRepaintMessage. The
 * form keeps raw pointers to the focused, captured, hovered and last-clicked controls, so
 * controlGone must run for any control that goes away.
 */
#include "Form.h"

#include "Application.h"
#include "Canvas.h"
#include "Exception.h"
#include "FormDescription.h"
#include "FormLoader.h"
#include "Resources.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cstdlib>

namespace orvo {

Form::Form(Component* owner)
    : WinControl(owner)
    , backBuffer_(0, 0, 32) {
    // These registrations let a form description set the form by property name.
    setParentFont(false);
    registerStringProperty(
        "Caption", [this] { return text(); }, [this](const std::string& v) { setText(v); });
    // ClientWidth and ClientHeight map to the whole size, because the window has no frame.
    registerIntProperty(
        "ClientWidth", [this] { return width(); }, [this](int v) { setWidth(v); });
    registerIntProperty(
        "ClientHeight", [this] { return height(); }, [this](int v) { setHeight(v); });
    // Position always reads back as poDesigned; only poScreenCenter sets centerOnScreen, and any
    // other value clears it.
    registerProperty(
        "Position", [] { return PropertyValue::ofIdentifier("poDesigned"); },
        [this](const PropertyValue& v) { centerOnScreen = v.asString() == "poScreenCenter"; });
    // These names are accepted from descriptions but have no effect.
    for (const char* ignored : {"BorderStyle", "BorderIcons", "OldCreateOrder", "Scaled", "PixelsPerInch",
                                "TextHeight", "FormStyle", "KeyPreview"})
        registerIgnoredProperty(ignored);
    registerEvent("OnClose", onClose);
    registerEvent("OnCreate", onCreate);
    registerEvent("OnDestroy", onDestroy);
    registerEvent("OnShow", onShow);
    registerEvent("OnHide", onHide);
    // Calls the base setter directly, because Form::setVisible would create the native window
    // during construction.
    Control::setVisible(false);
}

void Form::beforeDestruction() {
    if (!onDestroy) return;
    // An exception from OnDestroy goes to the application's handler rather than escaping during
    // teardown.
    try {
        onDestroy(this);
    } catch (const std::exception& e) {
        if (Application* app = application()) app->handleException(e);
    }
}

Form::~Form() {
    // Stops the application from referring to a freed main form.
    if (Application* app = application(); app && app->mainForm() == this) app->clearMainForm();
    if (handle_) {
        WindowHandle h = handle_;
        // handle_ is cleared before destroyWindow, so anything that runs while the window is
        // destroyed sees no window.
        handle_ = 0;
        port().destroyWindow(h);
    }
}

void Form::loadDescription(const std::string& resourceName) {
    std::string_view text = findResource(resourceName);
    // A resource with empty text counts as not found.
    if (text.empty()) throw Exception("Resource " + resourceName + " not found");
    loadDescriptionText(std::string(text));
}

void Form::loadDescriptionText(const std::string& text) {
    loadForm(*this, parseFormDescription(text));
}

void Form::afterConstruction() {
    if (onCreate) onCreate(this);
}

const std::any* Form::findHandler(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

void Form::bindNamedField(const std::string& name, Component* component) {
    auto it = fieldBinders_.find(name);
    // Names with no bound field are ignored.
    if (it != fieldBinders_.end()) it->second(component);
}

WindowHandle Form::handle() {
    if (!handle_) {
        WindowOptions options;
        options.className = "TOrvoForm";
        options.title = text();
        // The scale must be set before windowBounds, which converts the layout size to device
        // pixels with it.
        backBuffer_.setDeviceScale(DeviceScale::ofDisplay(port().displayDpi()));
        options.bounds = windowBounds();
        handle_ = port().createWindow(options, this);
        sizeBackBuffer();
        // A new window starts fully invalid, so the first update paints everything.
        dirty_ = {0, 0, width(), height()};
    }
    return handle_;
}

void Form::setVisible(bool v) {
    if (v == visible()) return;
    WindowHandle h = handle();
    // Centers only on the first show. For example, a 1920-pixel-wide screen and an 800-pixel
    // window give a left of 560.
    if (v && !shownOnce_ && centerOnScreen) {
        shownOnce_ = true;
        const int sw = port().screenWidth(), sh = port().screenHeight();
        const Rect shown = windowBounds();
        setBounds((sw - shown.width()) / 2, (sh - shown.height()) / 2, width(), height());
    }
    shownOnce_ = true;
    Control::setVisible(v);
    // Paints into the back buffer and presents it before showing, so the window appears with
    // content.
    if (v) {
        invalidateRect(clientRect());
        update();
        port().showWindow(h, ShowMode::Show);
        if (onShow) onShow(this);
    } else {
        // A hidden form gives up the mouse capture.
        setCaptureControl(nullptr);
        port().showWindow(h, ShowMode::Hide);
        if (onHide) onHide(this);
    }
}

void Form::setBounds(int left, int top, int width, int height) {
    Control::setBounds(left, top, width, height);
    if (handle_) port().setWindowBounds(handle_, windowBounds());
}

Rect Form::windowBounds() const {
    // Only width and height are scaled; left and top are already screen pixels. At a scale of 1.5,
    // 400x300 becomes 600x450.
    const Rect size = toDevice({0, 0, width(), height()});
    return rectOfSize(left(), top(), size.width(), size.height());
}

void Form::sizeBackBuffer() {
    const Rect size = toDevice({0, 0, width(), height()});
    backBuffer_.setSize(size.width(), size.height());
}

void Form::close() {
    CloseAction action = CloseAction::Hide;
    Application* app = application();
    const bool isMain = app && app->mainForm() == this;
    // The main form defaults to Free and other forms to Hide, and OnClose may change either. For
    // the main form, any action except None ends the application.
    if (isMain) action = CloseAction::Free;
    if (onClose) onClose(this, action);
    if (action == CloseAction::None) return;
    if (isMain) {
        app->terminate();
        return;
    }
    if (action == CloseAction::Minimize)
        port().showWindow(handle(), ShowMode::Minimize);
    else
        hide();
}

void Form::focusControl(WinControl* control) {
    if (control == activeControl_) return;
    if (control && !control->canFocus()) return;
    WinControl* old = activeControl_;
    // Recorded before any callback runs, so handlers can ask which control lost the focus.
    previousActive_ = old;
    activeControl_ = control;
    if (old) {
        old->focusLost();
        old->invalidate();
    }
    if (control) {
        control->focusGained();
        // A control may hand the focus on while gaining it; that change has told everyone already.
        if (activeControl_ != control) return;
        control->invalidate();
    }
    focusChanged(control);
}

void Form::selectNext(bool forward) {
    // Walks the tree depth-first. Each level is stable-sorted by tabOrder, so ties keep child
    // order, a container comes before its children, and containers without a tab stop are still
    // searched.
    std::vector<WinControl*> order;
    std::function<void(WinControl*)> collect = [&](WinControl* parent) {
        std::vector<WinControl*> kids;
        for (Control* c : parent->controls())
            if (c->isWindowed()) kids.push_back(static_cast<WinControl*>(c));
        std::stable_sort(kids.begin(), kids.end(),
                         [](WinControl* a, WinControl* b) { return a->tabOrder() < b->tabOrder(); });
        for (WinControl* k : kids) {
            if (k->tabStop() && k->canFocus()) order.push_back(k);
            collect(k);
        }
    };
    collect(this);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), activeControl_);
    size_t index;
    // With no focused control in the list, forward starts at the first and backward at the last.
    // Otherwise the index wraps: with three controls and index 0, backward gives (0+3-1)%3 = 2.
    if (it == order.end())
        index = forward ? 0 : order.size() - 1;
    else {
        size_t cur = static_cast<size_t>(it - order.begin());
        index = forward ? (cur + 1) % order.size() : (cur + order.size() - 1) % order.size();
    }
    focusControl(order[index]);
}

void Form::setCaptureControl(Control* control) {
    if (control == capture_) return;
    capture_ = control;
    // Native capture is only taken when a window exists, and only released when this window holds
    // it.
    if (!handle_) return;
    if (control)
        port().setCapture(handle_);
    else if (port().captureWindow() == handle_)
        port().releaseCapture();
}

void Form::controlGone(Control* control) {
    // Clears every raw pointer to a dying control; the active control is dropped without a
    // focusLost call.
    if (capture_ == control) setCaptureControl(nullptr);
    if (hover_ == control) hover_ = nullptr;
    if (lastDown_ == control) lastDown_ = nullptr;
    if (activeControl_ == control) activeControl_ = nullptr;
    if (previousActive_ == control) previousActive_ = nullptr;
}

void Form::invalidateRect(const Rect& r) {
    Rect clipped = r.intersected(clientRect());
    if (clipped.isEmpty()) return;
    // Keeps a single bounding box: {0,0,10,10} plus {20,20,30,30} gives {0,0,30,30}.
    if (dirty_.isEmpty())
        dirty_ = clipped;
    else
        dirty_ = {std::min(dirty_.left, clipped.left), std::min(dirty_.top, clipped.top),
                  std::max(dirty_.right, clipped.right), std::max(dirty_.bottom, clipped.bottom)};
    // At most one repaint message is pending, until handleMessage clears the flag. A hidden form
    // only collects dirty area.
    if (handle_ && !repaintPosted_ && visible()) {
        repaintPosted_ = true;
        port().postMessage(handle_, kRepaintMessage, 0, 0);
    }
}

void Form::update() {
    if (!handle_) return;
    // A control that sizes itself while painting invalidates again; a couple of passes settle it.
    for (int pass = 0; pass < 3 && !dirty_.isEmpty(); ++pass) {
        if (const Rect size = toDevice(clientRect());
            backBuffer_.width() != size.width() || backBuffer_.height() != size.height()) {
            sizeBackBuffer();
            dirty_ = clientRect();
        }
        Rect dirty = dirty_;
        // dirty_ is emptied before painting, so invalidations made during paintTree collect for
        // the next pass.
        dirty_ = {};
        Canvas& canvas = backBuffer_.canvas();
        canvas.resetClip();
        canvas.intersectClip(dirty);
        paintTree(canvas);
        canvas.resetClip();
        // Only the painted rectangle, in device pixels, is copied to the window.
        port().present(handle_, backBuffer_.view(), toDevice(dirty));
    }
}

Point Form::formToScreen(Point p) const {
    // Scales the layout point to device pixels, then offsets it by the form's screen position.
    return {left() + deviceScale().x(p.x), top() + deviceScale().y(p.y)};
}

void Form::resized() {
    if (handle_) sizeBackBuffer();
    invalidateRect(clientRect());
}

void Form::textChanged() {
    if (handle_) port().setWindowTitle(handle_, text());
}

ShiftState Form::shiftState(uintptr_t wParam) const {
    ShiftState s = 0;
    if (wParam & msg::MkShift) s |= ssShift;
    if (wParam & msg::MkControl) s |= ssCtrl;
    if (wParam & msg::MkLButton) s |= ssLeft;
    if (wParam & msg::MkRButton) s |= ssRight;
    // Mouse flags carry no Alt state, so the key state is read.
    if (port().isKeyDown(vk::Menu)) s |= ssAlt;
    return s;
}

void Form::updateHover(Control* over) {
    if (over == hover_) return;
    Control* old = hover_;
    hover_ = over;
    if (old) old->mouseLeave();
    // mouseLeave may itself change the hover; mouseEnter is sent only if the hover is still this
    // control.
    if (hover_ == over && over) over->mouseEnter();
}

void Form::dispatchMouse(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // Converts device pixels to layout units; points outside the client area hit no control.
    const Point at = deviceScale().toLayout(Point{msg::pointX(lParam), msg::pointY(lParam)});
    const int x = at.x, y = at.y;
    Control* under = clientRect().contains({x, y}) ? controlAt(x, y) : nullptr;
    if (message == msg::MouseLeave) {
        updateHover(nullptr);
        return;
    }
    // While a control holds the capture it gets every event, and the hover follows the pointer
    // only on moves.
    if (!capture_) updateHover(under);
    Control* target = capture_ ? capture_ : under;
    if (!target) return;
    Point o = target->formOrigin();
    const int lx = x - o.x, ly = y - o.y;
    ShiftState shift = shiftState(wParam);
    switch (message) {
    case msg::MouseMove:
        if (capture_) updateHover(under == capture_ ? capture_ : under);
        target->mouseMove(shift, lx, ly);
        break;
    case msg::LButtonDown:
    case msg::LButtonDblClk: {
        const uint64_t now = port().tickCount();
        // Double-clicks are detected here, not from native messages: same target with
        // csDoubleClicks, within 500 ms and 4 layout units of the last press.
        bool isDouble = (target->controlStyle() & csDoubleClicks) && lastDown_ == target &&
                        now - lastDownTime_ <= 500 && std::abs(x - lastDownPoint_.x) <= 4 &&
                        std::abs(y - lastDownPoint_.y) <= 4;
        // Forgetting the target after a double-click makes a third click start a new pair.
        lastDown_ = isDouble ? nullptr : target;
        lastDownTime_ = now;
        lastDownPoint_ = {x, y};
        target->mouseDown(MouseButton::Left, shift | (isDouble ? ShiftState(ssDouble) : ShiftState(0)), lx,
                          ly);
        break;
    }
    case msg::LButtonUp:
        target->mouseUp(MouseButton::Left, shift, lx, ly);
        break;
    case msg::RButtonDown:
    case msg::RButtonDblClk:
        target->mouseDown(MouseButton::Right, shift, lx, ly);
        break;
    case msg::RButtonUp:
        target->mouseUp(MouseButton::Right, shift, lx, ly);
        break;
    default:
        break;
    }
}

void Form::dispatchKey(uint32_t message, uintptr_t wParam) {
    // Modifiers come from the live key state, because key messages carry none.
    ShiftState shift = 0;
    if (port().isKeyDown(vk::Shift)) shift |= ssShift;
    if (port().isKeyDown(vk::Control)) shift |= ssCtrl;
    if (port().isKeyDown(vk::Menu)) shift |= ssAlt;
    WinControl* target = activeControl_ ? activeControl_ : this;
    if (message == msg::KeyDown || message == msg::SysKeyDown) {
        int key = static_cast<int>(wParam);
        const bool special =
            key == vk::Tab || key == vk::Return || key == vk::Escape || (key >= vk::Left && key <= vk::Down);
        // Tab, Return, Escape and the arrows are navigation unless the focused control claims
        // them. Tab moves focus (Shift for backward), dialogKey comes next, and arrows move focus
        // forward for Right and Down. A Return or Escape left unhandled reaches keyDown.
        if (special && !target->wantsKey(key)) {
            if (key == vk::Tab) {
                selectNext(!(shift & ssShift));
                return;
            }
            if (dialogKey(key, shift)) return;
            if (key >= vk::Left && key <= vk::Down) {
                selectNext(key == vk::Right || key == vk::Down);
                return;
            }
        }
        target->keyDown(key, shift);
    } else if (message == msg::KeyUp) {
        int key = static_cast<int>(wParam);
        target->keyUp(key, shift);
    } else if (message == msg::Char) {
        char c = static_cast<char>(wParam);
        // Alt with a character first tries dialogChar, and the character reaches the control only
        // if that fails.
        if ((shift & ssAlt) && dialogChar(c)) return;
        target->keyPress(c);
    }
}

intptr_t Form::handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    try {
        intptr_t result = 0;
        // The main form's application hooks come first, then wndProc, then the defaults below.
        if (Application* app = application();
            app && app->mainForm() == this && app->runMainWindowHooks(message, wParam, lParam))
            return 0;
        if (wndProc(message, wParam, lParam, result)) return result;
        switch (message) {
        case kRepaintMessage:
            repaintPosted_ = false;
            update();
            return 0;
        case msg::Paint:
            // A native paint request repaints the whole client area at once.
            invalidateRect(clientRect());
            repaintPosted_ = false;
            update();
            return 0;
        case msg::Close:
            close();
            return 0;
        case msg::DpiChanged:
            changeDisplayScale(msg::dpiOf(wParam), reinterpret_cast<const Rect*>(lParam));
            return 0;
        case msg::Activate:
            // The low word of wParam is nonzero when the window becomes active.
            active_ = (wParam & 0xFFFF) != 0;
            return 0;
        case msg::CaptureChanged:
            // When another window takes the capture, the capture control is dropped without
            // releasing native capture.
            if (capture_ && static_cast<WindowHandle>(lParam) != handle_) capture_ = nullptr;
            return 0;
        case msg::Destroy:
            // After the system destroys the window, handle() would create a new one.
            handle_ = 0;
            return 0;
        case msg::MouseMove:
        case msg::LButtonDown:
        case msg::LButtonUp:
        case msg::LButtonDblClk:
        case msg::RButtonDown:
        case msg::RButtonUp:
        case msg::RButtonDblClk:
        case msg::MouseLeave:
            dispatchMouse(message, wParam, lParam);
            return 0;
        case msg::KeyDown:
        case msg::KeyUp:
        case msg::Char:
        case msg::SysKeyDown:
            dispatchKey(message, wParam);
            return 0;
        default:
            return 0;
        }
    } catch (const std::exception& e) {
        if (Application* app = application()) app->handleException(e);
        return 0;
    }
}

bool Form::wndProc(uint32_t, uintptr_t, intptr_t, intptr_t&) {
    // Handles nothing by default, so every message reaches the built-in handling.
    return false;
}

} // namespace orvo
