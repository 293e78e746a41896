#pragma once
// The commands that start a new project: New and the welcome screen show the dialog bundle's
// welcome screen and then run the task the user picked there; the two choosers show the
// bundle's project chooser over the ready-made layouts or the blank projects. Every failure
// is written to the error log and the command ends without its dialog or document.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "Platform/CoreFoundation/CFString.h"

class SNewCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr CommandT cmd_WelcomeScreen = 1105;
    static constexpr CommandT cmd_SelectDocType = 1103;
    static constexpr CommandT cmd_SelectBlankDocType = 1104;

    SNewCommandAttachment(CommandT command, LCommander* commander);

    // Always enabled.
    void FindCommandStatus(SCommandStatus& status) override;
    // 2 and 1105: the welcome screen; 1103: the chooser of ready-made layouts; 1104: the
    // chooser of blank projects; any other number is logged.
    void ExecuteCommandNumber(CommandT command, void* param) override;

    // The chooser's title for the collection: the text of "cp_Predesigned" or "cp_Blank" in
    // the program's string table, the key itself when the table has none; null for any other
    // collection. A new string, the caller's.
    static CFStringRef CopyChooserTitle(SLayoutCollection::COLLECTION_ID id);

protected:
    virtual void DoWelcomeScreen();
    virtual void DoChooseProjectScreen(SLayoutCollection::COLLECTION_ID id);
    // Sends the application the quit event without waiting.
    virtual void DoQuitApplication();
    // Asks the top commander to carry out the Open command.
    virtual void DoOpenFile();
};
