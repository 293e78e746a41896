/*
 * Builds a window from a nib, reduces its buttons to text, and turns their command events into
 * commands for the current target. One table serves both halves: Create finds each control by its
 * id, and WinEventHandler matches an event's command id against the signatures of the same ids. A
 * step that fails while building is thrown as a line number and caught inside Create, which
 * reports it and answers false.
 */
#include "GUI/Panes/ToolsPalette/SToolsPalette.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/HIView/BevelButtons.h"
#include "Platform/HIView/Nibs.h"

namespace {

constexpr char kLogSource[] = "GUI/Panes/SToolsPalette";

enum : CommandT {
    cmd_PointerTool = 2301,
    cmd_TextTool = 2302,
    cmd_MagnifyTool = 2303,
    cmd_CropTool = 2304,
    cmd_GraphicTool = 2305,
    cmd_RectangleTool = 2311,
    cmd_TriangleTool = 2312,
    cmd_EllipseTool = 2313,
};

// A failed step: its line, caught at the end of the routine that raised it.
void Check(bool holds, int line) {
    // Callers pass their own __LINE__, so the report names the step that failed and not this line.
    if (!holds) throw line;
}

} // namespace

// The count is part of the type, so adding a button means changing it here and in the header's
// declaration.
const std::array<SToolPaletteItem, 8> stToolPaletteItems = {{
    {{'pntr', 0}, cmd_PointerTool},
    {{'txtl', 0}, cmd_TextTool},
    {{'magt', 0}, cmd_MagnifyTool},
    {{'crop', 0}, cmd_CropTool},
    {{'graf', 0}, cmd_GraphicTool},
    {{'rect', 0}, cmd_RectangleTool},
    {{'trit', 0}, cmd_TriangleTool},
    {{'elli', 0}, cmd_EllipseTool},
}};

SToolsPalette::SToolsPalette(CFStringRef nibName, CFStringRef windowName,
                             SBrindlemarkApp* application) {
    // A null argument is caught before Create runs. A step that fails inside Create is reported
    // there and once more here.
    if (nibName == nullptr || windowName == nullptr || application == nullptr ||
        !Create(nibName, windowName, application))
        CReportError::ReportError(kLogSource, __LINE__);
}

SToolsPalette::~SToolsPalette() = default;

bool SToolsPalette::Create(CFStringRef nibName, CFStringRef windowName,
                           SBrindlemarkApp* application) {
    // Declared outside the try so that the code after the catch can dispose of a window that was
    // built before a later step failed.
    WindowRef window = nullptr;
    try {
        IBNibRef nib = nullptr;
        Check(CreateNibReference(nibName, &nib) == noErr, __LINE__);
        const OSStatus built = CreateWindowFromNib(nib, windowName, &window);
        // The nib is released before the result is checked, so a failed build does not leave the
        // reference behind.
        DisposeNibReference(nib);
        Check(built == noErr && window != nullptr, __LINE__);
        mApplication = application;
        SizeWindow(window, kWidth, kHeight, true);
        for (const SToolPaletteItem& item : stToolPaletteItems) {
            ControlRef button = nullptr;
            // Every table entry must exist in the nib: one missing button fails the whole palette.
            Check(GetControlByID(window, &item.id, &button) == noErr, __LINE__);
            ControlButtonContentInfo textOnly{};
            textOnly.contentType = kControlContentTextOnly;
            Check(SetBevelButtonContentInfo(button, &textOnly) == noErr, __LINE__);
        }
        const EventTypeSpec command = {kEventClassCommand, kEventCommandProcess};
        Check(InstallEventHandler(GetWindowEventTarget(window), WinEventHandler, 1, &command,
                                  application, nullptr) == noErr,
              __LINE__);
        ShowWindow(window);
        // Set after the last step that can fail, so a failed build leaves mWindow null and never
        // pointing at a disposed window; Show and Hide then do nothing but still answer true.
        mWindow = window;
        return true;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
    if (window != nullptr) DisposeWindowWithViews(window);
    return false;
}

bool SToolsPalette::Show() {
    if (mWindow != nullptr) ShowWindow(mWindow);
    return true;
}

bool SToolsPalette::Hide() {
    if (mWindow != nullptr) HideWindow(mWindow);
    return true;
}

CommandT SToolsPalette::ToolCommand(UInt32 commandID) {
    // For example 'crop' gives 2304. Only the signature is compared, as the id part is 0 in every
    // entry.
    for (const SToolPaletteItem& item : stToolPaletteItems)
        if (item.id.signature == commandID) return item.command;
    return 0;
}

OSStatus SToolsPalette::WinEventHandler(EventHandlerCallRef, EventRef event, void*) {
    if (GetEventClass(event) != kEventClassCommand || GetEventKind(event) != kEventCommandProcess)
        return eventNotHandledErr;
    HICommand command{};
    const OSStatus status = GetEventParameter(event, kEventParamDirectObject, typeHICommand,
                                              nullptr, sizeof command, nullptr, &command);
    if (status != noErr) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(status));
        return status;
    }
    LCommander::SetUpdateCommandStatus(true);
    LCommander* target = LCommander::GetTarget();
    // A command id that matches no button goes to the target as command 0. When the target
    // declines, or there is none, eventNotHandledErr lets the event travel on to other handlers.
    if (target != nullptr && target->ProcessCommand(ToolCommand(command.commandID), nullptr))
        return noErr;
    return eventNotHandledErr;
}
