#pragma once
// The handlers behind the text inspector's controls: plain callbacks that find the window,
// the pane and the fields' values in the module state (TextInspectorState.h). A control sends
// the menu's command to the current target, or writes the size or width into the current text
// site and sends the font command that records it, or posts an undoable font change. Without
// a pane (none reported, or its window closed) the handlers that change a site do nothing.

#include "GUI/Panes/TextInspector/InspectorControlIDs.h"
#include "GUI/Panes/TextInspector/TextInspectorState.h"

#include "Toolbox/Includes/HORef.h"
#include "TrueTypeGlue/PolyFont.h"

// The window's close box, its buttons' commands, and the fields' posted changes.
OSStatus WinEventHandler(EventHandlerCallRef next, EventRef event, void* app);
// Commands of the three popups' menus; the last two take a pointer to the item number.
OSStatus FontListHandler(EventHandlerCallRef next, EventRef event, void* userData);
OSStatus ColorSetsHandler(EventHandlerCallRef next, EventRef event, void* item);
OSStatus ColorLayersHandler(EventHandlerCallRef next, EventRef event, void* item);
// The little arrows beside the size and width fields, on each repeat of a held arrow.
OSStatus PointSizeArrowsHandler(EventHandlerCallRef next, EventRef event, void* userData);
OSStatus FontWidthArrowsHandler(EventHandlerCallRef next, EventRef event, void* userData);
// Fixed (1) or automatic (2) size.
OSStatus PointsizeRadioHandler(EventHandlerCallRef next, EventRef event, void* userData);
// The check boxes send their commands, which toggle the sites' bits.
OSStatus WordWrapCheckBoxHandler(EventHandlerCallRef next, EventRef event, void* userData);
OSStatus VertCheckBoxHandler(EventHandlerCallRef next, EventRef event, void* userData);
OSStatus HalfSpaceCheckBoxHandler(EventHandlerCallRef next, EventRef event, void* userData);
OSStatus LineSpaceCheckBoxHandler(EventHandlerCallRef next, EventRef event, void* userData);

// The fields' key filters pass only the keys InputCharValid takes, posting the field's change
// for each; the size field's validation posts it too.
ControlKeyFilterResult PointSizeControlKeyFilterProc(ControlRef control, SInt16* keyCode,
                                                     SInt16* charCode, EventModifiers* modifiers);
ControlKeyFilterResult FontWidthControlKeyFilterProc(ControlRef control, SInt16* keyCode,
                                                     SInt16* charCode, EventModifiers* modifiers);
void PointSizeControlEditTextValidationProcPtr(ControlRef control);

// Posts a 'user' event of the kind to the inspector window, handled once the field holds the
// key's text.
void PostTextChanged(ControlRef control, UInt32 kind);
// The fields' texts taken (1 to 200 points, 1 to 300 percent) and applied to the site.
void FontPointSizeChange();
void FontWidthChange();
void SetFontPointSizeInSite();
void SetFontWidthInSite();
// The selected sites take the font, undoably; the model's current font becomes it.
void SetFont(const HORef<SPolyFont>& font);
// Sets the inspector window's control to 1 or 0; false when it is not there.
bool HighlightControl(const ControlID& id, bool on);

OSStatus SetEditTextCFString(ControlRef control, CFStringRef text, bool draw);
OSStatus CopyStaticTextCFString(ControlRef control, CFStringRef* text);
OSStatus SetEditControlValue(ControlRef control, UInt16 value);
