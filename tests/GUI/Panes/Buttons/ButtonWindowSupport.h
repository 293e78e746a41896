#pragma once
// The window of the buttons' tests: the framework's and the program's button classes
// registered, the tests' button layouts opened as a resource file, and window 7200 made from
// them, shown and in front; null when the layouts or the window cannot be made.

#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/FileBytes.h"

#include <string>
#include <vector>

inline LWindow* OpenButtonWindow() {
    TRegistrar<LView>::Register();
    TRegistrar<LWindow>::Register();
    TRegistrar<LRadioGroupView>::Register();
    TRegistrar<SStdButton>::Register();
    TRegistrar<SRadioButton>::Register();
    const std::string bytes = TestFiles::ReadFile(BM_BUTTON_LAYOUTS);
    OSErr err = noErr;
    if (MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr, &err) ==
        -1)
        return nullptr;
    LWindow* window = LWindow::CreateWindow(7200, nullptr);
    if (window == nullptr) return nullptr;
    window->Show();
    window->Select();
    return window;
}
