#pragma once
// Navigation Services over GTK: the file chooser for open, choose and save dialogs, and message
// dialogs for the questions whether to save or discard a document's changes.
//
// A dialog runs modally in a nested GTK loop. While it is up, its event callback receives
// kNavCBEvent every few ticks, with an update or activate event of one of the program's own
// windows when there is one and a null event otherwise, so the program's windows and periodic
// tasks keep going. The dialog's steps reach the callback as the old platform sent them:
// kNavCBStart when it is shown; kNavCBNewLocation and kNavCBSelectEntry as the user browses;
// kNavCBPopupMenuSelect when a format is chosen in the save dialog's format menu or a kind in
// the open dialog's kind menu (the options' popupExtension, the first shown at first); and, when
// the user ends it, kNavCBAccept or kNavCBCancel, kNavCBUserAction and last kNavCBTerminate,
// after which the dialog is not touched again (the callback may dispose of it). Folders are
// always listed; a file is listed when its type is in the type list (when one is given) and
// the object filter (when one is given) accepts it.
//
// A reply's selection is a descriptor list of file-system references ('fsrf'): the chosen
// files, or for a save dialog the folder to save in, with the typed name in saveFileName. The
// single-call NavPutFile gives the specification of the file to save instead ('fss '). With
// kNavAllowStationery (in the default options) the save dialog shows a "Stationery" check box,
// whose state is the reply's isStationery. No
// dialog deletes or writes any file; "replacing" only says that a file of the name exists and
// the user chose to replace it when asked (the question before replacing is a dialog of its
// own: its steps reach the save dialog's callback with the question as their context).
//
// Without a display every call that would show a dialog fails with kNavInvalidSystemConfigErr.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Core/MacEvents.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Files/FileRecords.h"

using NavDialogRef = struct OpaqueNavDialogRef*;
using NavEventCallbackMessage = SInt32;
using NavFilterModes = SInt16;
using NavUserAction = UInt32;
using NavCustomControlMessage = SInt32;
using NavAskSaveChangesAction = UInt32;
using NavAskSaveChangesResult = UInt32;
using NavAskDiscardChangesResult = UInt32;
using NavDialogOptionFlags = UInt32;

enum : OSErr {
    kNavWrongDialogStateErr = -5694,
    kNavWrongDialogClassErr = -5695,
    kNavInvalidSystemConfigErr = -5696,
    kNavCustomControlMessageFailedErr = -5697,
    kNavInvalidCustomControlMessageErr = -5698,
};

enum : NavEventCallbackMessage {
    kNavCBEvent = 0,
    kNavCBCustomize = 1,
    kNavCBStart = 2,
    kNavCBTerminate = 3,
    kNavCBAdjustRect = 4,
    kNavCBNewLocation = 5,
    kNavCBShowDesktop = 6,
    kNavCBSelectEntry = 7,
    kNavCBPopupMenuSelect = 8,
    kNavCBAccept = 9,
    kNavCBCancel = 10,
    kNavCBAdjustPreview = 11,
    kNavCBUserAction = 12,
};

enum : NavUserAction {
    kNavUserActionNone = 0,
    kNavUserActionCancel = 1,
    kNavUserActionOpen = 2,
    kNavUserActionSaveAs = 3,
    kNavUserActionChoose = 4,
    kNavUserActionNewFolder = 5,
    kNavUserActionSaveChanges = 6,
    kNavUserActionDontSaveChanges = 7,
    kNavUserActionDiscardChanges = 8,
};

enum : NavFilterModes {
    kNavFilteringBrowserList = 0,
};

enum : NavCustomControlMessage {
    kNavCtlGetLocation = 7,       // parms: AEDesc* that receives the folder ('fsrf')
    kNavCtlSetLocation = 8,       // parms: const AEDesc* of a folder
    kNavCtlGetSelection = 9,      // parms: AEDescList* that receives the selected items
    kNavCtlSetSelection = 10,     // parms: const AEDescList* of files to select
    kNavCtlCancel = 15,           // parms: unused; ends the dialog as the Cancel button does
    kNavCtlAccept = 16,           // parms: unused; ends the dialog as the default button does
    kNavCtlIsPreviewShowing = 17, // parms: Boolean*
};

enum : NavAskSaveChangesAction {
    kNavSaveChangesClosingDocument = 1,
    kNavSaveChangesQuittingApplication = 2,
};

enum : NavAskSaveChangesResult {
    kNavAskSaveChangesSave = 1,
    kNavAskSaveChangesCancel = 2,
    kNavAskSaveChangesDontSave = 3,
};

enum : NavAskDiscardChangesResult {
    kNavAskDiscardChanges = 1,
    kNavAskDiscardChangesCancel = 2,
};

enum : NavDialogOptionFlags {
    kNavDefaultNavDlogOptions = 0x000000E4,
    kNavAllowStationery = 0x00000020, // the save dialog shows its "Stationery" check box
    kNavAllowMultipleFiles = 0x00000080,
    kNavPreserveSaveFileExtension = 0x00020000,
};

struct NavMenuItemSpec {
    UInt16 version;
    OSType menuCreator;
    OSType menuType;
    Str255 menuItemName;
};

// The type list of an open dialog: files of these types are listed (all when the count is 0).
struct NavTypeList {
    OSType componentSignature;
    SInt16 reserved;
    SInt16 osTypesCount;
    OSType osType[1];
};
using NavTypeListHandle = NavTypeList**;

using NavMenuItemSpecArrayHandle = NavMenuItemSpec**;

// The single-call dialogs' options; the names are Mac Roman.
struct NavDialogOptions {
    UInt16 version;
    NavDialogOptionFlags dialogOptionFlags;
    Point location;
    Str255 clientName;
    Str255 windowTitle;
    Str255 actionButtonLabel;
    Str255 cancelButtonLabel;
    Str255 savedFileName;
    Str255 message;
    UInt32 preferenceKey;
    // The save dialog's extra formats, after the application's own, or the open dialog's
    // kinds (may be null).
    NavMenuItemSpecArrayHandle popupExtension;
};

// The options of the dialogs made by the Create calls; every string may be null.
struct NavDialogCreationOptions {
    UInt16 version;
    NavDialogOptionFlags optionFlags;
    Point location;
    CFStringRef clientName;
    CFStringRef windowTitle;
    CFStringRef actionButtonLabel;
    CFStringRef cancelButtonLabel;
    CFStringRef saveFileName;
    CFStringRef message;
    UInt32 preferenceKey;
    // The save dialog's extra formats (strings), after the application's own, or the open
    // dialog's kinds; may be null.
    CFArrayRef popupExtension;
    SInt32 modality;
    void* parentWindow;
};

struct NavReplyRecord {
    UInt16 version;
    Boolean validRecord;
    Boolean replacing;
    Boolean isStationery;
    Boolean translationNeeded;
    AEDescList selection;
    ScriptCode keyScript;
    CFStringRef saveFileName;
    Boolean saveFileExtensionHidden;
};

struct NavEventData {
    union {
        EventRecord* event;
        void* param;
    } eventDataParms;
    SInt16 itemHit;
};

struct NavCBRec {
    UInt16 version;
    NavDialogRef context;
    Rect customRect;
    Rect previewRect;
    NavEventData eventData;
    NavUserAction userAction;
};
using NavCBRecPtr = NavCBRec*;

// What an object filter is told of an item.
struct NavFileOrFolderInfo {
    UInt16 version;
    Boolean isFolder;
    Boolean visible;
    struct {
        struct {
            UInt32 dataSize;
            FInfo finderInfo;
        } fileInfo;
    } fileAndFolder;
};

using NavEventProcPtr = void (*)(NavEventCallbackMessage, NavCBRecPtr, void* callBackUD);
using NavPreviewProcPtr = Boolean (*)(NavCBRecPtr, void* callBackUD);
using NavObjectFilterProcPtr = Boolean (*)(AEDesc* item, void* info, void* callBackUD,
                                           NavFilterModes filterMode);
using NavEventUPP = NavEventProcPtr;
using NavPreviewUPP = NavPreviewProcPtr;
using NavObjectFilterUPP = NavObjectFilterProcPtr;

inline NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr routine) {
    return routine;
}
inline void DisposeNavObjectFilterUPP(NavObjectFilterUPP) {}

OSErr NavGetDefaultDialogOptions(NavDialogOptions* options);
OSErr NavGetDefaultDialogCreationOptions(NavDialogCreationOptions* options);

// The dialogs made to be run with NavDialogRun; options may be null.
OSErr NavCreateGetFileDialog(const NavDialogCreationOptions* options, NavTypeListHandle types,
                             NavEventUPP eventProc, NavPreviewUPP previewProc,
                             NavObjectFilterUPP filterProc, void* callBackUD, NavDialogRef* dialog);
OSErr NavCreateChooseFileDialog(const NavDialogCreationOptions* options, NavTypeListHandle types,
                                NavEventUPP eventProc, NavPreviewUPP previewProc,
                                NavObjectFilterUPP filterProc, void* callBackUD,
                                NavDialogRef* dialog);
OSErr NavCreatePutFileDialog(const NavDialogCreationOptions* options, OSType fileType,
                             OSType fileCreator, NavEventUPP eventProc, void* callBackUD,
                             NavDialogRef* dialog);
// Shows the dialog and returns when the user has ended it (noErr for every ending).
OSErr NavDialogRun(NavDialogRef dialog);
// userCanceledErr (with validRecord false) after a cancel, kNavWrongDialogStateErr before the
// user ended the dialog.
OSErr NavDialogGetReply(NavDialogRef dialog, NavReplyRecord* reply);
NavUserAction NavDialogGetUserAction(NavDialogRef dialog);
void NavDialogDispose(NavDialogRef dialog);
OSErr NavDisposeReply(NavReplyRecord* reply);

// The save dialog's name field; the name comes back as a new string.
CFStringRef NavDialogGetSaveFileName(NavDialogRef dialog);
OSErr NavDialogSetSaveFileName(NavDialogRef dialog, CFStringRef name);
Boolean NavDialogGetSaveFileExtensionHidden(NavDialogRef dialog);

OSErr NavCustomControl(NavDialogRef dialog, NavCustomControlMessage message, void* parms);

// The single-call dialogs: made, run and disposed within the call; userCanceledErr on a cancel.
OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                 NavTypeListHandle types, void* callBackUD);
OSErr NavChooseFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                    NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                    NavTypeListHandle types, void* callBackUD);
OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD);

// The questions before closing a changed document, named by the options' savedFileName. Their
// steps reach the callback as a dialog's do (kNavCBStart, null events, kNavCBTerminate is not
// sent), so kNavCtlAccept and kNavCtlCancel answer them too. Buttons from left to right: Don't
// Save, Cancel, Save (the default); Escape or closing the window is Cancel.
OSErr NavAskSaveChanges(NavDialogOptions* options, NavAskSaveChangesAction action,
                        NavAskSaveChangesResult* reply, NavEventUPP eventProc, void* callBackUD);
// Buttons: Cancel, Discard (the default); Escape or closing the window is Cancel.
OSErr NavAskDiscardChanges(NavDialogOptions* options, NavAskDiscardChangesResult* reply,
                           NavEventUPP eventProc, void* callBackUD);
