#include "GUI/Panes/DialogMenu/SDialogMenu.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/UtilityClasses/UWindows.h"
#include "Platform/Windows/WindowBounds.h"

namespace {

constexpr SInt32 kStaggerSteps = 5;
constexpr SInt16 kStaggerGap = 5;

} // namespace

void SDialogMenu::AvoidToolbars(Rect&, const LWindow*) {}

void SDialogMenu::PlaceNewWindow(LWindow* window, SInt32 index) {
    if (window == nullptr) return;
    Rect bounds, structure, content;
    window->GetGlobalBounds(bounds);
    WindowRef macWindow = window->GetMacWindow();
    if (GetWindowBounds(macWindow, kWindowStructureRgn, &structure) != noErr ||
        GetWindowBounds(macWindow, kWindowContentRgn, &content) != noErr)
        return;
    const SInt16 titleHeight = SInt16(content.top - structure.top);
    const SInt16 frameLeft = SInt16(content.left - structure.left);

    const Rect corner{bounds.top, bounds.left, SInt16(bounds.top + 1), SInt16(bounds.left + 1)};
    if (GDHandle screen = UWindows::FindDominantDevice(corner); screen != nullptr) {
        const Rect& device = (**screen).gdRect;
        const SInt16 leftGap = SInt16(bounds.left - device.left);
        bounds.bottom = SInt16(device.bottom - leftGap);
        bounds.top =
            SInt16(GetMBarHeight() + device.top + titleHeight + (structure.left - device.left));
    }
    AvoidToolbars(bounds, window);
    if (index != 0) {
        const SInt32 step = ((index - 1) % kStaggerSteps + kStaggerSteps) % kStaggerSteps;
        bounds.top = SInt16(bounds.top + step * titleHeight);
        bounds.left = SInt16(bounds.left + step * (frameLeft + kStaggerGap));
    }
    window->DoSetBounds(bounds);
}

SInt32 SDialogMenu::GetDocumentIndex(const LDocument* document) {
    return SInt32(LDocument::GetDocumentList().FetchIndexOf(const_cast<LDocument*>(document)));
}
