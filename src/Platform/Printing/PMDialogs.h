#pragma once
// The page setup and print dialogs (GTK's Unix dialogs). Each runs a nested loop until the user
// answers; accepted tells whether the user confirmed, and only then are the page format (and the
// print settings, with the printer chosen) changed. While a dialog is up, the nested-loop idler
// (Platform/Events/NestedLoops.h) runs several times a second, so that the program keeps
// feeding null and update events and its repeaters.
//
// A dialog can carry the program's items. Its dialog record (PMGetDialogPtr) has two items of
// its own, 1 the default button (Print, or Apply in the page setup form) and 2 Cancel, which
// stand for GTK's own buttons; the items appended to it (AppendDITL) are the Dialog Manager's
// widgets at their rectangles, on a tab of their own titled with the program's name in the
// print form and below GTK's controls in the page setup form. A click on an appended item
// calls the item procedure with its number; GTK's default button calls it with item 1 and
// Cancel (or closing the window) with item 2 before the dialog may close, and the dialog closes
// only as the dialog's own procedure is called: with 1 it is accepted, with 2 cancelled, and a
// click that is not passed on to it keeps the dialog open. The modal filter sees a null event
// at every tick of the idler; what it answers as hit reaches the item procedure.

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Printing/PMCore.h"

OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted);
OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format,
                              Boolean* accepted);

struct OpaquePMDialog;
using PMDialog = OpaquePMDialog*;

using PMItemProcPtr = void (*)(DialogRef theDialog, SInt16 item);
using PMItemUPP = PMItemProcPtr;
using PMPrintDialogInitProcPtr = void (*)(PMPrintSettings printSettings, PMDialog* theDialog);
using PMPrintDialogInitUPP = PMPrintDialogInitProcPtr;
using PMPageSetupDialogInitProcPtr = void (*)(PMPageFormat pageFormat, PMDialog* theDialog);
using PMPageSetupDialogInitUPP = PMPageSetupDialogInitProcPtr;

inline PMItemUPP NewPMItemUPP(PMItemProcPtr proc) {
    return proc;
}
inline void DisposePMItemUPP(PMItemUPP) {}
inline PMPrintDialogInitUPP NewPMPrintDialogInitUPP(PMPrintDialogInitProcPtr proc) {
    return proc;
}
inline void DisposePMPrintDialogInitUPP(PMPrintDialogInitUPP) {}
inline PMPageSetupDialogInitUPP NewPMPageSetupDialogInitUPP(PMPageSetupDialogInitProcPtr proc) {
    return proc;
}
inline void DisposePMPageSetupDialogInitUPP(PMPageSetupDialogInitUPP) {}

// A dialog of the form for the session, to be run by the form's Main call, which disposes of
// it. kPMGeneralError without a display.
OSStatus PMSessionPrintDialogInit(PMPrintSession session, PMPrintSettings settings,
                                  PMPageFormat format, PMDialog* newDialog);
OSStatus PMSessionPageSetupDialogInit(PMPrintSession session, PMPageFormat format,
                                      PMDialog* newDialog);
// Runs the form's dialog. The initialisation procedure (null: none) is called with the dialog
// the session's Init call made last (null when there is none) before the dialog shows, and
// gives back the dialog to run (with its items set up); a dialog that is not one of the form,
// or none, runs a new one without items. The keys held are read from the keyboard first.
OSStatus PMSessionPrintDialogMain(PMPrintSession session, PMPrintSettings settings,
                                  PMPageFormat format, Boolean* accepted,
                                  PMPrintDialogInitUPP myInitProc);
OSStatus PMSessionPageSetupDialogMain(PMPrintSession session, PMPageFormat format,
                                      Boolean* accepted, PMPageSetupDialogInitUPP myInitProc);

// The dialog record; kPMInvalidParameter for a dialog that is not live.
OSStatus PMGetDialogPtr(PMDialog dialog, DialogRef* theDialog);
// The item procedure and the modal filter: the dialog's own until others are set. The own item
// procedure accepts on item 1 and cancels on item 2; the own filter handles nothing.
OSStatus PMGetItemProc(PMDialog dialog, PMItemUPP* itemProc);
OSStatus PMSetItemProc(PMDialog dialog, PMItemUPP itemProc);
OSStatus PMGetModalFilterProc(PMDialog dialog, ModalFilterUPP* filterProc);
OSStatus PMSetModalFilterProc(PMDialog dialog, ModalFilterUPP filterProc);

namespace PMDialogs {
// The GTK dialog being run (a GtkDialog*), or null; for tests.
void* RunningGtkDialog();
} // namespace PMDialogs
