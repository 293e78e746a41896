/*
 * Works in a fixed order: find the folder, make the menu, attach the handler that fills it, add
 * the extra item, then install the menu.
 */
#include "GUI/ScriptCommands/ScriptsMenu.h"

#include "GUI/ScriptCommands/SCScriptsMenuHandler.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/UFinder.h"

#include <memory>

namespace {

enum : SInt16 {
    kFolderNameIndex = 1,
    kExtraItemIndex = 2,
};

} // namespace

bool InstallScriptsMenu(LMenuBar& menuBar, LAttachable& application, const FSSpec& appFile) {
    Str255 name{};
    GetIndString(name, kScriptsMenuID, kFolderNameIndex);
    // An FSSpec name holds at most 63 characters, and a missing string leaves the name empty.
    if (name[0] == 0 || name[0] > 63) return false;
    FSSpec folder{};
    if (FSMakeFSSpec(appFile.vRefNum, appFile.parID, name, &folder) != noErr) return false;
    const SInt32 folderID = UFinder::GetFolderID(folder, nullptr);
    if (folderID == 0) return false;

    // The menu must exist before the handler, whose AppendScript looks it up by the same id.
    auto menu = std::make_unique<LMenu>(kScriptsMenuID);
    // The handler puts each script's name into the menu as it lists the folder.
    application.AddAttachment(
        new SCScriptsMenuHandler(kScriptsMenuID, folder.vRefNum, folderID, kMostScripts));
    Str255 extra{};
    GetIndString(extra, kScriptsMenuID, kExtraItemIndex);
    // In a menu of 5 items this inserts after item 4, just before the last. cmd_UseMenuItem makes
    // the framework report the item by menu and item number, the form the handler answers.
    menu->InsertCommand(extra, cmd_UseMenuItem, SInt16(menu->CountItems() - 1));
    menuBar.InstallMenu(menu.release(), 0);
    return true;
}
