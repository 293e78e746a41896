// Layouts ('PPob') of the program's own controls from outside bytes: push, picture, radio and
// toggle buttons, the popup buttons that mirror menus, keyboard radio groups and the arrow-key
// attachment, with the framework's views and bevel buttons around them. Whatever a layout made
// is deleted again, and nothing may be left behind: no default attachable, commander or view.

#include "GUI/Panes/Buttons/SButton.h"
#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/Buttons/SToggleButton.h"
#include "GUI/Panes/KeyboardGroups/SArrowKeyControlAttachment.h"
#include "GUI/Panes/KeyboardGroups/SKeyboardRadioGroup.h"
#include "GUI/Panes/PopupButtons/SBevelMenuButton.h"
#include "GUI/Panes/PopupButtons/SShadowMenuPane.h"
#include "LayoutFuzzSupport.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/TRegistrar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        TRegistrar<LView>::Register();
        TRegistrar<LBevelButton>::Register();
        TRegistrar<LRadioGroupView>::Register();
        TRegistrar<SStdButton>::Register();
        TRegistrar<SButton>::Register();
        TRegistrar<SRadioButton>::Register();
        TRegistrar<SToggleButton>::Register();
        TRegistrar<SBevelMenuButton>::Register();
        TRegistrar<SShadowMenuPane>::Register();
        TRegistrar<SKeyboardRadioGroup>::Register();
        TRegistrar<SArrowKeyControlAttachment>::Register();
        return true;
    }();
    (void)registered;
    CheckLayoutBytes(data, SInt32(size));
    return 0;
}
