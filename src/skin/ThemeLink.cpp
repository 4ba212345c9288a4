/*
 * Keeps a control's pointer to a file theme it does not own in step with that theme's lifetime,
 * registering a free notification on link and matching it on removal.
 */
#include "ThemeLink.h"

#include "Skthemefile.h"

namespace orvo::skin {

void linkFileTheme(Component& owner, TskFileTheme*& slot, TskFileTheme* theme) {
    if (slot && slot != theme) owner.removeFreeNotification(slot);
    slot = theme;
    if (theme) owner.freeNotification(theme);
}

bool forgetFileTheme(TskFileTheme*& slot, Component* component, Operation operation) {
    if (operation != Operation::Remove || !component || component != slot) return false;
    slot = nullptr;
    return true;
}

} // namespace orvo::skin
