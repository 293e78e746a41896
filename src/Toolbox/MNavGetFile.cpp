/*
 * Runs the Open dialog, routing callbacks to this object. The Carbon form creates, runs, reads and
 * disposes of the dialog itself; the other leaves that to one call.
 */
#include "Toolbox/MNavGetFile.h"

#include "Platform/Cursors/Cursors.h"
#include "Toolbox/MCursor.h"

namespace {

constexpr SInt16 kWatchCursor = 4;

} // namespace

void MNavGetFile::DoCarbonGetFile(NavReplyRecord* reply, NavDialogCreationOptions* options, void*,
                                  NavTypeListHandle types) {
    MCursor(kWatchCursor).Use();
    mReply = reply;
    OSErr err = NavCreateGetFileDialog(options, types, sCallbackEventProc, sPreviewProc,
                                       NewNavObjectFilterUPP(sObjectFilterProc), this, &mDialog);
    // Ends the watch cursor before the dialog runs, and also when creating it failed.
    InitCursor();
    if (err == noErr && mDialog != nullptr) {
        err = NavDialogRun(mDialog);
        if (err == noErr && mReply != nullptr) err = NavDialogGetReply(mDialog, mReply);
    }
    // Disposal comes after the reply is read and before CheckRunResult, which may throw and would
    // otherwise leave the dialog and mDialog behind.
    if (mDialog != nullptr) {
        NavDialogDispose(mDialog);
        mDialog = nullptr;
    }
    CheckRunResult(err);
}

void MNavGetFile::DoGetFile(NavReplyRecord& reply, NavDialogOptions* options,
                            NavTypeListHandle types, AEDesc* defaultLocation) {
    CheckRunResult(NavGetFile(defaultLocation, &reply, options, sCallbackEventProc, sPreviewProc,
                              sObjectFilterProc, types, this));
}
