// Saved window positions ('wloc' records) from an outside preferences file, restored onto a
// window: the window goes to the record's point exactly when that point is on a screen, shows
// exactly when the record says visible, and what a save then writes restores the same place.

#include "FuzzSupport.h"
#include "GUI/Utility/SWindowPosition.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cstring>
#include <memory>

namespace {

constexpr SInt16 kID = 128;
const Rect kStart = {100, 100, 200, 300};

std::unique_ptr<LWindow> NewWindow(LCommander& top) {
    auto window = std::make_unique<LWindow>(&top, kStart,
                                            reinterpret_cast<const UInt8*>("\x01"
                                                                           "W"),
                                            documentProc, windAttr_Regular | windAttr_Enabled);
    window->SetPaneID(kID);
    return window;
}

Point TopLeft(const LWindow& window) {
    Rect r;
    window.GetGlobalBounds(r);
    return Point{r.top, r.left};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OSErr err = noErr;
    const SInt16 file = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
    if (file == -1) return 0;
    Handle record = NewHandle(SInt32(size));
    if (record == nullptr) return 0;
    if (size > 0) std::memcpy(*record, data, size);
    AddResource(record, SWindowPosition::sLocResType, kID, nullptr);
    if (ResError() != noErr) {
        DisposeHandle(record);
        MacResources::CloseAll();
        return 0;
    }
    static LCommander top(nullptr);
    const SWindowPosition::Location wanted = SWindowPosition::ReadLocation(data, size);
    const bool onScreen = SWindowPosition::IsOnAScreen(wanted.top, wanted.left);
    {
        auto window = NewWindow(top);
        SWindowPosition position(window.get(), file);
        position.Restore();
        const Point at = TopLeft(*window);
        if (onScreen)
            FUZZ_CHECK(at.v == wanted.top && at.h == wanted.left, "not at the saved point");
        else
            FUZZ_CHECK(at.v == kStart.top && at.h == kStart.left, "moved off every screen");
        FUZZ_CHECK(bool(window->IsVisible()) == (wanted.visible == 1), "visibility");
        position.Save();

        auto again = NewWindow(top);
        SWindowPosition(again.get(), file).Restore();
        const Point back = TopLeft(*again);
        if (onScreen) FUZZ_CHECK(back.v == at.v && back.h == at.h, "saved point lost");
        FUZZ_CHECK(again->IsVisible() == window->IsVisible(), "saved visibility lost");
        // Both positions save again as the windows go; the record stays whole.
    }
    UseResFile(file);
    Handle saved = Get1Resource(SWindowPosition::sLocResType, kID);
    FUZZ_CHECK(saved != nullptr && GetHandleSize(saved) == SInt32(SWindowPosition::kRecordSize),
               "the saved record");
    MacResources::CloseAll();
    FUZZ_CHECK(GetWindowList() == nullptr, "a window left behind");
    return 0;
}
