#pragma once
// The pane classes of the Customize dialog's layouts beyond the framework's controls, which a
// test that opens the dialog of the application's resources registers; and every class of the
// message dialog's layout, for the tests that run it.

#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"

#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"

namespace CustomizeTest {

inline void RegisterGalleryAndListClasses() {
    TRegistrar<SResourceGallery>::Register();
    TRegistrar<SEffectsListBox>::Register();
    TRegistrar<SLayersListBox>::Register();
    TRegistrar<SPaletteListBox>::Register();
}

inline void RegisterMessageDialogClasses() {
    UControlRegistry::RegisterClasses();
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LView>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LStdButton>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<LRadioGroup>::Register();
    TRegistrar<LBevelButton>::Register();
    TRegistrar<LMultiPanelView>::Register();
    TRegistrar<SPreviewPane>::Register();
    TRegistrar<SVexMessageEdit>::Register();
    RegisterGalleryAndListClasses();
}

} // namespace CustomizeTest
