#pragma once
// The pane and control classes the JPEG dialogs are made of, registered as the program
// registers them, and the dialogs' remembered choices put back to their defaults.

#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"

#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"

namespace JPEGDialogTest {

inline void RegisterDialogClasses() {
    PaneClasses::RegisterClasses();
    UControlRegistry::RegisterClasses();
    TRegistrar<LStdButton>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<LRadioGroup>::Register();
    TRegistrar<LGroupBox>::Register();
    SJPEGDialog::gFormat = JPEGOptionKeys::kStandard;
    SJPEGDialog::gQuality = 3;
}

} // namespace JPEGDialogTest
