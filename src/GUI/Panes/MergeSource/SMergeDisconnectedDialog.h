#pragma once
// The alert of a project whose mail-merge data file cannot be found (layout 11061): its
// message (pane 'mess') names the file in place of "^0". OK (msg_OK) chooses another file,
// Cancel (msg_Cancel) and the close box (cmd_Close) go on without merge data.

#include "GUI/Utility/SDialogHandler.h"

#include "Platform/Files/Aliases.h"

class SMergeDisconnectedDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 11061;
    static constexpr PaneIDT kMessagePaneID = FourCC("mess");

    // The file's name is the alias's target; one that no longer resolves is named as the alias
    // remembers it, and a damaged alias leaves the name empty.
    SMergeDisconnectedDialog(LCommander* super, AliasHandle alias);

    // Shows the alert and runs it until it answers msg_OK, msg_Cancel or cmd_Close.
    static MessageT Ask(LCommander* super, AliasHandle alias);
    // The file's name the alert shows for the alias.
    static void FileName(AliasHandle alias, Str63 outName);
};

// Lets every project document ask through this alert and choose through the merge file chooser.
void InstallMergeSourceDialogs();
void RemoveMergeSourceDialogs();
