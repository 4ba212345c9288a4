#pragma once

#include "framework/Component.h"

namespace orvo::skin {

class TskFileTheme;

// A themed control's reference to a file theme it does not own: it follows the theme's removal.
// Points `slot` at `theme` for `owner`, moving the free notification from the old theme to the new one.
void linkFileTheme(Component& owner, TskFileTheme*& slot, TskFileTheme* theme);
// True when `component` is the linked theme going away; the slot is emptied then.
bool forgetFileTheme(TskFileTheme*& slot, Component* component, Operation operation);

} // namespace orvo::skin
