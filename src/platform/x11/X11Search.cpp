// Finding windows, this program's and others', and asking about them.
#include "X11Port.h"
#include "X11State.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace orvo::x11 {

namespace {

std::vector<::Window> childrenOf(State& s, ::Window parent) {
    ::Window rootOf = 0, parentOf = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<::Window> found;
    if (XQueryTree(s.display, parent, &rootOf, &parentOf, &children, &count) && children)
        found.assign(children, children + count); // bottom first
    if (children) XFree(children);
    return found;
}

bool matches(X11Port& port, ::Window w, const std::string& className, const std::string& title) {
    return (className.empty() || port.windowClassName(w) == className) &&
           (title.empty() || port.windowTitle(w) == title);
}

// Another program's top-level window of the class and title, or 0. Each window costs the server a question
// or two, and the shell's windows are looked for every second: a class no window had is not looked for
// again until the windows change (titles change at any time, so a class that was there is).
::Window findForeignWindow(State& s, X11Port& port, const std::string& className, const std::string& title) {
    if (!className.empty()) {
        const auto absent = s.classesAbsent.find(className);
        if (absent != s.classesAbsent.end() && absent->second == s.treeChanges) return 0;
    }
    const uint64_t asOf = s.treeChanges;
    bool classSeen = false;
    const auto look = [&](::Window w) {
        if (className.empty()) return matches(port, w, className, title);
        if (port.windowClassName(w) != className) return false;
        classSeen = true;
        return title.empty() || port.windowTitle(w) == title;
    };
    // Top-level windows are the root's children, or one level down inside a window manager's frame.
    const std::vector<::Window> top = childrenOf(s, s.root);
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        if (look(*it)) return *it;
        for (::Window inside : childrenOf(s, *it))
            if (look(inside)) return inside;
    }
    if (!className.empty() && !classSeen) s.classesAbsent[className] = asOf;
    return 0;
}

} // namespace

std::vector<::Window> windowProperty(State& s, ::Window w, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<::Window> values;
    if (w &&
        XGetWindowProperty(s.display, w, property, 0, 1 << 16, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

bool cardinalProperty(State& s, ::Window w, Atom property, long& value) {
    const std::vector<::Window> values = windowProperty(s, w, property);
    if (values.empty()) return false;
    value = static_cast<long>(values.front());
    return true;
}

std::string windowTitleOf(State& s, ::Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(s.display, w, s.atoms.netWmName, 0, 1024, False, s.atoms.utf8String, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(s.display, w, &name) && name) title = name;
        if (name) XFree(name);
    }
    if (data) XFree(data);
    return title;
}

std::string windowClassOf(State& s, ::Window w) {
    XClassHint hint{};
    std::string name;
    if (XGetClassHint(s.display, w, &hint)) {
        if (hint.res_class) name = hint.res_class;
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
    }
    return name;
}

WindowHandle X11Port::findWindow(const std::string& className, const std::string& title) {
    for (const auto& [id, w] : s_->windows)
        if (matches(*this, id, className, title)) return id;
    return findForeignWindow(*s_, *this, className, title);
}

WindowHandle X11Port::findChildWindow(WindowHandle parent, const std::string& className,
                                      const std::string& title) {
    if (!parent) return 0;
    for (::Window child : childrenOf(*s_, parent))
        if (matches(*this, child, className, title)) return child;
    return 0;
}

std::vector<WindowHandle> X11Port::topLevelWindows() {
    // The window manager's list, topmost first; then this program's windows it does not list (hidden).
    std::vector<::Window> listed = windowProperty(*s_, s_->root, s_->atoms.netClientListStacking);
    if (listed.empty()) listed = childrenOf(*s_, s_->root);
    std::vector<WindowHandle> windows(listed.rbegin(), listed.rend());
    for (const auto& [id, w] : s_->windows)
        if (std::find(windows.begin(), windows.end(), id) == windows.end()) windows.push_back(id);
    return windows;
}

WindowHandle X11Port::parentWindow(WindowHandle window) {
    if (s_->windows.count(window)) return 0;
    // A window the window manager looks after is top-level whatever frame holds it.
    long state = 0;
    if (cardinalProperty(*s_, window, s_->atoms.wmState, state)) return 0;
    ::Window rootOf = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(s_->display, window, &rootOf, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    return parent == s_->root ? 0 : parent;
}

std::string X11Port::windowClassName(WindowHandle window) {
    if (auto it = s_->windows.find(window); it != s_->windows.end()) return it->second.className;
    return window ? windowClassOf(*s_, window) : std::string();
}

bool X11Port::postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (!window) return false;
    bool ours = false;
    {
        std::lock_guard<std::mutex> lock(s_->queueMutex);
        ours = s_->postable.count(window) != 0;
    }
    if (ours) {
        postToQueue(*s_, {window, message, wParam, lParam});
        return true;
    }
    // Another program's window: the message travels as a client message through the server.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(s_->display, window, &attributes)) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = s_->atoms.orvoMessage;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(message);
    e.xclient.data.l[1] = static_cast<long>(wParam);
    e.xclient.data.l[2] = static_cast<long>(lParam);
    const bool sent = XSendEvent(s_->display, window, False, NoEventMask, &e) != 0;
    XFlush(s_->display);
    return sent;
}

intptr_t X11Port::sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    auto it = s_->windows.find(window);
    if (it == s_->windows.end() || !it->second.client) return 0;
    return it->second.client->handleMessage(message, wParam, lParam);
}

bool X11Port::sendMessageWithin(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                unsigned) {
    if (!s_->windows.count(window)) return false;
    sendMessage(window, message, wParam, lParam);
    return true;
}

uint32_t X11Port::registerMessage(const std::string& name) {
    // The server's atom for the name is the same in every program; the range is the one Windows uses.
    constexpr uint32_t kFirst = 0xC000, kCount = 0x4000;
    const Atom atom = XInternAtom(s_->display, ("_ORVO_MSG_" + name).c_str(), False);
    return atom ? kFirst + static_cast<uint32_t>(atom % kCount) : 0;
}

} // namespace orvo::x11
