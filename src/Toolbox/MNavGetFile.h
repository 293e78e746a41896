#pragma once
// The Open dialog, with the default filter and the object's handlers.

#include "Toolbox/MNavigation.h"

class MNavGetFile : public MNavigation {
public:
    explicit MNavGetFile(MNavigationEventHandler* handler) : MNavigation(handler) {}

    // Runs the dialog modally and fills the reply (when given); a cancel leaves it not valid.
    // The third argument is not consulted.
    void DoCarbonGetFile(NavReplyRecord* reply, NavDialogCreationOptions* options, void*,
                         NavTypeListHandle types);
    // The single-call dialog.
    void DoGetFile(NavReplyRecord& reply, NavDialogOptions* options, NavTypeListHandle types,
                   AEDesc* defaultLocation);

    void SetReply(NavReplyRecord* reply) { mReply = reply; }
    // The dialog while it exists, else null.
    NavDialogRef GetDialog() const { return mDialog; }

private:
    NavReplyRecord* mReply = nullptr;
    NavDialogRef mDialog = nullptr;
};
