/*
 * Wraps one shell notification-area icon. The constructor registers the form-description
 * properties and events, creates a hidden tool window whose handleMessage receives the shell's
 * callback messages, and fills data_ before the first update. Setters change data_ or currentIcon_
 * and call update, which re-encodes the icon pixels and sends Modify only while the icon is
 * visible. Icon-list and popup-menu references from a description are kept as names until loaded
 * looks them up in the owner. doMessage turns callback codes into mouse events and, through
 * restoreOn and popupMenuOn, into restoring the application or popping up the menu; while visible,
 * a main-window hook turns minimise and restore system commands into minimize and restore.
 */
#include "Trayicon.h"

#include "framework/Application.h"
#include "framework/Exception.h"
#include "framework/Form.h"
#include "platform/Messages.h"

namespace orvo {

namespace {

// Message numbers that doMessage compares the incoming message with, next to the msg constants.
constexpr uint32_t kEndSession = 0x0016;
constexpr uint32_t kMButtonDblClk = 0x0209;

// The order must match TTrayIconMessage: messageFromName returns the index as the enum value and
// the RestoreOn and PopupMenuOn getters index this array by it, so all nine values from imClick to
// imNone need a name here.
const char* const kMessageNames[] = {"imClick",        "imDoubleClick",      "imMouseDown",
                                     "imMouseUp",      "imLeftClickUp",      "imLeftDoubleClick",
                                     "imRightClickUp", "imRightDoubleClick", "imNone"};

// Exact, case-sensitive search over all nine names; any other text, such as "imclick", throws, so
// a bad RestoreOn or PopupMenuOn value fails the loading of the description.
TTrayIconMessage messageFromName(const std::string& name) {
    for (int i = 0; i <= imNone; ++i)
        if (name == kMessageNames[i]) return static_cast<TTrayIconMessage>(i);
    throw Exception("Invalid property value " + name);
}

// Without an application this returns a blank 16 x 16, 32-bit bitmap, so update still reports an
// icon 16 pixels wide.
Bitmap applicationIcon() {
    if (Application* app = application()) return app->icon;
    return Bitmap(16, 16, 32);
}

} // namespace

TTrayIcon::TTrayIcon(Component* owner)
    : Component(owner)
    , animateTimer_(std::make_unique<Timer>(nullptr)) {
    currentIcon_ = applicationIcon();
    // The default handler is doOnAnimate; a description's OnAnimate replaces it, because the timer
    // calls whatever onAnimate holds when it fires.
    onAnimate = [this](Component* sender) { doOnAnimate(sender); };
    // Stays off until setAnimate or loaded enables it with an image list present; the interval is
    // one second until AnimateInterval changes it.
    animateTimer_->setEnabled(false);
    animateTimer_->setInterval(1000);
    animateTimer_->onTimer = [this](Component* sender) {
        if (onAnimate) onAnimate(sender);
    };

    registerBoolProperty(
        "Visible", [this] { return visible_; }, [this](bool v) { setVisible(v); });
    registerStringProperty(
        "Hint", [this] { return hint_; }, [this](const std::string& v) { setHint(v); });
    registerBoolProperty(
        "Hide", [this] { return hide_; }, [this](bool v) { setHide(v); });
    // Stored in a description as identifiers such as imDoubleClick and read back through
    // messageFromName.
    registerProperty(
        "RestoreOn", [this] { return PropertyValue::ofIdentifier(kMessageNames[restoreOn]); },
        [this](const PropertyValue& v) { restoreOn = messageFromName(v.asString()); });
    registerProperty(
        "PopupMenuOn", [this] { return PropertyValue::ofIdentifier(kMessageNames[popupMenuOn]); },
        [this](const PropertyValue& v) { popupMenuOn = messageFromName(v.asString()); });
    // References are resolved once the whole description is read: the target may come later.
    registerStringProperty(
        "Icons", [this] { return icons_ ? icons_->name() : std::string(); },
        [this](const std::string& v) { pendingIcons_ = v; });
    registerStringProperty(
        "PopupMenu", [this] { return popupMenu_ ? popupMenu_->name() : std::string(); },
        [this](const std::string& v) { pendingMenu_ = v; });
    registerIntProperty(
        "IconIndex", [this] { return iconIndex_; }, [this](int v) { setIconIndex(v); });
    // A negative interval becomes 0 before the unsigned conversion, so -5 gives 0 rather than a
    // huge interval.
    registerIntProperty(
        "AnimateInterval", [this] { return static_cast<int>(animateInterval()); },
        [this](int v) { setAnimateInterval(v < 0 ? 0 : static_cast<unsigned>(v)); });
    registerBoolProperty(
        "Animate", [this] { return animate_; }, [this](bool v) { setAnimate(v); });
    registerEvent("OnMinimize", onMinimize);
    registerEvent("OnRestore", onRestore);
    registerEvent("OnClick", onClick);
    registerEvent("OnMouseMove", onMouseMove);
    registerEvent("OnMouseUp", onMouseUp);
    registerEvent("OnMouseDown", onMouseDown);
    registerEvent("OnAnimate", onAnimate);

    WindowOptions options;
    options.className = "TTrayIconWindow";
    options.toolWindow = true;
    // Passing this as the window's client routes its messages to handleMessage, and data_.window
    // makes the shell send its callbacks to this window.
    notifyWindow_ = port().createWindow(options, this);
    // Compared in doMessage; a result of 0 disables that branch.
    taskbarCreated_ = port().registerMessage("TaskbarCreated");
    data_.window = notifyWindow_;
    // The id is this object's address, cut to unsigned.
    data_.id = static_cast<unsigned>(reinterpret_cast<uintptr_t>(this));
    data_.callbackMessage = kCallbackMessage;
    // Fills the icon size and pixels; nothing reaches the shell yet because visible_ is still
    // false.
    update();
}

// Delete is sent whether or not the icon was ever added, and its result is ignored. notifyWindow_
// is set to 0 before the window is destroyed, so handle() returns 0 from then on.
TTrayIcon::~TTrayIcon() {
    port().trayIcon(TrayAction::Delete, record());
    if (hookId_)
        if (Application* app = application()) app->unhookMainWindow(hookId_);
    WindowHandle w = notifyWindow_;
    notifyWindow_ = 0;
    if (w) port().destroyWindow(w);
}

// The copy given to the shell carries no hint unless kFlagTip is set, which setHint clears for an
// empty text.
TrayIconData TTrayIcon::record() const {
    TrayIconData d = data_;
    if (!(flags_ & kFlagTip)) d.hint.clear();
    return d;
}

// visible_ changes before the shell call, so after a throw it already holds the new value. Showing
// adds the icon and installs the main-window hook; hiding deletes the icon and removes the hook.
void TTrayIcon::setVisible(bool v) {
    visible_ = v;
    Application* app = application();
    if (v) {
        if (!port().trayIcon(TrayAction::Add, record()))
            throw OutOfResources("Cannot Create System Shell Notification Icon");
        hide_ = true;
        // A nonzero hookId_ means a hook is installed, so showing twice installs only one.
        if (app && !hookId_)
            hookId_ = app->hookMainWindow(
                [this](uint32_t m, uintptr_t w, intptr_t l) { return applicationHookProc(m, w, l); });
    } else {
        if (!port().trayIcon(TrayAction::Delete, record()))
            throw OutOfResources("Cannot Remove System Shell Notification Icon");
        hide_ = false;
        if (app && hookId_) app->unhookMainWindow(hookId_);
        hookId_ = 0;
    }
}

void TTrayIcon::setHint(const std::string& s) {
    // Setting the same text again, or a text of 64 characters or more, changes nothing and sends
    // nothing.
    if (s == hint_ || s.size() >= 64) return;
    hint_ = s;
    data_.hint = s.substr(0, 127);
    if (s.empty())
        flags_ &= ~kFlagTip;
    else
        flags_ |= kFlagTip;
    update();
}

void TTrayIcon::update() {
    // An empty bitmap reports size 16. Pixels go row by row as 0xRRGGBB, without alpha: red 255,
    // green 128, blue 0 becomes 0xFF8000.
    data_.iconSize = currentIcon_.width() > 0 ? currentIcon_.width() : 16;
    data_.iconPixels.clear();
    for (int y = 0; y < currentIcon_.height(); ++y)
        for (int x = 0; x < currentIcon_.width(); ++x) {
            Color c = currentIcon_.pixel(x, y);
            data_.iconPixels.push_back((uint32_t(redOf(c)) << 16) | (uint32_t(greenOf(c)) << 8) | blueOf(c));
        }
    // Only a visible icon exists in the shell, so before Add there is nothing to modify.
    if (visible_) port().trayIcon(TrayAction::Modify, record());
}

void TTrayIcon::setPopupMenu(PopupMenu* menu) {
    popupMenu_ = menu;
    // Asks to be told when the menu goes away, so notification can clear popupMenu_ instead of
    // keeping a dangling pointer.
    if (menu) menu->freeNotification(this);
}

void TTrayIcon::setIcons(ImageList* list) {
    icons_ = list;
    // Same as for the menu: the list's removal reaches notification, which clears icons_.
    if (list) list->freeNotification(this);
}

void TTrayIcon::setIconIndex(int index) {
    // The index is stored even without a list; the picture then stays as it was and update resends
    // it.
    iconIndex_ = index;
    if (icons_) icons_->getBitmap(index, currentIcon_);
    update();
}

void TTrayIcon::setDefaultIcon() {
    currentIcon_ = applicationIcon();
    update();
}

void TTrayIcon::setAnimate(bool v) {
    // Outside loading and without a list, the request is dropped. During loading the flag is kept,
    // and loaded starts the timer once the list is known.
    if (icons_ || isLoading()) animate_ = v;
    if (icons_) animateTimer_->setEnabled(v);
}

void TTrayIcon::doOnAnimate(Component*) {
    if (!icons_) return;
    // Steps to the next picture and wraps: with 3 pictures, index 2 goes to 0.
    setIconIndex(iconIndex_ + 1 < icons_->count() ? iconIndex_ + 1 : 0);
    update();
}

// Runs after the whole description is read. The base class goes first, then the saved names are
// resolved, then the timer and picture follow the result.
void TTrayIcon::loaded() {
    Component::loaded();
    auto resolve = [this](const std::string& name) -> Component* {
        // No name or no owner gives nullptr, and so does the dynamic_cast below when the named
        // component has another type; icons_ or popupMenu_ then becomes null.
        return name.empty() || !owner() ? nullptr : owner()->findComponent(name);
    };
    if (!pendingIcons_.empty()) setIcons(dynamic_cast<ImageList*>(resolve(pendingIcons_)));
    if (!pendingMenu_.empty()) setPopupMenu(dynamic_cast<PopupMenu*>(resolve(pendingMenu_)));
    if (icons_) {
        animateTimer_->setEnabled(animate_);
        icons_->getBitmap(iconIndex_, currentIcon_);
    } else {
        // With no list, animation is switched off and the application's icon is shown instead.
        animate_ = false;
        currentIcon_ = applicationIcon();
    }
    update();
}

void TTrayIcon::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    // Only removals matter: the pointer to a component that is going is cleared so nothing uses it
    // later.
    if (operation != Operation::Remove) return;
    if (component == icons_)
        icons_ = nullptr;
    else if (component == popupMenu_)
        popupMenu_ = nullptr;
}

// Reads the keys as they are while the message is handled.
ShiftState TTrayIcon::shiftState() {
    ShiftState s = 0;
    if (port().isKeyDown(vk::Shift)) s |= ssShift;
    if (port().isKeyDown(vk::Control)) s |= ssCtrl;
    if (port().isKeyDown(vk::Menu)) s |= ssAlt;
    return s;
}

void TTrayIcon::endSession() {
    port().trayIcon(TrayAction::Delete, record());
}

// An exception from the handlers goes to the application's handler and the message answers 0, so
// it never unwinds into the platform's window procedure.
intptr_t TTrayIcon::handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    try {
        return doMessage(message, wParam, lParam);
    } catch (const std::exception& e) {
        if (Application* app = application()) app->handleException(e);
        return 0;
    }
}

intptr_t TTrayIcon::doMessage(uint32_t message, uintptr_t, intptr_t lParam) {
    // Answers 1, which agrees to end the session.
    if (message == msg::QueryEndSession) return 1;
    if (message == kEndSession) {
        endSession();
        return 0;
    }
    // taskbarCreated_ is checked first, since an unregistered message number of 0 must never
    // match.
    if (taskbarCreated_ && message == taskbarCreated_) {
        // A new shell knows nothing of the icon; one that refuses now gets it at its next start.
        if (visible_) port().trayIcon(TrayAction::Add, record());
        return 0;
    }
    // For the callback, lParam carries the mouse message code; the position comes from the cursor,
    // not from the message.
    if (message != kCallbackMessage) return 0;
    const Point p = port().cursorPosition();
    const ShiftState shift = shiftState();
    switch (static_cast<uint32_t>(lParam)) {
    case msg::MouseMove:
        doMouseMove(shift, p.x, p.y);
        break;
    case msg::LButtonDown:
        doMouseDown(MouseButton::Left, shift | ssLeft, p.x, p.y);
        break;
    case msg::LButtonUp:
        // doClick, and with it the imClick reaction, runs only when an OnClick handler is set.
        // Then come the imMouseUp reaction and the left-release choice, in that order.
        if (onClick) doClick();
        doMouseUp(MouseButton::Left, shift | ssLeft, p.x, p.y);
        if (restoreOn == imLeftClickUp) restore();
        if (popupMenuOn == imLeftClickUp) showMenu();
        break;
    case msg::LButtonDblClk:
        // doDblClick reacts to imDoubleClick, so with the default restoreOn a left or right double
        // click restores through it; the side-specific value is checked after that.
        doDblClick();
        if (restoreOn == imLeftDoubleClick) restore();
        if (popupMenuOn == imLeftDoubleClick) showMenu();
        break;
    case msg::RButtonDown:
        doMouseDown(MouseButton::Right, shift | ssRight, p.x, p.y);
        break;
    case msg::RButtonUp:
        doMouseUp(MouseButton::Right, shift | ssRight, p.x, p.y);
        if (restoreOn == imRightClickUp) restore();
        if (popupMenuOn == imRightClickUp) showMenu();
        break;
    case msg::RButtonDblClk:
        doDblClick();
        if (restoreOn == imRightDoubleClick) restore();
        if (popupMenuOn == imRightDoubleClick) showMenu();
        break;
    case msg::MButtonDown:
        doMouseDown(MouseButton::Middle, shift | ssMiddle, p.x, p.y);
        break;
    case msg::MButtonUp:
        doMouseUp(MouseButton::Middle, shift | ssMiddle, p.x, p.y);
        break;
    case kMButtonDblClk:
        doDblClick();
        break;
    default:
        break;
    }
    return 0;
}

// Both reactions can fire for one event, restore first, when restoreOn and popupMenuOn hold the
// same value.
void TTrayIcon::reactTo(TTrayIconMessage what) {
    if (restoreOn == what) restore();
    if (popupMenuOn == what) showMenu();
}

void TTrayIcon::doClick() {
    reactTo(imClick);
    if (onClick) onClick(this);
}

void TTrayIcon::doDblClick() {
    reactTo(imDoubleClick);
    if (onDblClick) onDblClick(this);
}

void TTrayIcon::doMouseMove(ShiftState shift, int x, int y) {
    if (onMouseMove) onMouseMove(this, shift, x, y);
}

void TTrayIcon::doMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    reactTo(imMouseDown);
    if (onMouseDown) onMouseDown(this, button, shift, x, y);
}

void TTrayIcon::doMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    reactTo(imMouseUp);
    if (onMouseUp) onMouseUp(this, button, shift, x, y);
}

void TTrayIcon::minimize() {
    if (Application* app = application()) app->minimize();
    if (onMinimize) onMinimize(this);
}

// Restores the application, runs OnRestore, then brings the main form forward.
void TTrayIcon::restore() {
    Application* app = application();
    if (app) app->restore();
    if (onRestore) onRestore(this);
    // The window only comes to the front once the handler has shown it.
    if (app && app->mainForm() && app->mainForm()->visible()) port().setForeground(app->mainForm()->handle());
}

void TTrayIcon::showMenu() {
    // Without a menu nothing happens, even with a popupMenuOn match.
    if (!popupMenu_) return;
    const Point p = port().cursorPosition();
    // The main form comes to the foreground only when its window already exists; the menu opens at
    // the cursor position read before that.
    if (Application* app = application(); app && app->mainForm() && app->mainForm()->handleAllocated())
        port().setForeground(app->mainForm()->handle());
    popupMenu_->popup(p);
}

bool TTrayIcon::applicationHookProc(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == msg::SysCommand) {
        // The low four bits of the command are masked off before comparing.
        if ((wParam & 0xFFF0) == msg::ScMinimize)
            minimize();
        else if ((wParam & 0xFFF0) == msg::ScRestore)
            restore();
    }
    // Always false, so the hook never swallows the message and the application still handles the
    // command itself.
    return false;
}

} // namespace orvo
