#pragma once

#include "Skedit.h"

#include <string>

namespace orvo::skin {

// The skinned edit with an input mask: each mask character says what may be typed at its position
// ("0" digit, "9" digit or blank, "L"/"l" letter, "A"/"a" letter or digit, "C"/"c" any character); other
// mask characters are literals, typed as themselves. An empty mask accepts anything.
class TskMaskEdit : public TskEdit {
public:
    explicit TskMaskEdit(Component* owner);
    const char* className() const override { return "TskMaskEdit"; }

    const std::string& editMask() const { return editMask_; }
    void setEditMask(const std::string& v) { editMask_ = v; }
    // Whether `key` may be typed at character position `pos`.
    bool acceptsAt(char key, int pos) const;

    void keyPress(char& key) override;

private:
    std::string editMask_;
};

} // namespace orvo::skin
