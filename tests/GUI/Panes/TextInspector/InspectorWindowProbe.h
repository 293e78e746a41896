#pragma once
// The inspector window's controls for the display tests, by signature and id, without the view
// layer's header (the project fixtures bring the Control Manager's, whose controls differ):
// values, enabling, visibility, texts, popups' menus, clicks, the arrows' track events, command
// events to the window, the builder's widgets and the main loop run until all is delivered.

#include "Platform/Core/MacEvents.h"
#include "Platform/Menus/MenuRecord.h"
#include "Platform/Windows/Windows.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace InspectorProbe {

struct ID {
    OSType signature;
    SInt32 id;
};
std::string NameOf(const ID& id);

inline constexpr ID kFontPopup{'fntp', 3000}, kSizeField{'size', 0}, kWidthField{'wdth', 0},
    kSizeArrows{'szar', 0}, kWidthArrows{'fwar', 0}, kSizeRadio{'ptsz', 0}, kTabs{'PRTT', 1000},
    kColorSets{'sshm', 140}, kLayers{'laym', 2001}, kChips{'ClrP', 0}, kCustomize{'cstm', 0},
    kLeft{'left', 0}, kCentre{'cntr', 0}, kRight{'rght', 0}, kFull{'full', 0}, kBold{'bold', 0},
    kItalic{'ital', 0}, kTilt{'tilt', 0}, kStagger{'stag', 0}, kWacky{'wide', 0}, kWrap{'wrap', 0},
    kVertical{'vert', 0}, kHalfSpace{'hspc', 0}, kLineSpace{'lspc', 0};
inline ID TabPane(SInt32 id) {
    return {'PRTB', id};
}

// The text controls in the inspector's order, and the places of the alignment buttons in it.
std::vector<ID> TextControls();
std::vector<size_t> AlignmentPlaces();

SInt32 ValueOf(const ID& id);
void SetValue(const ID& id, SInt32 value);
SInt32 Maximum(const ID& id);
bool Enabled(const ID& id);
bool Visible(const ID& id);
// The text of a field ("?" when it has none).
std::string Text(const ID& id);
MenuRef MenuOf(const ID& id);

// Gives the field the keyboard focus.
void Focus(const ID& id);
void Click(const ID& id);
// A track event of the arrows' part sent to them, and a button's command sent to the window;
// the handlers' answer.
OSStatus Track(const ID& arrows, SInt16 part);
OSStatus Command(UInt32 commandID);
// The window manager's close request, as a click in the window's close box makes it: the
// mouse-down it becomes in the event queue (false when none came).
bool ClickCloseBox(EventRecord& mouseDown);
// The field's posted changes, as if it had posted them.
void FieldsChanged();

// The fill style the colour chips were given, and the chip they show selected.
SInt32 ChipsFillStyle();
UInt8 ChipsSelected();

// The widget of the window with the builder id.
GtkWidget* Widget(const char* name);
// Runs the main loop until nothing is pending and no posted event waits.
void Settle();
// Interface files come from the folder (empty: the one beside the program).
void UseInterfaceFolder(const std::string& folder);
// Disposes of the inspector's window with its views.
void DisposeWithViews(WindowRef window);

} // namespace InspectorProbe
