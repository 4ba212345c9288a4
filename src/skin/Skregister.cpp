/*
 * Registers the form, button and file theme classes under their own class names, so form
 * descriptions can create them by name.
 */
#include "Skregister.h"

#include "Skarrowbutton.h"
#include "Skbutton.h"
#include "Skcontrolbutton.h"
#include "Skimagebutton.h"
#include "Skskinform.h"
#include "Skthemefile.h"
#include "Sktoolbarspeedbutton.h"

namespace orvo::skin {

void registerSkinClasses() {
    registerClass<TskSkinForm>("TskSkinForm");
    registerClass<TskImageButton>("TskImageButton");
    registerClass<TskArrowButton>("TskArrowButton");
    registerClass<TskButton>("TskButton");
    registerClass<TskControlButton>("TskControlButton");
    registerClass<TskToolBarSpeedButton>("TskToolBarSpeedButton");
    // TskFileTheme is registered here and again in registerSkinControlClasses.
    registerClass<TskFileTheme>("TskFileTheme");
}

} // namespace orvo::skin
