#pragma once
// The Control Manager's controls: our records, each bound to a GTK widget in its window where
// the window shows widgets (ControlsGtk.h). Value, minimum, maximum, title and hilite are ours;
// the widget only shows them (a click on it is queued as the mouse-down it is, and what the
// widget would change by itself is set back to the record's state).

#include "Platform/Menus/Menus.h"
#include "Platform/Windows/Windows.h"

struct OpaqueControlRef;
using ControlRef = OpaqueControlRef*;
using ControlHandle = ControlRef;
using ControlPartCode = SInt16;

// Kinds of control (the procID of NewControl).
enum : SInt16 {
    pushButProc = 0,
    checkBoxProc = 1,
    radioButProc = 2,
    scrollBarProc = 16,
    kControlSliderProc = 48,
    kControlProgressBarProc = 80,
    kControlEditTextProc = 272,
    popupMenuProc = 1008,
};

// Hilite values: 0 active, 1 to 253 the part shown pressed, 255 inactive.
enum : ControlPartCode {
    kControlNoPart = 0,
    kControlButtonPart = 10,
    kControlCheckBoxPart = 11,
    kControlIndicatorPart = 129,
    kControlMenuPart = 2,
    kControlInactivePart = 255,
};

// A popup menu control takes its menu's id in min (the installed menu of the id, else the menu
// resource, which then joins the hierarchical menus); it then runs from 1 to the menu's item
// count.
ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param title,
                      Boolean visible, SInt16 initialValue, SInt16 minimumValue,
                      SInt16 maximumValue, SInt16 procID, SRefCon refCon);
void DisposeControl(ControlRef control);

// The value stays within minimum and maximum; a maximum below the minimum is the minimum.
SInt16 GetControlValue(ControlRef control);
void SetControlValue(ControlRef control, SInt16 value);
SInt16 GetControlMinimum(ControlRef control);
void SetControlMinimum(ControlRef control, SInt16 minimum);
SInt16 GetControlMaximum(ControlRef control);
void SetControlMaximum(ControlRef control, SInt16 maximum);

void GetControlTitle(ControlRef control, Str255 title);
void SetControlTitle(ControlRef control, ConstStr255Param title);

void HiliteControl(ControlRef control, ControlPartCode hiliteState);
UInt16 GetControlHilite(ControlRef control);
Boolean IsControlActive(ControlRef control);

void ShowControl(ControlRef control);
void HideControl(ControlRef control);
Boolean IsControlVisible(ControlRef control);

Rect* GetControlBounds(ControlRef control, Rect* bounds);
void SetControlBounds(ControlRef control, const Rect* bounds);
void MoveControl(ControlRef control, SInt16 h, SInt16 v);
void SizeControl(ControlRef control, SInt16 w, SInt16 h);

SInt16 GetControlKind(ControlRef control);
WindowRef GetControlOwner(ControlRef control);
SRefCon GetControlReference(ControlRef control);
void SetControlReference(ControlRef control, SRefCon data);

MenuRef GetControlPopupMenuHandle(ControlRef control);
void SetControlPopupMenuHandle(ControlRef control, MenuRef menu);
SInt16 GetControlPopupMenuID(ControlRef control);

// Pops up a popup control's menu at the control, the current item under the mouse; a choice
// becomes the value and answers kControlMenuPart, no choice kControlNoPart.
ControlPartCode TrackPopupControl(ControlRef control);
