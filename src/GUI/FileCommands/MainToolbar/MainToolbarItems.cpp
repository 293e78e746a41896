/*
 * Serves the toolbox's events for the main toolbar and its window, with one table as the source of
 * the items. ToolbarDelegate hands out the identifier lists and builds an item by finding its row,
 * which gives the picture, label and command. That command comes back as a command event when the
 * item is used, and WinEventHandler passes it to the current target. Failed checks are thrown as
 * line numbers within a routine, then caught and logged there, so they do not travel into the
 * toolbox.
 */
#include "GUI/FileCommands/MainToolbar/MainToolbarItems.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/WindowCommands/SWindowRegistry.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/GraphicsImport/CGImageDecoding.h"
#include "Platform/HIView/HIView.h"
#include "Platform/Quartz/CGDataProvider.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SMainToolBar";

// These are HIToolbox's own identifiers for its standard items; with another spelling they would
// name custom items instead.
constexpr const char* kSeparator = "com.apple.hitoolbox.toolbar.separator";
constexpr const char* kSpace = "com.apple.hitoolbox.toolbar.space";
constexpr const char* kFlexibleSpace = "com.apple.hitoolbox.toolbar.flexiblespace";

// The default set, in order.
constexpr const char* kDefaultItems[] = {
    "com.halvane.toolbaritem_new",
    "com.halvane.toolbaritem_print",
    kSpace,
    "com.halvane.toolbaritem_undo",
    "com.halvane.toolbaritem_redo",
    kSpace,
    "com.halvane.toolbaritem_insertgraphic",
    "com.halvane.toolbaritem_inserttext",
    "com.halvane.toolbaritem_insertshape",
    "com.halvane.toolbaritem_inserttriangle",
    "com.halvane.toolbaritem_insertrect",
    "com.halvane.toolbaritem_insertelipse",
    "com.halvane.toolbaritem_crop",
    "com.halvane.toolbaritem_pointer",
    "com.halvane.toolbaritem_magnify",
    kFlexibleSpace,
    "com.halvane.toolbaritem_drawer",
};

// Raises the line of a failed check, which the routine's end logs.
void Check(bool ok, int line) {
    // The caller passes __LINE__ itself, since taken in here it would give this line for every
    // failure.
    if (!ok) throw line;
}

void AppendAll(CFMutableArrayRef array, const char* const* identifiers, size_t count) {
    try {
        Check(array != nullptr, __LINE__);
        // The strings come from CFStringMakeConstantString, which gives constants the caller does
        // not own, so none is released.
        for (size_t i = 0; i < count; ++i)
            CFArrayAppendValue(array, CFStringMakeConstantString(identifiers[i]));
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
}

// The identifiers of the event's array parameter appended by the function; handled, or not
// when the event has no array.
OSStatus AppendToEvent(EventRef event, void (*append)(CFMutableArrayRef)) {
    CFMutableArrayRef array = nullptr;
    if (GetEventParameter(event, kEventParamMutableArray, typeCFMutableArrayRef, nullptr,
                          sizeof array, nullptr, &array) != noErr ||
        array == nullptr) {
        // An event without the array is logged and reported as not handled, so the toolbox may
        // offer it to another handler.
        CReportError::ReportError(kLogSource, __LINE__);
        return eventNotHandledErr;
    }
    // The array belongs to the event and is filled in place, so no parameter has to be set
    // afterwards.
    append(array);
    return noErr;
}

OSStatus CreateItemInEvent(EventRef event) {
    CFStringRef identifier = nullptr;
    if (GetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, nullptr,
                          sizeof identifier, nullptr, &identifier) != noErr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return eventNotHandledErr;
    }
    CFTypeRef configData = nullptr; // not used
    // The result is ignored because the configuration data is optional: without it configData
    // stays null.
    GetEventParameter(event, kEventParamToolbarItemConfigData, typeCFTypeRef, nullptr,
                      sizeof configData, nullptr, &configData);
    HIToolbarItemRef item = MainToolbar::CreateToolbarItemForIdentifier(identifier, configData);
    if (item == nullptr) return eventNotHandledErr;
    // The new item travels back inside the event; the returned noErr only says that the event was
    // handled.
    SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof item, &item);
    return noErr;
}

} // namespace

// Each identifier in kDefaultItems needs a row here, or the toolbox asks for an item that cannot
// be made. The row order is also the order of the allowed list. A null picture name marks a
// standard item, which gets no picture, label or command. Picture names need not follow the
// identifier: insertrect uses toolbaritem_insertrectangle.png. The closing null row must stay
// last, since the walks over the table stop at it.
const ToolbarItemRecord tableToolbarItems[] = {
    {"com.halvane.toolbaritem_new", "toolbaritem_new.png", "New", 2},
    {"com.halvane.toolbaritem_open", "toolbaritem_open.png", "Open", 3},
    {"com.halvane.toolbaritem_save", "toolbaritem_save.png", "Save", 5},
    {kSeparator, nullptr, nullptr, 0},
    {"com.halvane.toolbaritem_print", "toolbaritem_print.png", "Print", 9},
    {"com.halvane.toolbaritem_preview", "toolbaritem_preview.png", "Print Preview", 1126},
    {kSpace, nullptr, nullptr, 0},
    {"com.halvane.toolbaritem_cut", "toolbaritem_cut.png", "Cut", 12},
    {"com.halvane.toolbaritem_copy", "toolbaritem_copy.png", "Copy", 13},
    {"com.halvane.toolbaritem_paste", "toolbaritem_paste.png", "Paste", 14},
    {"com.halvane.toolbaritem_undo", "toolbaritem_undo.png", "Undo", 11},
    {"com.halvane.toolbaritem_redo", "toolbaritem_redo.png", "Redo", 28},
    {"com.halvane.toolbaritem_inserttext", "toolbaritem_inserttext.png", "Text", 2302},
    {"com.halvane.toolbaritem_insertgraphic", "toolbaritem_insertgraphic.png", "Graphic", 2305},
    {"com.halvane.toolbaritem_inserttriangle", "toolbaritem_inserttriangle.png", "Triangle", 2312},
    {"com.halvane.toolbaritem_insertrect", "toolbaritem_insertrectangle.png", "Rectangle", 2311},
    {"com.halvane.toolbaritem_insertelipse", "toolbaritem_insertelipse.png", "Circle", 2313},
    {kFlexibleSpace, nullptr, nullptr, 0},
    {"com.halvane.toolbaritem_drawer", "toolbaritem_drawer.png", "Pages", 416},
    {"com.halvane.toolbaritem_fromclipboard", "toolbaritem_fromclipboard.png", "From Clipboard",
     19},
    // No command answers this item: it stays disabled.
    {"com.halvane.toolbaritem_toclipboard", "toolbaritem_toclipboard.png", "To Clipboard", 0},
    {"com.halvane.toolbaritem_insertshape", "toolbaritem_insertshapes.png", "Shape", 2306},
    {"com.halvane.toolbaritem_crop", "toolbaritem_crop.png", "Crop", 2304},
    {"com.halvane.toolbaritem_fill", "toolbaritem_fill.png", "Fill", 3103},
    {"com.halvane.toolbaritem_frame", "toolbaritem_frame.png", "Frame", 3107},
    {"com.halvane.toolbaritem_pointer", "toolbaritem_pointer.png", "Pointer", 2301},
    {"com.halvane.toolbaritem_magnify", "toolbaritem_magnify.png", "Magnify", 2303},
    {nullptr, nullptr, nullptr, 0},
};

namespace MainToolbar {

OSStatus ToolbarDelegate(EventHandlerCallRef, EventRef event, void*) {
    // The event class is tested first because event kinds are numbered within a class: the same
    // number in another class means a different event.
    if (event == nullptr || GetEventClass(event) != kEventClassToolbar) return eventNotHandledErr;
    switch (GetEventKind(event)) {
    case kEventToolbarGetDefaultIdentifiers:
        return AppendToEvent(event, GetToolbarDefaultItems);
    case kEventToolbarGetAllowedIdentifiers:
        return AppendToEvent(event, GetToolbarAllowedItems);
    case kEventToolbarCreateItemWithIdentifier:
        return CreateItemInEvent(event);
    // SMainToolbar also registers this handler for kEventToolbarCreateItemFromDrag, which ends up
    // here and is left unhandled.
    default:
        return eventNotHandledErr;
    }
}

void GetToolbarDefaultItems(CFMutableArrayRef array) {
    AppendAll(array, kDefaultItems, std::size(kDefaultItems));
}

void GetToolbarAllowedItems(CFMutableArrayRef array) {
    size_t count = 0;
    // The closing row ends the count without being part of it, so its null identifier never
    // reaches AppendAll.
    while (tableToolbarItems[count].identifier != nullptr)
        ++count;
    // Only pointers are gathered; the texts are literals that last as long as the program.
    std::vector<const char*> identifiers;
    for (size_t i = 0; i < count; ++i)
        identifiers.push_back(tableToolbarItems[i].identifier);
    AppendAll(array, identifiers.data(), identifiers.size());
}

HIToolbarItemRef CreateToolbarItemForIdentifier(CFStringRef identifier, CFTypeRef) {
    // Stays null when no row matches or creation fails, which CreateItemInEvent turns into an
    // event that is not handled.
    HIToolbarItemRef item = nullptr;
    try {
        CFBundleRef bundle = CFBundleGetMainBundle();
        Check(bundle != nullptr && identifier != nullptr, __LINE__);
        // The table holds plain C strings, so the identifier is converted once before the walk and
        // not for each row.
        const std::string wanted = CFStringToUTF8(identifier);
        for (const ToolbarItemRecord* row = tableToolbarItems; row->identifier != nullptr; ++row) {
            if (wanted != row->identifier) continue;
            if (row->imageName == nullptr) {
                // The separator and the spaces may stand more than once.
                if (HIToolbarItemCreate(identifier, kHIToolbarItemAllowDuplicates, &item) != noErr)
                    CReportError::ReportError(kLogSource, __LINE__);
                // The walk goes on after a standard item, so identifiers must stay unique in the
                // table: a second matching row would overwrite item and lose the reference to the
                // first.
                continue;
            }
            // Without the duplicates attribute the toolbar takes such an item only once, unlike
            // the spaces above.
            if (HIToolbarItemCreate(identifier, kHIToolbarItemNoAttributes, &item) != noErr) {
                CReportError::ReportError(kLogSource, __LINE__);
                continue;
            }
            CGImageRef image =
                CreateCGImageFromPNG(CFStringMakeConstantString(row->imageName),
                                     CFStringMakeConstantString(kToolbarImagesFolder), bundle);
            // Without its picture the item still has its label and command.
            if (image == nullptr || HIToolbarItemSetImage(item, image) != noErr)
                CReportError::ReportError(kLogSource, __LINE__);
            HIToolbarItemSetLabel(item, CFStringMakeConstantString(row->label));
            // This number links the item to the rest of the program: WinEventHandler receives it
            // on a click, and SMainToolbar finds items by it when enabling them.
            HIToolbarItemSetCommandID(item, row->command);
            if (row->command == 0) HIToolbarItemSetEnabled(item, false);
            // CreateCGImageFromPNG passes ownership to this routine, so its reference is given up
            // once the item has been offered the picture. CGImageRelease accepts null, which
            // covers a picture that could not be loaded.
            CGImageRelease(image);
            break;
        }
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
    return item;
}

CGImageRef CreateCGImageFromPNG(CFStringRef fileName, CFStringRef folderName, CFBundleRef bundle) {
    // Declared outside the try block so that the code after the catch can still reach them.
    CGImageRef image = nullptr;
    CFURLRef url = nullptr;
    CGDataProviderRef provider = nullptr;
    try {
        Check(fileName != nullptr, __LINE__);
        // Each step feeds the next: the resource's URL, a provider reading from it, then the
        // decoded picture. For the New item this looks up toolbaritem_new.png in the "Toolbar
        // Images" folder.
        url = CFBundleCopyResourceURL(bundle, fileName, nullptr, folderName);
        Check(url != nullptr, __LINE__);
        provider = CGDataProviderCreateWithURL(url);
        Check(provider != nullptr, __LINE__);
        image =
            CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
        // A picture that cannot be decoded is only logged here; the null result lets the caller
        // carry on without it.
        Check(image != nullptr, __LINE__);
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
    CGDataProviderRelease(provider);
    CFRelease(url);
    return image;
}

OSStatus WinEventHandler(EventHandlerCallRef, EventRef event, void*) {
    // The handler is also registered for the window's toolbar mode switch, which this test turns
    // away along with everything else that is not a command.
    if (event == nullptr || GetEventClass(event) != kEventClassCommand ||
        GetEventKind(event) != kEventCommandProcess)
        return eventNotHandledErr;
    try {
        HICommand command{};
        Check(GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr,
                                sizeof command, nullptr, &command) == noErr,
              __LINE__);
        LCommander::SetUpdateCommandStatus(true);
        LCommander* target = LCommander::GetTarget();
        // The Print item, for example, arrives as command 9. If there is no target or it declines
        // the command, control falls through to the not-handled result and the toolbox can try
        // elsewhere.
        if (target != nullptr && target->ProcessCommand(CommandT(command.commandID), nullptr))
            return noErr;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    } catch (...) {
        // Nothing may leave a handler the toolbox calls.
        CReportError::ReportError(kLogSource, __LINE__);
    }
    return eventNotHandledErr;
}

// The event itself is not examined, so this must be installed for window activation only, with the
// LWindow as user data. That window has to outlive the handler, because the pointer is used on
// each activation.
OSStatus WindowActivatedHandler(EventHandlerCallRef, EventRef, void* userData) {
    auto* window = static_cast<LWindow*>(userData);
    if (window == nullptr) return eventNotHandledErr;
    try {
        window->Activate();
        // The window is activated even when there is no registry; only the marking of the menu
        // item is then left out.
        if (SWindowRegistry* registry = SWindowRegistry::Registry()) {
            const CommandT command = registry->CommandFromWindow(window);
            LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher();
            // Window items answer synthetic (negative) commands.
            if (command < 0 && dispatcher != nullptr) dispatcher->SetCurrentDocMenuItem(command);
        }
    } catch (...) {
        // An exception is logged and goes no further, and the activation still counts as handled.
        CReportError::ReportError(kLogSource, __LINE__);
    }
    return noErr;
}

} // namespace MainToolbar
