/*
 * Runs the save dialog and keeps the file type, creator and reply pointer that callers and
 * callbacks read while it is up. The values are stored before the dialog starts, because a format
 * choice made during it may replace the file type.
 */
#include "Toolbox/MNavPutFile.h"

void MNavPutFile::DoCarbonPutFile(NavReplyRecord* reply, NavEventUPP eventProc, void* clientData,
                                  NavDialogCreationOptions* options, OSType fileType,
                                  OSType creator, AEDesc*) {
    mReply = reply;
    mFileType = fileType;
    mCreator = creator;
    NavDialogRef dialog = nullptr;
    OSErr err = NavCreatePutFileDialog(options, fileType, creator, eventProc, clientData, &dialog);
    if (err == noErr) err = NavDialogRun(dialog);
    CheckRunResult(err);
}

void MNavPutFile::DoPutFile(NavReplyRecord& reply, NavDialogOptions* options, OSType fileType,
                            OSType creator, AEDesc* defaultLocation) {
    SetOSType(fileType);
    mCreator = creator;
    CheckRunResult(
        NavPutFile(defaultLocation, &reply, options, sCallbackEventProc, fileType, creator, this));
}

void MNavPutFile::OnPopupMenuSelect(NavCBRec*, NavMenuItemSpec* item) {
    // A null item leaves the type as it was, so GetOSType still gives the earlier one.
    if (item != nullptr) mFileType = item->menuType;
}

bool MNavPutFile::IsExtensionHidden(const NavDialogRef& dialog) {
    return NavDialogGetSaveFileExtensionHidden(dialog);
}
