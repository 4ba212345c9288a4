/*
 * Registers each framework class under the class name form descriptions use, so loading a form can
 * create it by that name.
 */
#include "Framework.h"

#include "Bevel.h"
#include "Edit.h"
#include "Image.h"
#include "ImageList.h"
#include "Label.h"
#include "Panel.h"
#include "Timer.h"

namespace orvo {

void registerFrameworkClasses() {
    registerClass<Panel>("TPanel");
    registerClass<Label>("TLabel");
    registerClass<Image>("TImage");
    registerClass<Timer>("TTimer");
    registerClass<ImageList>("TImageList");
    registerClass<Bevel>("TBevel");
    registerClass<Edit>("TEdit");
}

} // namespace orvo
