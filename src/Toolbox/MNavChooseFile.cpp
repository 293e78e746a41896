/*
 * Runs the file chooser in two ways: the single-call dialog uses this class's callbacks with the
 * object as user data, the other uses the caller's routines and data. Both let a cancel return
 * normally.
 */
#include "Toolbox/MNavChooseFile.h"

void MNavChooseFile::DoChooseFile(NavReplyRecord& reply, NavDialogOptions* options,
                                  NavTypeListHandle types, AEDesc* defaultLocation) {
    CheckRunResult(NavChooseFile(defaultLocation, &reply, options, sCallbackEventProc, sPreviewProc,
                                 sObjectFilterProc, types, this));
}

void MNavChooseFile::DoCarbonChooseFile(NavEventUPP eventProc, NavPreviewUPP previewProc,
                                        NavObjectFilterUPP filterProc, NavReplyRecord* reply,
                                        NavDialogCreationOptions* options, void* clientData,
                                        NavTypeListHandle types) {
    // Stored before the dialog exists, so that an event routine can already get it through
    // GetReply.
    mReply = reply;
    NavDialogRef dialog = nullptr;
    OSErr err = NavCreateChooseFileDialog(options, types, eventProc, previewProc, filterProc,
                                          clientData, &dialog);
    if (err == noErr) err = NavDialogRun(dialog);
    CheckRunResult(err);
}
