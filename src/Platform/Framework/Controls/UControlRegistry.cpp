/*
 * Registers a fixed set of control classes and sets the routine that scroll bars are drawn with,
 * all in one call that takes no input and returns nothing.
 */
#include "Platform/Framework/UControlRegistry.h"

#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LLittleArrows.h"
#include "Platform/Framework/Controls/LNumberField.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/Controls/LSlider.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/Controls/LTextGroupBox.h"
#include "Platform/Framework/TRegistrar.h"

// Each class is registered by its type, so this call leaves out a class that has no line here.
void UControlRegistry::RegisterClasses() {
    TRegistrar<LPopupButton>::Register();
    TRegistrar<LEditText>::Register();
    TRegistrar<LLittleArrows>::Register();
    TRegistrar<LTabsControl>::Register();
    TRegistrar<LSlider>::Register();
    TRegistrar<LNumberField>::Register();
    TRegistrar<LTextGroupBox>::Register();
    TRegistrar<LRadioGroupView>::Register();
    // Scroll bars, which panes make below the control panes, are drawn like them.
    LScrollBar::SetDrawProc(&ControlTheme::DrawScrollBar);
}
