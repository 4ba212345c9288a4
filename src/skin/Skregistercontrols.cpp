/*
 * Registers the check, radio, panel, track bar, edit, group and theme classes under their own
 * class names, so form descriptions can create them by name.
 */
#include "Skregistercontrols.h"

#include "Skbuiltinfiletheme.h"
#include "Skcheckbox.h"
#include "Skgroupbox.h"
#include "Skimagepanel.h"
#include "Skmaskedit.h"
#include "Sknumberedit.h"
#include "Skradiobutton.h"
#include "Skradiogroup.h"
#include "Skspinedit.h"
#include "Skthememanager.h"
#include "Sktrackbar.h"

namespace orvo::skin {

void registerSkinControlClasses() {
    registerClass<TskCheckBox>("TskCheckBox");
    registerClass<TskRadioButton>("TskRadioButton");
    registerClass<TskImagePanel>("TskImagePanel");
    registerClass<TskTrackBar>("TskTrackBar");
    registerClass<TskEdit>("TskEdit");
    registerClass<TskMaskEdit>("TskMaskEdit");
    registerClass<TskNumberEdit>("TskNumberEdit");
    registerClass<TskSpinEdit>("TskSpinEdit");
    registerClass<TskGroupBox>("TskGroupBox");
    // Both group kinds are registered: the check group and the radio group built on it.
    registerClass<TskCheckGroup>("TskCheckGroup");
    registerClass<TskRadioGroup>("TskRadioGroup");
    registerClass<TskFileTheme>("TskFileTheme");
    // The three theme components come last; TskFileTheme is also registered by
    // registerSkinClasses.
    registerClass<TskBuiltInFileTheme>("TskBuiltInFileTheme");
    registerClass<TskThemeManager>("TskThemeManager");
}

} // namespace orvo::skin
