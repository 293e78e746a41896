#pragma once
// The Open command of the application: the user picks files in the open dialog, and the choice
// is opened by sending the open-documents event rather than by opening documents here, so the
// application's own handler builds each document and the open can be recorded. One project file
// of a known extension goes to the application itself; anything else goes to the Finder, which
// hands each file to its owner.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

#include "Platform/AppleEvents/AEDataModel.h"

class MNavigationEventHandler;

class SOpenCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr CommandT kCommand = 3; // cmd_Open
    // The Finder's signature: the target of every choice that is not one known project file.
    static constexpr OSType kFinderSignature = FourCC("MACS");

    explicit SOpenCommandAttachment(LCommander* commander)
        : SAppCommandAttachment(kCommand, commander) {}

    // Always enabled.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // Shows the open dialog and sends the open event for the chosen files: true when the user
    // chose files, false when the dialog was cancelled. The commander is not consulted.
    static bool DoOpenDialog(LCommander* commander);
    // The same with the receiver of the events that reach the dialog while it is up.
    static bool DoOpenDialog(LCommander* commander, MNavigationEventHandler& handler);

    // Sends the open-documents event for the chosen items (file-system references or file
    // specifications): to the application when the items are exactly one file whose extension
    // is a project type's, to the Finder otherwise (the desktop, once SDesktopHandOver is
    // installed). Where no Finder answers, the files whose Finder type or extension is a
    // project type's (the Finder's owner of them is this application) go to the application in
    // one event, and each other file is logged as not opened. A failure to count or read the
    // items throws the manager's error.
    static void OpenChosenItems(const AEDescList& items);
};
