#pragma once

#include "Skedit.h"

#include <string>

namespace orvo::skin {

// A right-aligned number editor: Value is shown formatted by Mask ("0" a digit always shown, "#" a digit
// shown when needed, "." the decimal point, "," thousands grouping), and entering it selects the last
// AutoSelectSigns characters.
class TskNumberEdit : public TskEdit {
public:
    explicit TskNumberEdit(Component* owner);
    const char* className() const override { return "TskNumberEdit"; }

    double value() const;
    void setValue(double v);
    const std::string& mask() const { return mask_; }
    void setMask(const std::string& v);
    int autoSelectSigns() const { return autoSelectSigns_; }
    void setAutoSelectSigns(int v) { autoSelectSigns_ = v; }

    static std::string FormatNumber(const std::string& mask, double v);

    void focusGained() override;

private:
    std::string mask_ = "0.00";
    int autoSelectSigns_ = 2;
};

} // namespace orvo::skin
