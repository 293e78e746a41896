#pragma once
// The dialog that chooses a file.

#include "Toolbox/MNavigation.h"

class MNavChooseFile : public MNavigation {
public:
    explicit MNavChooseFile(MNavigationEventHandler* handler) : MNavigation(handler) {}

    void DoChooseFile(NavReplyRecord& reply, NavDialogOptions* options, NavTypeListHandle types,
                      AEDesc* defaultLocation);
    // With the caller's routines and client data; the caller's event routine fetches the reply
    // and disposes of the dialog.
    void DoCarbonChooseFile(NavEventUPP eventProc, NavPreviewUPP previewProc,
                            NavObjectFilterUPP filterProc, NavReplyRecord* reply,
                            NavDialogCreationOptions* options, void* clientData,
                            NavTypeListHandle types);

    void SetReply(NavReplyRecord* reply) { mReply = reply; }
    NavReplyRecord* GetReply() const { return mReply; }

private:
    NavReplyRecord* mReply = nullptr;
};
