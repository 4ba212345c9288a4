/*
 * Implements a single-line text editor on top of WinControl. The text lives in Control, while the
 * editor keeps a caret and an anchor as byte offsets, with the selection between them, and a
 * horizontal scroll in pixels. Every edit builds a new string and goes through
 * setTextKeepingCaret, which keeps textChanged from resetting the caret, so the caret lands after
 * the edit. Mouse and keyboard input map between pixels and offsets with positionAt and caretX.
 * Painting draws the border, the text shifted by the scroll, the selection and a one-pixel caret.
 */
#include "Edit.h"

#include "Canvas.h"
#include "Exception.h"
#include "TextRenderer.h"
#include "platform/Messages.h"
#include "platform/Port.h"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

Edit::Edit(Component* owner)
    : WinControl(owner) {
    setControlStyle(controlStyle() | csOpaque | csDoubleClicks);
    setTabStop(true);
    setColor(clWindow);
    setParentColor(false);
    setBounds(0, 0, 121, 21);
    eraseSuppressed = true;
    registerStringProperty(
        "Text", [this] { return text(); }, [this](const std::string& v) { setText(v); });
    registerBoolProperty(
        "AutoSelect", [this] { return autoSelect_; }, [this](bool v) { setAutoSelect(v); });
    registerBoolProperty(
        "ReadOnly", [this] { return readOnly_; }, [this](bool v) { setReadOnly(v); });
    registerIntProperty(
        "MaxLength", [this] { return maxLength_; }, [this](int v) { setMaxLength(v); });
    registerBoolProperty(
        "HideSelection", [this] { return hideSelection_; }, [this](bool v) { setHideSelection(v); });
    registerProperty(
        "PasswordChar",
        [this] { return PropertyValue::ofString(passwordChar_ ? std::string(1, passwordChar_) : ""); },
        [this](const PropertyValue& v) { setPasswordChar(v.asString().empty() ? 0 : v.asString()[0]); });
    registerProperty(
        "CharCase",
        [this] {
            return PropertyValue::ofIdentifier(charCase_ == EditCharCase::Upper   ? "ecUpperCase"
                                               : charCase_ == EditCharCase::Lower ? "ecLowerCase"
                                                                                  : "ecNormal");
        },
        [this](const PropertyValue& v) {
            const std::string& s = v.asString();
            // Any other identifier throws, so a bad description fails at load instead of being
            // read as ecNormal.
            if (s != "ecNormal" && s != "ecUpperCase" && s != "ecLowerCase")
                throw Exception("Unknown CharCase " + s);
            setCharCase(s == "ecUpperCase"   ? EditCharCase::Upper
                        : s == "ecLowerCase" ? EditCharCase::Lower
                                             : EditCharCase::Normal);
        });
    registerProperty(
        "BorderStyle", [this] { return PropertyValue::ofIdentifier(borderSingle_ ? "bsSingle" : "bsNone"); },
        [this](const PropertyValue& v) { setBorderSingle(v.asString() != "bsNone"); });
    registerIgnoredProperty("AutoSize");
    registerEvent("OnChange", onChange);
}

void Edit::setReadOnly(bool v) {
    readOnly_ = v;
    invalidate();
}

void Edit::setHideSelection(bool v) {
    hideSelection_ = v;
    invalidate();
}

void Edit::setPasswordChar(char v) {
    passwordChar_ = v;
    scrollToCaret();
    invalidate();
}

void Edit::setCharCase(EditCharCase v) {
    charCase_ = v;
    // Switching to upper or lower case converts the current text at once and keeps the caret;
    // going back to Normal leaves the text as it is.
    if (v == EditCharCase::Normal) return;
    std::string t = text();
    for (char& c : t)
        c = static_cast<char>(v == EditCharCase::Upper ? std::toupper(static_cast<unsigned char>(c))
                                                       : std::tolower(static_cast<unsigned char>(c)));
    setTextKeepingCaret(t, caret_);
}

void Edit::setBorderSingle(bool v) {
    borderSingle_ = v;
    borderWidth_ = v ? 2 : 0;
    invalidate();
}

void Edit::setAlignRight(bool v) {
    alignRight_ = v;
    invalidate();
}

void Edit::setBorderWidth(int v) {
    borderWidth_ = std::max(v, 0);
    invalidate();
}

Rect Edit::textArea() const {
    if (hasTextArea_) return textArea_;
    return {0, 0, clientWidth(), clientHeight()};
}

void Edit::setTextArea(const Rect& r) {
    textArea_ = r;
    hasTextArea_ = true;
    scrollToCaret();
}

int Edit::selStart() const {
    return std::min(anchor_, caret_);
}

int Edit::selLength() const {
    return std::abs(caret_ - anchor_);
}

void Edit::setSelStart(int v) {
    const int n = static_cast<int>(text().size());
    anchor_ = caret_ = std::clamp(v, 0, n);
    scrollToCaret();
    invalidate();
}

void Edit::setSelLength(int v) {
    const int n = static_cast<int>(text().size());
    // The new selection always starts at the lower end and runs forward; a length reaching past
    // the end of the text is cut there.
    anchor_ = selStart();
    caret_ = std::clamp(anchor_ + std::max(v, 0), 0, n);
    scrollToCaret();
    invalidate();
}

std::string Edit::selText() const {
    return text().substr(static_cast<size_t>(selStart()), static_cast<size_t>(selLength()));
}

void Edit::selectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text().size());
    scrollToCaret();
    invalidate();
}

void Edit::textChanged() {
    WinControl::textChanged();
    // keepCaret_ is set only inside setTextKeepingCaret, so any other text change, including one
    // through the Text property, resets the caret, the anchor and the scroll.
    if (!keepCaret_) {
        // A text set by the program puts the caret at the start, as the system's edit does.
        anchor_ = caret_ = 0;
        scroll_ = 0;
    }
    change();
}

void Edit::change() {
    if (onChange) onChange(this);
}

void Edit::setTextKeepingCaret(const std::string& t, int caret) {
    const int n = static_cast<int>(t.size());
    keepCaret_ = true;
    // The caret is placed before setText, so an OnChange handler already sees it there. The flag
    // is cleared even if setText throws, otherwise later text set by the program would keep a
    // stale caret.
    anchor_ = caret_ = std::clamp(caret, 0, n);
    try {
        setText(t);
    } catch (...) {
        keepCaret_ = false;
        throw;
    }
    keepCaret_ = false;
    // Clamped again against the text actually stored, since an OnChange handler may have set other
    // text.
    anchor_ = caret_ = std::clamp(caret, 0, static_cast<int>(text().size()));
    scrollToCaret();
    invalidate();
}

bool Edit::insertText(const std::string& input) {
    std::string s = input;
    if (charCase_ != EditCharCase::Normal)
        for (char& c : s)
            c = static_cast<char>(charCase_ == EditCharCase::Upper
                                      ? std::toupper(static_cast<unsigned char>(c))
                                      : std::tolower(static_cast<unsigned char>(c)));
    // One line only: a pasted line break ends what is taken.
    const size_t cut = s.find_first_of("\r\n");
    if (cut != std::string::npos) s.resize(cut);
    const std::string& t = text();
    const size_t start = static_cast<size_t>(selStart()), len = static_cast<size_t>(selLength());
    // MaxLength counts the text that remains once the selection is removed: with MaxLength 10, a
    // 9-character text and 2 characters selected, room is 10 - 7 = 3. A non-empty input cut down
    // to nothing returns false and changes nothing.
    if (maxLength_ > 0) {
        const size_t room = static_cast<size_t>(maxLength_) > t.size() - len
                                ? static_cast<size_t>(maxLength_) - (t.size() - len)
                                : 0;
        if (s.size() > room) s.resize(room);
        if (s.empty() && !input.empty()) return false;
    }
    // The selection is replaced, and the caret ends just after the inserted part.
    std::string next = t.substr(0, start) + s + t.substr(start + len);
    setTextKeepingCaret(next, static_cast<int>(start + s.size()));
    return true;
}

void Edit::deleteSelection() {
    if (selLength() == 0) return;
    const std::string& t = text();
    const size_t start = static_cast<size_t>(selStart()), len = static_cast<size_t>(selLength());
    setTextKeepingCaret(t.substr(0, start) + t.substr(start + len), static_cast<int>(start));
}

void Edit::cutToClipboard() {
    if (readOnly_ || selLength() == 0) return;
    copyToClipboard();
    deleteSelection();
}

void Edit::copyToClipboard() {
    // A password stays hidden.
    if (selLength() == 0 || passwordChar_) return;
    port().setClipboardText(selText());
}

void Edit::pasteFromClipboard() {
    if (readOnly_) return;
    const std::string s = port().clipboardText();
    // An empty clipboard does nothing, so the selection is not deleted.
    if (!s.empty()) insertText(s);
}

std::string Edit::shownText() const {
    return passwordChar_ ? std::string(text().size(), passwordChar_) : text();
}

int Edit::caretX(int pos) const {
    // Pixel offset of the caret before byte pos, measured on the shown text so masked characters
    // line up.
    return text::width(font(), shownText().substr(0, static_cast<size_t>(pos)));
}

int Edit::textOriginX() const {
    const Rect area = textArea().translated(borderWidth_, borderWidth_);
    const int full = caretX(static_cast<int>(text().size()));
    // Right alignment applies only while the whole text fits; otherwise the text scrolls like
    // left-aligned text. The one-pixel margin on each side matches the two pixels that
    // scrollToCaret takes off the width.
    if (alignRight_ && full <= area.width() - 2) return area.right - 1 - full;
    return area.left + 1 - scroll_;
}

int Edit::positionAt(int x) const {
    const int tx = x - textOriginX();
    const std::string shown = shownText();
    const int n = static_cast<int>(shown.size());
    int prev = 0;
    // Each boundary is chosen by a character's midpoint: with boundaries at 6 and 12 pixels, tx 0
    // to 2 gives 0, tx 3 to 8 gives 1, and 9 or more gives 2.
    for (int i = 1; i <= n; ++i) {
        const int w = caretX(i);
        if (tx < (prev + w + 1) / 2) return i - 1;
        prev = w;
    }
    return n;
}

void Edit::scrollToCaret() {
    const int visible = std::max(textArea().width() - 2, 1);
    const int cx = caretX(caret_);
    // Scrolls just enough to bring the caret back inside the visible width, at its right or its
    // left edge.
    if (cx - scroll_ > visible) scroll_ = cx - visible;
    if (cx < scroll_) scroll_ = cx;
    const int full = caretX(static_cast<int>(text().size()));
    // Text that fits again is shown from its start.
    if (full <= visible) scroll_ = 0;
}

void Edit::moveCaret(int pos, bool extend) {
    caret_ = std::clamp(pos, 0, static_cast<int>(text().size()));
    if (!extend) anchor_ = caret_;
    scrollToCaret();
    invalidate();
}

void Edit::paint(Canvas& canvas) {
    const Rect whole = clientRect();
    canvas.fillRect(whole, color());
    // A sunken frame, grey and black on the top and left and white on the bottom and right, drawn
    // only when the border is at least two pixels wide.
    if (borderSingle_ && borderWidth_ >= 2) {
        const Rect r = whole;
        canvas.fillRect({r.left, r.top, r.right, r.top + 1}, clGray);
        canvas.fillRect({r.left, r.top, r.left + 1, r.bottom}, clGray);
        canvas.fillRect({r.left + 1, r.top + 1, r.right - 1, r.top + 2}, clBlack);
        canvas.fillRect({r.left + 1, r.top + 1, r.left + 2, r.bottom - 1}, clBlack);
        canvas.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, clWhite);
        canvas.fillRect({r.right - 1, r.top, r.right, r.bottom}, clWhite);
    }
    const Rect area = textArea().translated(borderWidth_, borderWidth_);
    const Rect client{borderWidth_, borderWidth_, width() - borderWidth_, height() - borderWidth_};
    // The text is clipped to the text area inside the border; if nothing remains, only the
    // background and the border are drawn.
    const Rect clip = area.intersected(client);
    if (clip.isEmpty()) return;
    const Canvas::State saved = canvas.save();
    canvas.intersectClip(clip);
    canvas.font = font();
    if (!enabled()) canvas.font.color = clGrayText;
    const int lh = text::lineHeight(font());
    const int x0 = textOriginX();
    // The line is centred vertically in the smaller of the area and client heights, and never
    // starts above the area's top.
    const int y0 = area.top + std::max(0, (std::min(area.height(), client.height()) - lh) / 2);
    const std::string shown = shownText();
    canvas.textOut(x0, y0, shown);
    // The selection is drawn over the text already painted, in highlight colours; an unfocused
    // editor shows it only when HideSelection is off.
    const bool showSel = selLength() > 0 && (focused() || !hideSelection_);
    if (showSel) {
        const int sx = x0 + caretX(selStart()), ex = x0 + caretX(selStart() + selLength());
        canvas.fillRect({sx, y0, ex, y0 + lh}, clHighlight);
        canvas.font.color = clHighlightText;
        canvas.textOut(sx, y0,
                       shown.substr(static_cast<size_t>(selStart()), static_cast<size_t>(selLength())));
    }
    if (focused()) {
        const int cx = x0 + caretX(caret_);
        canvas.fillRect({cx, y0, cx + 1, y0 + lh}, clBlack);
    }
    canvas.restore(saved);
}

void Edit::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        if (!focused() && canFocus()) {
            // AutoSelect does not apply while the button that focuses is still down.
            focusByMouse_ = true;
            setFocus();
            focusByMouse_ = false;
        }
        // A double-click selects the word under the pointer, made of letters, digits and
        // underscores, with the caret at its end: clicking inside foo_bar in "foo_bar baz" selects
        // 0 to 7.
        if (shift & ssDouble) {
            const std::string& t = text();
            int a = positionAt(x), b = a;
            while (a > 0 && isWordChar(t[static_cast<size_t>(a - 1)])) --a;
            while (b < static_cast<int>(t.size()) && isWordChar(t[static_cast<size_t>(b)])) ++b;
            anchor_ = a;
            moveCaret(b, true);
        } else {
            moveCaret(positionAt(x), (shift & ssShift) != 0);
            // selecting_ lets mouse moves drag the caret until the left button is released or
            // focus is lost.
            selecting_ = true;
        }
    }
    WinControl::mouseDown(button, shift, x, y);
}

void Edit::mouseMove(ShiftState shift, int x, int y) {
    if (selecting_) moveCaret(positionAt(x), true);
    WinControl::mouseMove(shift, x, y);
}

void Edit::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) selecting_ = false;
    WinControl::mouseUp(button, shift, x, y);
}

void Edit::keyDown(int& key, ShiftState shift) {
    WinControl::keyDown(key, shift);
    const bool extend = (shift & ssShift) != 0;
    switch (key) {
    case vk::Left:
    case vk::Up:
        // Up and Down act like Left and Right. Without Shift, an existing selection collapses to
        // its start or end instead of the caret moving one character.
        if (!extend && selLength() > 0)
            moveCaret(selStart(), false);
        else
            moveCaret(caret_ - 1, extend);
        break;
    case vk::Right:
    case vk::Down:
        if (!extend && selLength() > 0)
            moveCaret(selStart() + selLength(), false);
        else
            moveCaret(caret_ + 1, extend);
        break;
    case vk::Home:
        moveCaret(0, extend);
        break;
    case vk::End:
        moveCaret(static_cast<int>(text().size()), extend);
        break;
    case vk::Delete:
        // Shift+Delete cuts. Plain Delete removes the selection, or with no selection the
        // character after the caret, by first widening the selection to cover it.
        if (shift & ssShift) {
            cutToClipboard();
        } else if (!readOnly_) {
            if (selLength() == 0 && caret_ < static_cast<int>(text().size())) anchor_ = caret_ + 1;
            deleteSelection();
        }
        break;
    case vk::Insert:
        if (shift & ssCtrl)
            copyToClipboard();
        else if (shift & ssShift)
            pasteFromClipboard();
        break;
    default:
        break;
    }
}

void Edit::keyPress(char& key) {
    WinControl::keyPress(key);
    // Control characters are handled here and never inserted; a key set to 0 is skipped.
    const unsigned char c = static_cast<unsigned char>(key);
    switch (c) {
    case 0:
        return;
    case 1: // Ctrl+A
        selectAll();
        return;
    case 3: // Ctrl+C
        copyToClipboard();
        return;
    case 22: // Ctrl+V
        pasteFromClipboard();
        return;
    case 24: // Ctrl+X
        cutToClipboard();
        return;
    case 8: // backspace
        if (readOnly_) return;
        // Backspace with no selection selects the character before the caret and then deletes it.
        if (selLength() == 0 && caret_ > 0) anchor_ = caret_ - 1;
        deleteSelection();
        return;
    default:
        break;
    }
    if (c < 32 || readOnly_) return;
    insertText(std::string(1, key));
}

bool Edit::wantsKey(int key) const {
    return key == vk::Left || key == vk::Right || key == vk::Up || key == vk::Down;
}

void Edit::focusGained() {
    // AutoSelect selects everything on focus from the keyboard or the program, but not on a mouse
    // click, where the click places the caret instead.
    if (autoSelect_ && !focusByMouse_) selectAll();
    WinControl::focusGained();
    invalidate();
}

void Edit::focusLost() {
    // Losing focus ends any drag selection, so a later mouse move does not extend it.
    selecting_ = false;
    WinControl::focusLost();
    invalidate();
}

} // namespace orvo
