/*
 * Filters typed characters against the edit mask by position before the edit sees them. Rejected
 * keys are cleared and beeped.
 */
#include "MaskEdit.h"

#include "platform/Port.h"

#include <cctype>

namespace orvo::skin {

TskMaskEdit::TskMaskEdit(Component* owner)
    : TskEdit(owner) {
    registerStringProperty(
        "EditMask", [this] { return editMask_; }, [this](const std::string& v) { setEditMask(v); });
}

// Positions past the end of a non-empty mask reject everything; with mask "00", for example,
// position 2 accepts nothing. With mask "(000)", position 0 accepts only '('.
bool TskMaskEdit::acceptsAt(char key, int pos) const {
    if (editMask_.empty()) return true;
    if (pos < 0 || pos >= static_cast<int>(editMask_.size())) return false;
    const unsigned char c = static_cast<unsigned char>(key);
    switch (editMask_[static_cast<size_t>(pos)]) {
    case '0':
        return std::isdigit(c) != 0;
    case '9':
        return std::isdigit(c) || c == ' ';
    case 'L':
    case 'l':
        return std::isalpha(c) != 0;
    case 'A':
    case 'a':
        return std::isalnum(c) != 0;
    case 'C':
    case 'c':
        return true;
    default:
        return key == editMask_[static_cast<size_t>(pos)];
    }
}

void TskMaskEdit::keyPress(char& key) {
    // Control characters below 32, such as backspace, skip the mask check. A rejected key is set
    // to 0 and returns before reaching TskEdit::keyPress.
    if (static_cast<unsigned char>(key) >= 32 && !acceptsAt(key, selStart())) {
        key = 0;
        port().beep();
        return;
    }
    TskEdit::keyPress(key);
}

} // namespace orvo::skin
