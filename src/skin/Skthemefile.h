#pragma once

#include "framework/Bitmap.h"
#include "framework/Color.h"
#include "framework/Component.h"

namespace orvo::skin {

// A theme loaded from a theme file. Only the questions themed controls ask are here; until a theme file
// is loaded it cannot be used and answers nothing.
class TskFileTheme : public Component {
public:
    explicit TskFileTheme(Component* owner)
        : Component(owner) {}
    const char* className() const override { return "TskFileTheme"; }

    virtual bool canUse() const { return false; }
    virtual void getBitmap(int, Bitmap&) {}
    virtual void getBitmap(int, Bitmap&, int, int) {}
    virtual Color getColor(int) { return 0; }
    virtual int getInt(int) { return 0; }
    virtual bool getBool(int) { return false; }
};

} // namespace orvo::skin
