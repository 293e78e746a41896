#pragma once
// Interface files: windows the program builds from a file by name, as GtkBuilder files
// "<name>.ui" in the program's interface folder ("Interface", beside the program with its data
// folder).
//
// CreateWindowFromNib builds the top-level GtkWindow of the id given as a window record of the
// window layer: a floating window (a utility window kept above the project windows) with a
// close box, its title the GtkWindow's, its content the GtkWindow's child at its natural size.
// The window is made hidden. Its close box sends the window's target kEventWindowClose
// (the window stays whatever the handlers answer). The widgets take the window's mouse and
// keys themselves: none of them reaches the Event Manager's queue, and the widgets take none
// while a modal window is up (EventsSetWidgetWindowGate).
//
// Widgets whose builder id is "ctrl:<signature>:<id>" become the window's controls (views with
// that ControlID under the content view; HIViewControls.h); "ctrl:<signature>:<id>:cmd:<code>"
// gives the control the command id too, and "cmd:<code>" makes a control of ControlID
// {0, 0} with only the command id. Signatures and codes are four characters, ids decimal.
// A control's kind is given by its widget's class:
//   GtkButton                      push or bevel button; a click sends its command
//   GtkToggleButton                bevel button that stays down (value 0 or 1), the same
//   GtkCheckButton                 check box (value 0 or 1)
//   GtkBox with style class "radio-group"
//                                  radio group: value n for its n-th GtkRadioButton (1-based)
//   GtkBox with style class "little-arrows"
//                                  little arrows: the stand-in puts an up and a down button in
//                                  it, which repeat while held (kEventControlTrack)
//   GtkComboBoxText                popup button over a menu record (its items the menu's
//                                  first items); value the item chosen
//   GtkEntry                       edit field
//   GtkLabel                       static text
//   GtkFrame                       group box
//   GtkNotebook                    tab control, value page + 1; each page's child should be a
//                                  plain box holding the tab's pane, so that hiding a pane
//                                  keeps its tab
//   GtkBox (other)                 user pane
//   GtkDrawingArea                 a view of a registered class: see below
// Other widgets are laid out as the file has them and are no controls.
//
// A view of a registered class (HIObjectRegisterSubclass) stands in the file as a GtkDrawingArea
// placeholder whose builder id is "hiobject:<class id>:<signature>:<id>" (the class id may hold
// dots, not colons): the view is made with HIObjectCreate under that class id (the empty
// initialise event), given the ControlID, and its widget takes the placeholder's place in its
// container (packing, size request, expansion, alignment, margins and visibility).

#include "Platform/CoreFoundation/CFString.h"
#include "Platform/HIView/HIView.h"

#include <string>

struct OpaqueIBNibRef;
using IBNibRef = OpaqueIBNibRef*;

enum : OSStatus {
    kIBCarbonRuntimeCantFindNibFile = -10960,
    kIBCarbonRuntimeObjectNotOfRequestedType = -10961,
    kIBCarbonRuntimeCantFindObject = -10962,
};

// Opens "<name>.ui" of the interface folder: kIBCarbonRuntimeCantFindNibFile when it is missing
// or cannot be read; paramErr for a null name or result, or a name that is not a single file
// name. Without a display the file is only checked for being there.
OSStatus CreateNibReference(CFStringRef nibName, IBNibRef* outNibRef);
// Builds the window of the file whose top-level GtkWindow has the id. The file is parsed anew
// for each window. kIBCarbonRuntimeCantFindObject when there is no such GtkWindow or the file
// does not parse (the parser's message goes to standard error), errUnknownControl without a
// display or when a view class the file names is not registered or will not make its view
// (nothing is left then). A view class's placeholder: a GtkDrawingArea with the builder id
// "hiobject:<class id>:<signature>:<id>", e.g. "hiobject:com.halvane.SColorChipBrowser:ClrP:0".
// kIBCarbonRuntimeObjectNotOfRequestedType for an id of the file that is not a GtkWindow.
OSStatus CreateWindowFromNib(IBNibRef nibRef, CFStringRef name, WindowRef* outWindow);
void DisposeNibReference(IBNibRef nibRef);

// The interface folder (an absolute path): "Interface" beside the program unless another was
// set; tests point it at files they make. Empty gives back the one beside the program.
void NibsSetInterfaceFolder(const std::string& folder);
std::string NibsInterfaceFolder();
