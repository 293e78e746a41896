#pragma once
// The pane classes of the Customize dialog's layouts beyond the framework's controls, which a
// test that opens the dialog of the application's resources registers.

#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"

#include "Platform/Framework/TRegistrar.h"

namespace CustomizeTest {

inline void RegisterGalleryAndListClasses() {
    TRegistrar<SResourceGallery>::Register();
    TRegistrar<SEffectsListBox>::Register();
    TRegistrar<SLayersListBox>::Register();
    TRegistrar<SPaletteListBox>::Register();
}

} // namespace CustomizeTest
