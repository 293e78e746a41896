// Windows and their panes from outside layouts ('PPob') and window records ('WIND'), read into
// the framework's own pane, view and window classes. The first byte is the length of the
// 'WIND' 128 that the layout may name, those bytes follow, the rest is the layout. The colour
// swatch grid and the layers list join them, read as the program reads them. Whatever a layout
// made is deleted again: no window, pane or default view or commander may be left.

#include "FuzzSupport.h"
#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const bool registered = [] {
        PaneClasses::RegisterClasses();
        TRegistrar<SPaletteListBox>::Register();
        TRegistrar<SLayersListBox>::Register();
        return true;
    }();
    (void)registered;
    const size_t windSize = std::min<size_t>(data[0], size - 1);
    OSErr err = noErr;
    // A fork in memory that takes the record (and writes nowhere).
    if (MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err) == -1)
        return 0;
    Handle wind = NewHandle(SInt32(windSize));
    if (wind != nullptr) {
        if (windSize > 0) std::memcpy(*wind, data + 1, windSize);
        AddResource(wind, ResType_Window, 128, nullptr);
        if (ResError() != noErr) DisposeHandle(wind);
    }
    static LCommander top(nullptr);
    try {
        LWindow* window =
            LWindow::CreateWindowFromBytes(data + 1 + windSize, SInt32(size - 1 - windSize), &top);
        delete window;
    } catch (const LException&) {
    }
    MacResources::CloseAll();
    FUZZ_CHECK(GetWindowList() == nullptr, "a window left behind");
    FUZZ_CHECK(top.GetSubCommanders().GetCount() == 0, "a commander left behind");
    FUZZ_CHECK(LPane::GetDefaultView() == nullptr, "a default view left behind");
    FUZZ_CHECK(LCommander::GetDefaultCommander() == nullptr, "a default commander left behind");
    return 0;
}
