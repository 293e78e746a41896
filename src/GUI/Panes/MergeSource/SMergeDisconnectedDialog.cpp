/*
 * Asks the user what to do about a missing merge file and returns the answer as a message. Ask
 * builds the dialog, whose constructor puts the file's name into the message text, and runs it
 * until one of three answers comes. The document class gets Ask and the file chooser as function
 * pointers from InstallMergeSourceDialogs, and null for both when they are removed.
 */
#include "GUI/Panes/MergeSource/SMergeDisconnectedDialog.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Panes/MergeSource/SChooseSourceDialog.h"

#include "Toolbox/MStr.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LWindow.h"

#include <cstring>

SMergeDisconnectedDialog::SMergeDisconnectedDialog(LCommander* super, AliasHandle alias)
    : SDialogHandler(kLayoutID, super, kAllEvents, GetDefaultResFile()) {
    LPane* message = FindPaneByID(kMessagePaneID);
    if (message == nullptr) return;
    Str63 name;
    FileName(alias, name);
    MStr<unsigned char[256]> text;
    Str255 shown;
    message->GetDescriptor(shown);
    text = shown;
    // A Pascal string: the length byte 2, then the two characters to look for.
    const unsigned char key[] = {2, '^', '0'};
    try {
        text.Replace(name, key);
    } catch (const MString::OverflowErr&) {
        // Too long with the name: the message as it was laid out.
        text = shown;
    }
    message->SetDescriptor(text);
}

void SMergeDisconnectedDialog::FileName(AliasHandle alias, Str63 outName) {
    outName[0] = 0;
    FSSpec file;
    Boolean changed = false;
    if (ResolveAlias(nullptr, alias, &file, &changed) == noErr) {
        // The length byte goes along with the characters: a name of 4 characters copies 5 bytes.
        std::memcpy(outName, file.name, std::size_t(file.name[0]) + 1);
        return;
    }
    GetAliasInfo(alias, asiAliasName, outName);
}

MessageT SMergeDisconnectedDialog::Ask(LCommander* super, AliasHandle alias) {
    SMergeDisconnectedDialog dialog(super, alias);
    dialog.RestorePosition(true);
    // Any other message DoDialog returns just runs another turn.
    for (;;) {
        const MessageT answer = dialog.DoDialog();
        if (answer == msg_OK || answer == msg_Cancel || answer == cmd_Close) return answer;
    }
}

void InstallMergeSourceDialogs() {
    SQuilloryDoc::InstallMergeSourceDialogs(&SMergeDisconnectedDialog::Ask,
                                            &SChooseSourceDialog::ChooseSource);
}

void RemoveMergeSourceDialogs() {
    SQuilloryDoc::InstallMergeSourceDialogs(nullptr, nullptr);
}
