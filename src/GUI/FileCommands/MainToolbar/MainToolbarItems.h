#pragma once
// The main toolbar's item table and the plain functions the toolbox calls for it: the delegate
// of the toolbar's events, the default and allowed identifiers, the item of an identifier with
// its picture from the "Toolbar Images" folder of the bundle's resources, and the handlers of
// the window's commands and activation.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/HIToolbar/HIToolbar.h"

// One row of the table: the identifier, the picture's file name and the label (null for the
// separator and the spaces) and the command.
struct ToolbarItemRecord {
    const char* identifier;
    const char* imageName;
    const char* label;
    UInt32 command;
};

// The rows in their order, closed by a row whose identifier is null.
extern const ToolbarItemRecord tableToolbarItems[];

constexpr const char* kMainToolbarIdentifier = "com.halvane.main_toolbar";
constexpr const char* kToolbarImagesFolder = "Toolbar Images";

// The plain functions the toolbox calls, in a namespace of their own (the text inspector's
// window has a command handler of the same name).
namespace MainToolbar {

// The toolbar's events 'tbar' 1, 2 and 3 (the toolbar is the user data); other kinds and an item
// that cannot be made are not handled.
OSStatus ToolbarDelegate(EventHandlerCallRef handler, EventRef event, void* userData);
// Append the identifiers of the default set, or of every row, to the array.
void GetToolbarDefaultItems(CFMutableArrayRef array);
void GetToolbarAllowedItems(CFMutableArrayRef array);
// A new item of the identifier (the caller owns it), or null when no row has it.
HIToolbarItemRef CreateToolbarItemForIdentifier(CFStringRef identifier, CFTypeRef configData);
// The PNG picture of the resource in the folder of the bundle's resources (the caller owns
// it), or null, logged.
CGImageRef CreateCGImageFromPNG(CFStringRef fileName, CFStringRef folderName, CFBundleRef bundle);
// A command event ('cmds' 1) processed by the current target (handled when it handles it);
// every other event is not handled.
OSStatus WinEventHandler(EventHandlerCallRef handler, EventRef event, void* userData);
// The window's activation ('wind' 5; the framework window is the user data): the window is
// activated and its item of the Window menu marked as the current document's.
OSStatus WindowActivatedHandler(EventHandlerCallRef handler, EventRef event, void* userData);

} // namespace MainToolbar
