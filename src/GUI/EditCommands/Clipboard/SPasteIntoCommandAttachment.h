#pragma once
// Paste Into of a project window: turns the selected site into the one site of the clipboard's
// site list, as one undoable step; enabled while a site is selected and the list holds
// exactly one site.

#include "GUI/Attachments/SCommandAttachment.h"

class SPasteIntoCommandAttachment : public SCommandAttachment {
public:
    SPasteIntoCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    // Reads the list afresh (the clipboard may have changed since the status) and changes
    // nothing when nothing is selected or the list yields no site; a damaged list is thrown
    // before anything changes.
    void ExecuteCommand(SInt32 param) override;

    // Whether the clipboard holds data of the flavour, through the Scrap Manager; when data is
    // given it is sized to the flavour and receives it. Any failure answers false.
    static bool HasScrap(ResType flavor, Handle data = nullptr);
};
