/*
 * Implements an integer edit with spin buttons at its right edge. The text itself holds the value:
 * value() parses it, and setValue clamps to [MinValue, MaxValue] and writes it back. The buttons
 * and arrow keys add or subtract Increment with saturation, keystrokes are filtered to digits, '-'
 * and control characters, and losing focus pulls an out-of-range number back into range.
 */
#include "SpinEdit.h"

#include "platform/Messages.h"
#include "platform/Port.h"

#include <cctype>
#include <climits>
#include <cstdint>

namespace orvo::skin {

namespace {

int saturate(int64_t v) {
    return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : static_cast<int>(v));
}

// A signed 32-bit decimal: an optional sign and digits, nothing else.
bool parseInt(const std::string& s, int& out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
        // The limit is INT_MAX + 1 so "-2147483648" parses; "2147483648" passes this check but
        // fails the range check after the sign.
        if (v > int64_t{INT_MAX} + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

TskSpinEdit::TskSpinEdit(Component* owner)
    : TskEdit(owner) {
    setText("0");
    button_ = new TskSpinButtons(this);
    button_->setParent(this);
    button_->setBounds(0, 0, 15, 20);
    button_->setVisible(true);
    button_->onUpClick = [this](Component* sender) { upClick(sender); };
    button_->onDownClick = [this](Component* sender) { downClick(sender); };
    registerIntProperty(
        "MinValue", [this] { return minValue_; }, [this](int v) { setMinValue(v); });
    registerIntProperty(
        "MaxValue", [this] { return maxValue_; }, [this](int v) { setMaxValue(v); });
    registerIntProperty(
        "Increment", [this] { return increment_; }, [this](int v) { setIncrement(v); });
    registerBoolProperty(
        "EditorEnabled", [this] { return editorEnabled_; }, [this](bool v) { setEditorEnabled(v); });
    registerIntProperty(
        "Value", [this] { return value(); }, [this](int v) { setValue(v); });
    layoutButtons();
}

int TskSpinEdit::checkValue(int v) const {
    // Equal bounds turn clamping off: with MinValue and MaxValue both 0, any value is kept.
    if (maxValue_ == minValue_) return v;
    if (v < minValue_) return minValue_;
    if (v > maxValue_) return maxValue_;
    return v;
}

int TskSpinEdit::value() const {
    int v;
    // Text that does not parse (empty, a lone "-", "12a") reads as MinValue.
    return parseInt(text(), v) ? v : minValue_;
}

void TskSpinEdit::setValue(int v) {
    setText(std::to_string(checkValue(v)));
}

void TskSpinEdit::upClick(Component*) {
    if (readOnly())
        port().beep();
    else
        setValue(saturate(int64_t{value()} + increment_));
}

void TskSpinEdit::downClick(Component*) {
    if (readOnly())
        port().beep();
    else
        setValue(saturate(int64_t{value()} - increment_));
}

bool TskSpinEdit::isValidChar(char key) const {
    const unsigned char c = static_cast<unsigned char>(key);
    // A carriage return (13) is refused here. With the editor disabled, digits, '-' and backspace
    // (8) are refused too, leaving only the other control characters.
    bool valid = key == '-' || (key >= '0' && key <= '9') || (c < 32 && c != 13);
    if (!editorEnabled_ && valid && (c >= 32 || c == 8 || key == '.')) valid = false;
    return valid;
}

void TskSpinEdit::cutToClipboard() {
    if (editorEnabled_ && !readOnly()) TskEdit::cutToClipboard();
}

void TskSpinEdit::pasteFromClipboard() {
    if (editorEnabled_ && !readOnly()) TskEdit::pasteFromClipboard();
}

void TskSpinEdit::keyDown(int& key, ShiftState shift) {
    if (key == vk::Up)
        upClick(this);
    else if (key == vk::Down)
        downClick(this);
    TskEdit::keyDown(key, shift);
}

void TskSpinEdit::keyPress(char& key) {
    if (!isValidChar(key)) {
        // A refused key is zeroed so the base class inserts nothing.
        key = 0;
        port().beep();
        return;
    }
    TskEdit::keyPress(key);
}

bool TskSpinEdit::wantsKey(int key) const {
    // The text area is a multi-line edit, which takes Enter (and drops it here with a beep).
    return key == vk::Return || TskEdit::wantsKey(key);
}

void TskSpinEdit::focusLost() {
    TskEdit::focusLost();
    const int v = value();
    // Only a number outside the range is rewritten; unparsable text reads as MinValue, passes the
    // check and is left unchanged.
    if (checkValue(v) != v) setValue(v);
}

void TskSpinEdit::uiStyleChanged() {
    // button_ is null until the constructor creates it, so a style change before that is skipped.
    if (!button_) return;
    button_->setUIStyle(uiStyle());
    button_->setFileTheme(fileTheme());
}

void TskSpinEdit::resized() {
    TskEdit::resized();
    layoutButtons();
}

void TskSpinEdit::layoutButtons() {
    if (!button_) return;
    const int b = button_->width(), border = borderWidth();
    // Client coordinates are inset by the border: the buttons sit flush with the client's right edge.
    button_->setBounds(width() - b - 4 + border, border, b, height() - 4);
    setTextArea({0, 0, clientWidth() - b - 2, clientHeight() + 1});
}

} // namespace orvo::skin
