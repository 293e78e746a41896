#pragma once
// The save dialog. The file type follows the format the user picks in the format menu. The
// dialog never touches an existing file: a save over one writes a temporary file and
// exchanges it with the old one, so a cancel or a failure leaves the old file whole.

#include "Toolbox/MNavigation.h"

class MNavPutFile : public MNavigation {
public:
    explicit MNavPutFile(MNavigationEventHandler* handler) : MNavigation(handler) {}

    // With the caller's event routine, which fetches the reply at the user's action and
    // disposes of the dialog at its end. The last argument is not consulted.
    void DoCarbonPutFile(NavReplyRecord* reply, NavEventUPP eventProc, void* clientData,
                         NavDialogCreationOptions* options, OSType fileType, OSType creator,
                         AEDesc*);
    // The single-call dialog; the reply's selection is the specification of the file to save.
    void DoPutFile(NavReplyRecord& reply, NavDialogOptions* options, OSType fileType,
                   OSType creator, AEDesc* defaultLocation);

    OSType GetOSType() const { return mFileType; }
    void SetOSType(OSType fileType) { mFileType = fileType; }
    OSType GetCreator() const { return mCreator; }
    void SetCreator(OSType creator) { mCreator = creator; }
    void SetReply(NavReplyRecord* reply) { mReply = reply; }
    NavReplyRecord* GetReply() const { return mReply; }

    // The file type becomes the chosen item's.
    void OnPopupMenuSelect(NavCBRec* params, NavMenuItemSpec* item) override;

    static bool IsExtensionHidden(const NavDialogRef& dialog);
    // Replaces the extension of the name in the dialog's name field; a name without exactly
    // one "." is left as it is. Never throws: a failure is logged and answered with false.
    static bool SetExtension(const NavDialogRef& dialog, CFStringRef extension);
    // The specification of the file to write: the typed name in the chosen folder. An existing
    // file of that name is left where it is. Returns the failures of fetching the reply and of
    // reading the chosen folder; throws those of the File Manager. The type and creator are not
    // consulted.
    static OSErr MakeFSSpecFromReply(FSSpec& result, const NavDialogRef& dialog, OSType fileType,
                                     OSType creator);

private:
    OSType mFileType = 0;
    OSType mCreator = 0;
    NavReplyRecord* mReply = nullptr;
};
