#pragma once
// The HIToolbox's window toolbars as far as the program uses them. A toolbar asks the handlers
// of its event target for its items ('tbar' events: the default and the allowed identifiers
// appended to a mutable array, and an item made for an identifier); a toolbar that auto-saves
// its configuration keeps the arrangement, the display mode and the size under its identifier
// in the key file "toolbars.conf" of the preferences folder, and every toolbar made later with
// that identifier starts from it.
//
// On the display a window's toolbar is a GtkToolbar in the box above the window's content,
// under its menu bar: each item a tool button with its picture and label, the separator and
// the spaces separator items (the flexible one expanding). A click sends the item's command as
// a command event ('cmds' 1, from a control) to the window's event target. The display modes
// are GTK's toolbar styles; the toolbar's height is that of its mode and size (IconAndLabel 58,
// IconOnly 41, LabelOnly 21; small 48, 34 and 20). A right click on the toolbar offers the
// modes, the small size and "Customize Toolbar…", a dialog of the allowed items. The window
// does not keep its toolbar alive: the toolbar's owner does, and a toolbar that goes leaves
// its window. Without a display toolbars and items are records in memory.

#include "Platform/CoreFoundation/CFArray.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/HIView/CarbonEvents.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/Windows/Windows.h"

using HIToolbarRef = struct OpaqueHIToolbarRef*;
using HIToolbarItemRef = struct OpaqueHIToolbarItemRef*;
using MenuCommand = UInt32;
using OptionBits = UInt32;
using HIToolbarDisplayMode = UInt32;
using HIToolbarDisplaySize = UInt32;

enum : UInt32 {
    kHIToolbarNoAttributes = 0,
    kHIToolbarAutoSavesConfig = 1,
    kHIToolbarIsConfigurable = 2,
};

enum : UInt32 {
    kHIToolbarItemNoAttributes = 0,
    kHIToolbarItemAllowDuplicates = 1,
};

enum : HIToolbarDisplayMode {
    kHIToolbarDisplayModeDefault = 0,
    kHIToolbarDisplayModeIconAndLabel = 1,
    kHIToolbarDisplayModeIconOnly = 2,
    kHIToolbarDisplayModeLabelOnly = 3,
};

enum : HIToolbarDisplaySize {
    kHIToolbarDisplaySizeDefault = 0,
    kHIToolbarDisplaySizeNormal = 1,
    kHIToolbarDisplaySizeSmall = 2,
};

// The toolbar's events to its delegate, and their parameters.
enum : UInt32 {
    kEventClassToolbar = 'tbar',
    kEventToolbarGetDefaultIdentifiers = 1,
    kEventToolbarGetAllowedIdentifiers = 2,
    kEventToolbarCreateItemWithIdentifier = 3,
    kEventToolbarCreateItemFromDrag = 4,
    // The click in a window's toolbar button (not sent here: no window has the button).
    kEventWindowToolbarSwitchMode = 41,
};

enum : OSType {
    kEventParamMutableArray = 'mary',
    kEventParamToolbarItemIdentifier = 'tbii',
    kEventParamToolbarItemConfigData = 'tbid',
    kEventParamToolbarItem = 'tbit',
    typeHIToolbarItemRef = 'tbit',
    typeCFTypeRef = 'cfty',
};

// The window attribute of the title-bar button that hides and shows the toolbar.
enum : UInt32 {
    kWindowToolbarButtonAttribute = 1u << 6,
};

// The identifiers of the items every toolbar knows.
#define kHIToolbarSeparatorIdentifier CFSTR("com.apple.hitoolbox.toolbar.separator")
#define kHIToolbarSpaceIdentifier CFSTR("com.apple.hitoolbox.toolbar.space")
#define kHIToolbarFlexibleSpaceIdentifier CFSTR("com.apple.hitoolbox.toolbar.flexiblespace")

// A new toolbar (released with CFRelease), in the mode and size its saved configuration gives
// when it auto-saves one. paramErr for a null identifier or out argument.
OSStatus HIToolbarCreate(CFStringRef identifier, OptionBits attributes, HIToolbarRef* outToolbar);
// The toolbar's event target, where its delegate's handler is installed.
EventTargetRef HIObjectGetEventTarget(HIToolbarRef toolbar);
// A new array of the toolbar's items in order (the caller releases it). The items are made the
// first time anything needs them: those of the saved configuration, else the delegate's
// default set; an identifier no handler makes an item for is left out.
OSStatus HIToolbarCopyItems(HIToolbarRef toolbar, CFArrayRef* outItems);
// Replaces the items by those made for the identifiers, as a user's arrangement does (saved
// when the toolbar auto-saves its configuration).
OSStatus HIToolbarSetItemsWithIdentifiers(HIToolbarRef toolbar, CFArrayRef identifiers);
OSStatus HIToolbarGetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode* outMode);
OSStatus HIToolbarSetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode mode);
OSStatus HIToolbarGetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize* outSize);
OSStatus HIToolbarSetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize size);
// Opens the customizing dialog of a configurable toolbar shown in a window on the display;
// paramErr otherwise.
OSStatus HIToolbarBeginConfig(HIToolbarRef toolbar);

// A new item (released with CFRelease); paramErr for a null identifier or out argument.
OSStatus HIToolbarItemCreate(CFStringRef identifier, OptionBits options, HIToolbarItemRef* outItem);
// The item keeps its own reference to the image (null: none).
OSStatus HIToolbarItemSetImage(HIToolbarItemRef item, CGImageRef image);
OSStatus HIToolbarItemSetLabel(HIToolbarItemRef item, CFStringRef label);
OSStatus HIToolbarItemSetCommandID(HIToolbarItemRef item, MenuCommand command);
OSStatus HIToolbarItemGetCommandID(HIToolbarItemRef item, MenuCommand* outCommand);
OSStatus HIToolbarItemSetEnabled(HIToolbarItemRef item, Boolean enabled);
Boolean HIToolbarItemIsEnabled(HIToolbarItemRef item);
// New references (the caller releases them); the label and image may be null.
OSStatus HIToolbarItemCopyIdentifier(HIToolbarItemRef item, CFStringRef* outIdentifier);
OSStatus HIToolbarItemCopyLabel(HIToolbarItemRef item, CFStringRef* outLabel);
// The item's image, not retained for the caller; null when it has none.
CGImageRef HIToolbarItemGetImage(HIToolbarItemRef item);

// Puts the toolbar on the window (null takes the window's toolbar off); it is hidden until
// ShowHideWindowToolbar shows it. paramErr for a window that is not live.
OSStatus SetWindowToolbar(WindowRef window, HIToolbarRef toolbar);
OSStatus GetWindowToolbar(WindowRef window, HIToolbarRef* outToolbar);
// Shows or hides the window's toolbar (there is no animation); paramErr without a toolbar.
OSStatus ShowHideWindowToolbar(WindowRef window, Boolean show, Boolean animate);
Boolean IsWindowToolbarVisible(WindowRef window);
