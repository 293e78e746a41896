/*
 * Fills a menu from a folder's files and turns the menu's commands into running, opening or adding
 * scripts. The constructor and the file chooser both add through AppendScript, which keeps the
 * array and the menu in step. A command enters at ExecuteSelf, which passes over other menus'
 * commands, and goes on to Choose, which maps the item number back to a script. mExecuteHost
 * starts true for each message and is cleared once the handler takes it, so unrelated messages
 * still reach the host.
 */
#include "GUI/ScriptCommands/SCScriptsMenuHandler.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/UEventUtils.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Navigation/Navigation.h"
#include "Toolbox/StFolderIterator.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

void LogFailure(SInt32 number) {
    CReportError::ReportError(__FILE__, __LINE__, UInt32(number));
}

// Whether the name is a hidden one on disk (the file system's sidecars are too).
bool IsHidden(const HFileParam& file) {
    // The name is a Pascal string: byte 0 is its length and byte 1 its first character.
    return (file.ioFlFndrInfo.fdFlags & kIsInvisible) != 0 ||
           (file.ioNamePtr[0] > 0 && file.ioNamePtr[1] == '.');
}

// The chooser lists folders and the regular files the user may execute.
Boolean ExecutableFilter(AEDesc* item, void*, void*, NavFilterModes) {
    FSRef ref;
    if (item == nullptr || AEGetDescData(item, &ref, sizeof ref) != noErr) return false;
    UInt8 path[4096];
    if (FSRefMakePath(&ref, path, sizeof path) != noErr) return false;
    const char* name = reinterpret_cast<const char*>(path);
    struct stat info;
    return ::stat(name, &info) == 0 && S_ISREG(info.st_mode) && ::access(name, X_OK) == 0;
}

} // namespace

SCScriptsMenuHandler::SCScriptsMenuHandler(SInt16 menuID, SInt16 volume, SInt32 folderID,
                                           SInt16 mostScripts)
    : LAttachment(msg_AnyMessage, true), mMenuID(menuID) {
    // Volume 0 means no folder: the list starts empty and can still grow through
    // AttachScriptDialog.
    if (volume == 0) return;
    StFolderIterator files(volume, folderID);
    Str255 name{};
    HFileParam file{};
    file.ioNamePtr = name;
    // Only scripts really added count towards the limit, since entries passed over leave mScripts
    // as it is.
    while (SInt32(mScripts.GetCount()) < mostScripts && files.Next(file)) {
        if (IsHidden(file)) continue;
        FSSpec spec{};
        if (FSMakeFSSpec(volume, folderID, name, &spec) == noErr) AppendScript(spec);
        file.ioNamePtr = name;
    }
}

SCScriptsMenuHandler::~SCScriptsMenuHandler() {
    for (ArrayIndexT index = 1; index <= ArrayIndexT(mScripts.GetCount()); ++index)
        delete mScripts[index];
}

void SCScriptsMenuHandler::AppendScript(FSSpec& file) {
    // The menu's own resource gives the menu that lives, installed or about to be.
    MenuRef menu = GetMenu(mMenuID);
    // Leaving before the script is made keeps the array from gaining an entry that the menu lacks.
    if (menu == nullptr) return;
    auto* script = new SCScriptsMenuItem(file);
    const SInt16 before = SInt16(mScripts.GetCount());
    // A placeholder first, then the name as it stands, so that no character of it is read as
    // a menu item's mark, key or style.
    static const UInt8 kPlaceholder[] = {1, 'x'};
    // With 2 scripts present the new item is number 4: the first item, two scripts, then this one.
    // InsertMenuItem wants the item to insert after, here 3.
    const auto item = MenuItemIndex(1 + before + 1);
    InsertMenuItem(menu, kPlaceholder, MenuItemIndex(item - 1));
    SetMenuItemText(menu, item, file.name);
    EnableMenuItem(menu, item);
    // Item 0 stands for the whole menu, which the first script turns on.
    if (before == 0) EnableMenuItem(menu, 0);
    mScripts.AddItem(script);
}

void SCScriptsMenuHandler::RemoveScript(SInt16 index) {
    SCScriptsMenuItem* script = mScripts[ArrayIndexT(index)];
    if (script == nullptr) return;
    // The pointer leaves the array before the script is deleted, so the array holds no dangling
    // entry. Script 3 is menu item 4, and later scripts move up by one in both lists.
    mScripts.RemoveItemsAt(1, ArrayIndexT(index));
    delete script;
    if (MenuRef menu = GetMenu(mMenuID)) DeleteMenuItem(menu, MenuItemIndex(index + 1));
}

void SCScriptsMenuHandler::PurgeScripts() {
    for (ArrayIndexT index = 1; index <= ArrayIndexT(mScripts.GetCount()); ++index)
        mScripts[index]->PurgeScript();
}

void SCScriptsMenuHandler::AttachScriptDialog() {
    NavReplyRecord reply{};
    const OSErr err =
        NavGetFile(nullptr, &reply, nullptr, nullptr, nullptr, ExecutableFilter, nullptr, this);
    if (err == userCanceledErr) return;
    LException::ThrowIfOSErr(err);
    FSSpec chosen{};
    AEKeyword keyword = 0;
    DescType type = 0;
    Size size = 0;
    // A reply without a valid record counts as a cancel and ends without an error.
    const OSErr got = reply.validRecord ? AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type,
                                                      &chosen, sizeof chosen, &size)
                                        : OSErr(userCanceledErr);
    // The reply is released before both exits below, the throwing one included; chosen already
    // holds its own copy of the file.
    NavDisposeReply(&reply);
    if (got == userCanceledErr) return;
    LException::ThrowIfOSErr(got);
    AppendScript(chosen);
}

void SCScriptsMenuHandler::ExecuteSelf(MessageT message, void* ioParam) {
    mExecuteHost = true;
    ResIDT menuID = 0;
    SInt16 item = 0;
    if (message == msg_CommandStatus) {
        auto* status = static_cast<SCommandStatus*>(ioParam);
        if (status == nullptr || !LCommander::IsSyntheticCommand(status->command, menuID, item) ||
            menuID != mMenuID)
            return;
        *status->enabled = true;
        *status->usesMark = false;
        *status->mark = 0;
        mExecuteHost = false;
        return;
    }
    if (!LCommander::IsSyntheticCommand(CommandT(message), menuID, item) || menuID != mMenuID)
        return;
    // Exceptions end here, so none reaches the sender of the message. An LException with code 0 is
    // logged as kOtherFailure.
    try {
        Choose(item);
    } catch (const LException& e) {
        LogFailure(e.GetErrorCode() != 0 ? SInt32(e.GetErrorCode()) : kOtherFailure);
    } catch (...) {
        LogFailure(kOtherFailure);
    }
}

void SCScriptsMenuHandler::Choose(SInt16 item) {
    // With 3 scripts, items 2 to 4 are scripts 1 to 3, and item 5 or above opens the chooser.
    if (item > SInt16(mScripts.GetCount()) + 1) {
        mExecuteHost = false;
        AttachScriptDialog();
        return;
    }
    SCScriptsMenuItem* script = mScripts[ArrayIndexT(item - 1)];
    // mExecuteHost is still true here, so a command without a script goes on to the host.
    if (script == nullptr) return;
    mExecuteHost = false;
    if (UEventUtils::GetModifiers() & cmdKey)
        script->OpenScript();
    else
        script->RunScript();
}
