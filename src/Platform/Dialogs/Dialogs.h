#pragma once
// The Dialog Manager: dialogs and alerts built from 'DLOG', 'ALRT' and 'DITL' resources, in
// windows of the window layer. Each item has its place in the dialog's port: buttons, boxes,
// texts and edit fields are GTK widgets there where the window has a display (DialogsGtk);
// user items, pictures and icons draw into the port. Item numbers count from 1.
//
// ModalDialog takes the events of the queue one by one: the filter sees each first; what it
// leaves, the dialog handles (a click in an enabled item or a key in an edit field is an item
// hit; update events of dialogs are drawn). A click on an item's widget is queued as the
// mouse-down it is, so the filter sees it too.

#include "Platform/Controls/Controls.h"
#include "Platform/Core/MacEvents.h"
#include "Platform/Dialogs/DialogResources.h"
#include "Platform/Windows/Windows.h"

#include <string>

struct OpaqueDialogPtr;
using DialogRef = OpaqueDialogPtr*;
using DialogPtr = DialogRef;
using DialogItemIndex = SInt16;
using DialogItemType = SInt16;

using ModalFilterProcPtr = Boolean (*)(DialogRef theDialog, EventRecord* theEvent,
                                       DialogItemIndex* itemHit);
using ModalFilterUPP = ModalFilterProcPtr;
using UserItemProcPtr = void (*)(DialogRef theDialog, DialogItemIndex itemNo);
using UserItemUPP = UserItemProcPtr;

Boolean InvokeModalFilterUPP(DialogRef theDialog, EventRecord* theEvent, DialogItemIndex* itemHit,
                             ModalFilterUPP userUPP);

// The edit-text record of a dialog: the font of its edit fields and the selection of the
// current one.
struct TERec {
    SInt16 txFont = 0;
    SInt16 txSize = 12;
    SInt16 lineHeight = 16;
    SInt16 fontAscent = 12;
    SInt16 selStart = 0;
    SInt16 selEnd = 0;
};
using TEPtr = TERec*;
using TEHandle = TERec**;

enum : DialogItemIndex {
    kStdOkItemIndex = 1,
    kStdCancelItemIndex = 2,
};

// The dialog of the 'DLOG' resource with its 'DITL' items, behind the window given (as
// NewCWindow takes it: kWindowInFront in front, null behind all). Null when a resource is missing
// or malformed, or the window cannot be made. The storage argument is not used.
DialogRef GetNewDialog(SInt16 dialogID, void* dStorage, WindowRef behind);
// A dialog from a template and items read already (the alerts are built so).
DialogRef NewDialogFromTemplates(const DialogResources::DialogTemplate& dialog,
                                 const std::vector<DialogResources::ItemTemplate>& items,
                                 WindowRef behind);
// A dialog built from parameters with the items of a 'DITL' item list; the list is read and
// stays the caller's. Null when the list is malformed or the window cannot be made. The colour
// dialog is the same dialog (every window here is a colour window). The storage argument is
// not used.
DialogRef NewDialog(void* dStorage, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                    SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon,
                    Handle items);
DialogRef NewColorDialog(void* dStorage, const Rect* boundsRect, ConstStr255Param title,
                         Boolean visible, SInt16 procID, WindowRef behind, Boolean goAwayFlag,
                         SRefCon refCon, Handle items);
// How AppendDITL places the items it appends: below the items there are.
using DITLMethod = SInt16;
enum : DITLMethod { appendDITLBottom = 2 };
// Appends the items of a 'DITL' item list (read; the handle stays the caller's). In the bottom
// mode each new item's rectangle moves down by the lowest bottom of the items there are, and the
// window grows to hold every item. Another mode, or a malformed list, appends nothing.
void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method);
// Disposes of the dialog, its items, controls and window.
void DisposeDialog(DialogRef theDialog);

WindowRef GetDialogWindow(DialogRef dialog);
CGrafPtr GetDialogPort(DialogRef dialog);
// The dialog whose window this is, or null.
DialogRef GetDialogFromWindow(WindowRef window);

// The number of items.
DialogItemIndex CountDITL(DialogRef theDialog);
// The item's type (with the disabled bit), its handle (a text handle, a control as a handle,
// a user-item procedure as a handle, a picture or icon resource) and its rectangle. An item
// number outside the list leaves everything as it was.
void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType,
                   Handle* item, Rect* box);
void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType,
                   Handle item, const Rect* box);
void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
// The item (counted from 0) whose rectangle holds the point (local), or -1.
DialogItemIndex FindDialogItem(DialogRef theDialog, Point thePt);

// The text of a text item's handle (as GetDialogItem gives it); writing it shows the new text.
void GetDialogItemText(Handle item, Str255 text);
void SetDialogItemText(Handle item, ConstStr255Param text);
// Makes the edit item current and selects from start to end (32767: to the end).
void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel,
                          SInt16 endSel);
// The edit item that keys go to (counted from 0), or -1.
DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog);

// paramErr for an item number outside the list (0 clears the item).
OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem);
OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem);
DialogItemIndex GetDialogDefaultItem(DialogRef dialog);
DialogItemIndex GetDialogCancelItem(DialogRef dialog);
TEHandle GetDialogTextEditHandle(DialogRef dialog);

// Draws the items that draw into the port (user items, pictures, icons).
void DrawDialog(DialogRef theDialog);
void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn);

// The four parameter texts that replace ^0 to ^3 in static texts.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
               ConstStr255Param param3);
// The text as shown: the parameter texts put in place.
void SubstituteParamText(ConstStr255Param text, Str255 shown);

// Runs the front dialog (the most recent one when no dialog is in front) until an item is hit.
void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit);
// The standard filter: Return and Enter hit the default item, Escape and Command-period the
// cancel item, each when it is an enabled, visible, active control (the button flashes).
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit);
// Whether the event is for a dialog, and DialogSelect's handling of it.
Boolean IsDialogEvent(const EventRecord* theEvent);
Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit);

// Alerts of 'ALRT' resources: the first stage's default button (item 1, or 2 when its bold
// bit is set), the other of items 1 and 2 as cancel when it is a button; the icon of the kind.
// The item hit, or -1 when the resources are missing or malformed.
DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter);

// The kinds of a standard alert.
using AlertType = SInt16;
enum : AlertType {
    kAlertStopAlert = 0,
    kAlertNoteAlert = 1,
    kAlertCautionAlert = 2,
    kAlertPlainAlert = 3,
};
enum : DialogItemIndex {
    kAlertStdAlertOKButton = 1,
};
// The buttons of a standard alert other than its default OK; none are offered here.
struct AlertStdAlertParamRec;

// A standard alert: the error text, the explanation below it (either may be null) and one OK
// button, the default. A kind outside note, caution and plain (such as -1) shows as a stop
// alert. A parameter record other than null is paramErr, showing nothing. The alert is a
// message dialog of the desktop where there is a display; without one it only stands as the
// last standard alert and answers OK at once.
OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit);

namespace Dialogs {

// Where a dialog's items stand inside a dialog of the toolkit's own (a platform dialog that
// carries the program's items), no loop of ours sees the clicks on them: with a procedure set,
// a click on a control item's widget (or a key that presses it) and typing into an edit item
// call it with the item's number. Null calls nothing (the default).
using ItemHitProc = void (*)(DialogRef dialog, DialogItemIndex item);
void SetItemHitProc(DialogRef dialog, ItemHitProc proc);

// The dialog an alert call is running, or null; for tests and filters.
DialogRef RunningAlert();
// The alert icon of an alert (0 stop, 1 note, 2 caution, -1 a plain alert).
SInt16 AlertIconKind(DialogRef dialog);
// How many dialogs are alive; for tests.
int LiveDialogs();

// The last standard alert shown (kind as shown, texts in Mac Roman), for tests; Forget clears it.
struct StandardAlertShown {
    bool shown = false;
    AlertType kind = kAlertStopAlert;
    std::string error;
    std::string explanation;
};
const StandardAlertShown& LastStandardAlert();
void ForgetStandardAlert();

} // namespace Dialogs
