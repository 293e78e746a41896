/*
 * Runs the save question; a failure is logged and thrown, while a cancel is neither.
 */
#include "Toolbox/MNavAskSaveChanges.h"

#include "GUI/Application/ReportError/CReportError.h"

void MNavAskSaveChanges::DoAskSaveChanges(NavAskSaveChangesResult& answer,
                                          NavAskSaveChangesAction action,
                                          NavDialogOptions* options) {
    const OSErr err = NavAskSaveChanges(options, action, &answer, sCallbackEventProc, this);
    // The cast through SInt32 keeps the sign: -50 is logged as 0xFFFFFFCE.
    if (err != noErr && err != userCanceledErr)
        CReportError::ReportError(__FILE__, __LINE__, UInt32(SInt32(err)));
    CheckRunResult(err);
}
