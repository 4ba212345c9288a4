/*
 * Two entry points bind type names to the skin toolkit's classes through registerClass. Where a
 * className() is shown, such as for TskControlButton and TskCheckGroup, the name matches it
 * exactly. The first function covers the skin form, the button family and file themes. The second
 * covers the other controls, the file themes and the theme manager. Neither function calls the
 * other, so a program needing both sets must call both.
 */
#include "ClassRegistration.h"

#include "ArrowButton.h"
#include "BuiltInFileTheme.h"
#include "CheckBox.h"
#include "ControlButton.h"
#include "ImageButton.h"
#include "ImagePanel.h"
#include "MaskEdit.h"
#include "NumberEdit.h"
#include "RadioButton.h"
#include "Skbutton.h"
#include "Skgroupbox.h"
#include "Skradiogroup.h"
#include "Skskinform.h"
#include "Skthemefile.h"
#include "Sktrackbar.h"
#include "SpinEdit.h"
#include "ThemeManager.h"
#include "ToolBarSpeedButton.h"

namespace orvo::skin {

// Button-like classes and the form that hosts them.
void registerSkinClasses() {
    registerClass<TskSkinForm>("TskSkinForm");
    registerClass<TskImageButton>("TskImageButton");
    registerClass<TskArrowButton>("TskArrowButton");
    registerClass<TskButton>("TskButton");
    registerClass<TskControlButton>("TskControlButton");
    registerClass<TskToolBarSpeedButton>("TskToolBarSpeedButton");
    registerClass<TskFileTheme>("TskFileTheme");
}

// Input, container and theme-management classes.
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
    registerClass<TskCheckGroup>("TskCheckGroup");
    registerClass<TskRadioGroup>("TskRadioGroup");
    registerClass<TskFileTheme>("TskFileTheme");
    registerClass<TskBuiltInFileTheme>("TskBuiltInFileTheme");
    registerClass<TskThemeManager>("TskThemeManager");
}

} // namespace orvo::skin
