#pragma once
// The Control Manager's calls on views: the controls of interface-file windows (Nibs.h), each a
// view bound to its GTK widget. Values, minimum and maximum are the view's own; the widget
// shows them (a check box or toggle button is down for a non-zero value, a radio group's n-th
// button for n, a popup's item n, a tab control's page n - 1). Texts cross to the widgets as
// UTF-8; menu texts (Mac Roman) are converted there.
//
// What the user does reaches the control's target (GetControlEventTarget) as events, once the
// widget has taken it (the value is already the new one):
//   kEventControlClick, then kEventControlHit (kEventParamControlPart: kControlButtonPart for
//   a button or check box, the button's number for a radio group, the item for a popup, the
//   page's number for a tab control), both with the control as direct object
//   (typeControlRef); the standard handling after the handlers answers noErr for the click
//   (the widget has tracked it) and eventNotHandledErr for the hit. Then, for a control with a
//   command id, or a popup's item chosen, kEventCommandProcess with an HICommand
//   (kHICommandFromControl and the control's command id, or kHICommandFromMenu, command 0,
//   and the popup's menu and item), which goes on from the control to the views it sits in,
//   then to its window's target and the application's, until one handles it.
//   Little arrows send kEventControlTrack with the part pressed (kControlUpButtonPart,
//   kControlDownButtonPart) on the press and again at the repeat rate while the button stays
//   down (its standard handling answers noErr); nothing else.
// Edit fields run their key filter ('fltr') on each key press (not of a modifier alone)
// before the field sees the key: a blocked key never reaches it. Their validation procedure
// ('vali') runs after each change of their text that no key passed by the filter made (a
// paste, a cut, a drop); the program's own SetControlData runs neither.
//
// A disabled control (or one in a disabled view) takes no clicks or keys. A Control Manager
// control of a dialog is another thing (Platform/Controls): a file includes one header or
// the other, since their ControlRefs differ.

#include "Platform/HIView/HIView.h"
#include "Platform/Menus/MenuRecord.h"
#include "Platform/QuickDraw/QDRegions.h"

using ControlID = HIViewID;
using ControlPartCode = SInt16;
using HIViewPartCode = ControlPartCode;

enum : ControlPartCode {
    kControlNoPart = 0,
    kControlEntireControl = 0,
    kControlButtonPart = 10,
    kControlEditTextPart = 5,
    kControlFocusNoPart = 0,
    kControlFocusNextPart = -1,
};

// Control data tags.
enum : ResType {
    // A field's or static text's text: a CFStringRef (a copy the caller releases when got).
    kControlEditTextCFStringTag = 'cfst',
    kControlStaticTextCFStringTag = 'cfst',
    // A popup's menu record (MenuRef): the popup shows it as it stands whenever it changes.
    kControlPopupButtonMenuRefTag = 'mhan',
    kControlPopupButtonMenuHandleTag = 'mhan',
    // A field's validation procedure and key filter (their procedure pointers; null: none).
    kControlEditTextValidationProcTag = 'vali',
    kControlEditTextKeyFilterTag = 'fltr',
    kControlKeyFilterTag = 'fltr',
};

enum : OSStatus {
    errDataNotSupported = -30581,
    errControlIsNotEmbedder = -30590,
};

using ControlKeyFilterResult = SInt16;
enum : ControlKeyFilterResult {
    kControlKeyFilterBlockKey = 0,
    kControlKeyFilterPassKey = 1,
};
// The key's virtual key code, its character code (Mac Roman; 8 backspace, 127 forward delete,
// 28 to 31 the arrows, 9 Tab, 13 Return, 3 Enter) and the modifiers held.
using ControlKeyFilterProcPtr = ControlKeyFilterResult (*)(ControlRef control, SInt16* keyCode,
                                                           SInt16* charCode,
                                                           EventModifiers* modifiers);
using ControlKeyFilterUPP = ControlKeyFilterProcPtr;
inline ControlKeyFilterUPP NewControlKeyFilterUPP(ControlKeyFilterProcPtr proc) {
    return proc;
}
using ControlEditTextValidationProcPtr = void (*)(ControlRef control);
using ControlEditTextValidationUPP = ControlEditTextValidationProcPtr;
inline ControlEditTextValidationUPP
NewControlEditTextValidationUPP(ControlEditTextValidationProcPtr proc) {
    return proc;
}

// The control of the window with the id (searched from the root view); errUnknownControl when
// none has it, paramErr for null arguments.
OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl);
OSStatus GetControlID(ControlRef control, ControlID* outID);
WindowRef GetControlOwner(ControlRef control);

// Values are kept within minimum and maximum (setting a bound pulls the value in). A popup's
// maximum follows its menu's items until set; a tab control's is its pages.
SInt32 GetControl32BitValue(ControlRef control);
void SetControl32BitValue(ControlRef control, SInt32 value);
SInt32 GetControl32BitMinimum(ControlRef control);
void SetControl32BitMinimum(ControlRef control, SInt32 minimum);
SInt32 GetControl32BitMaximum(ControlRef control);
void SetControl32BitMaximum(ControlRef control, SInt32 maximum);

// Enabled and active are one state here (a disabled control is greyed and takes nothing).
// paramErr for a null control.
OSStatus EnableControl(ControlRef control);
OSStatus DisableControl(ControlRef control);
OSStatus ActivateControl(ControlRef control);
OSStatus DeactivateControl(ControlRef control);
Boolean IsControlEnabled(ControlRef control);
Boolean IsControlActive(ControlRef control);

OSStatus SetControlVisibility(ControlRef control, Boolean visible, Boolean draw);
Boolean IsControlVisible(ControlRef control);
void ShowControl(ControlRef control);
void HideControl(ControlRef control);

// Redraws the control (its widget, brought up to date with its value and menu first); every
// control of the window for UpdateControls (the region is not used).
void Draw1Control(ControlRef control);
void UpdateControls(WindowRef window, RgnHandle region);

// Control data of the tags above: errDataNotSupported for a tag the control's kind does not
// keep, paramErr for a null control or data or a size that is not the tag's.
OSStatus SetControlData(ControlRef control, ControlPartCode part, ResType tagName, Size size,
                        const void* data);
OSStatus GetControlData(ControlRef control, ControlPartCode part, ResType tagName, Size bufferSize,
                        void* buffer, Size* actualSize);
OSStatus GetControlDataSize(ControlRef control, ControlPartCode part, ResType tagName,
                            Size* outMaxSize);

OSStatus SetControlCommandID(ControlRef control, UInt32 commandID);
OSStatus GetControlCommandID(ControlRef control, UInt32* outCommandID);

// The part of the view that has the keyboard focus: kControlFocusNoPart unless the view holds
// its window's focus (then the part it was given, 1 for a control's GTK widget).
OSStatus HIViewGetFocusPart(HIViewRef view, HIViewPartCode* outFocusPart);
// Gives the view the window's keyboard focus (a part of kControlFocusNoPart takes it away).
OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part);
// Acts as a click on the part: a control's widget is clicked (a check box toggles, a button
// sends its events); a view of a registered class gets kEventControlHit with the part. The
// part clicked is answered (may be null).
OSStatus HIViewSimulateClick(HIViewRef view, HIViewPartCode partToClick, UInt32 modifiers,
                             ControlPartCode* outPartClicked);
