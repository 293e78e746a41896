#pragma once
// The application's attachment of the Scripts menu. It holds one item a script and answers
// the menu's commands (the framework's made-up commands of its items): item 1 carries no
// script, item i + 1 stands for script i, and every item after the scripts asks the user for
// another program to add for the run. Every item is enabled. Failures of choosing a script
// go to the error log with their number.

#include "GUI/ScriptCommands/SCScriptsMenuItem.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/TArray.h"

class SCScriptsMenuHandler : public LAttachment {
public:
    // What a failure of choosing other than a script's own is logged as.
    static constexpr SInt32 kOtherFailure = 164;

    // With a volume other than 0, adds the first `mostScripts` plain files of the folder in
    // the file system's order (by name); folders and hidden files are passed over. The menu
    // of the id (the menu's own resource, made before) receives their names.
    SCScriptsMenuHandler(SInt16 menuID, SInt16 volume, SInt32 folderID, SInt16 mostScripts);
    ~SCScriptsMenuHandler() override;

    // The scripts in menu order, counted from 1.
    TArray<SCScriptsMenuItem*>& GetScriptsArray() { return mScripts; }
    // Adds an item for the file: its name goes into the menu after the first item and the
    // scripts before it, enabled. Nothing happens without the menu.
    void AppendScript(FSSpec& file);
    // Deletes script `index` and its menu item.
    void RemoveScript(SInt16 index);
    void PurgeScripts();
    // Asks for one regular file the user may execute (the file chooser lists only those) and
    // adds it; nothing is saved.
    void AttachScriptDialog();

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    // The command of the menu's item `item`, in order of the chosen one.
    void Choose(SInt16 item);

    SInt16 mMenuID;
    TArray<SCScriptsMenuItem*> mScripts;
};
