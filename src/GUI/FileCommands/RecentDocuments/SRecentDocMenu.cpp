/*
 * Keeps an ordered list of owned aliases and copies it into a menu only when the menu bar is
 * clicked. Registering, unregistering and resizing change the list alone; RebuildMenu then drops
 * entries that no longer resolve, so that item numbers and list positions agree when a choice
 * arrives. ExecuteSelf sorts messages into raw events, status queries and chosen commands, and
 * clears the execute-host flag for those it has dealt with.
 */
#include "GUI/FileCommands/RecentDocuments/SRecentDocMenu.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Windows/Windows.h"

#include <cstring>

namespace {

constexpr ExceptionCode kNilPointer = FourCC("nilP");

} // namespace

SRecentDocMenu::SRecentDocMenu(LCommander* commander, ResIDT menuID, CommandT command,
                               UInt32 maxCount)
    : SAppCommandAttachment(command, commander), mMenuID(menuID), mMenu(GetMenuHandle(menuID)),
      mMaxCount(maxCount) {
    // GetMenuHandle gives null for a menu that is not in the menu list, and RebuildMenu uses mMenu
    // without a test, so construction stops here.
    if (mMenu == nullptr) LException::Throw(kNilPointer);
}

SRecentDocMenu::~SRecentDocMenu() {
    // The vector holds plain pointers; its own destruction would free no alias.
    RemoveAll();
}

void SRecentDocMenu::RemoveAll() {
    while (!mAliases.empty()) {
        delete mAliases.back();
        mAliases.pop_back();
    }
}

void SRecentDocMenu::RegisterFile(const FSSpec& file) {
    // The comparison resolves each alias, so a file that moved matches at its new place.
    for (const SDocAlias* alias : mAliases)
        if (*alias == file) return;
    // Recorded before room is made, so a file that cannot be recorded costs no older entry.
    auto* alias = new SDocAlias(file);
    if (alias->GetAliasHandle() == nullptr) {
        delete alias;
        return;
    }
    // With a maximum of 0 the loop below would go on to take the front of an empty list, since 0
    // >= 0 holds.
    if (mMaxCount == 0) {
        delete alias;
        return;
    }
    while (mAliases.size() >= mMaxCount) {
        delete mAliases.front();
        mAliases.erase(mAliases.begin());
    }
    mAliases.push_back(alias);
}

void SRecentDocMenu::RegisterFile(AliasHandle alias) {
    FSSpec file;
    // The temporary holds its own copy of the record; the caller's handle stays the caller's.
    if (SDocAlias(alias).GetFileSpec(file) == noErr) RegisterFile(file);
}

void SRecentDocMenu::RegisterFile(const LFile& file) {
    FSSpec spec;
    file.GetSpecifier(spec);
    RegisterFile(spec);
}

void SRecentDocMenu::UnregisterFile(const FSSpec& file) {
    for (auto entry = mAliases.begin(); entry != mAliases.end(); ++entry)
        if (**entry == file) {
            // Erasing invalidates the iterator, so the search must end here.
            delete *entry;
            mAliases.erase(entry);
            return;
        }
}

void SRecentDocMenu::UnregisterFile(AliasHandle alias) {
    FSSpec file;
    if (SDocAlias(alias).GetFileSpec(file) == noErr) UnregisterFile(file);
}

void SRecentDocMenu::UnregisterFile(const LFile& file) {
    FSSpec spec;
    file.GetSpecifier(spec);
    UnregisterFile(spec);
}

void SRecentDocMenu::SetFileCount(UInt32 count) {
    mMaxCount = count;
    // No room for a newcomer is needed, hence > and not >=: 5 entries under a new maximum of 3
    // lose the 2 oldest.
    while (mAliases.size() > mMaxCount) {
        delete mAliases.front();
        mAliases.erase(mAliases.begin());
    }
}

OSErr SRecentDocMenu::GetSelectedFSSpec(SInt16 item, FSSpec& file) const {
    if (item < 1 || std::size_t(item) > mAliases.size()) return -1;
    return mAliases[std::size_t(item) - 1]->GetFileSpec(file);
}

void SRecentDocMenu::HandleSelectedFSSpec(const FSSpec& file) {
    if (auto* application = dynamic_cast<LDocApplication*>(GetCommander()))
        application->SendAEOpenDoc(file);
}

void SRecentDocMenu::RebuildMenu() {
    // From the last item down, because deleting an item renumbers those after it.
    for (SInt16 item = CountMenuItems(mMenu); item > 0; --item)
        DeleteMenuItem(mMenu, MenuItemIndex(item));
    for (auto entry = mAliases.begin(); entry != mAliases.end();) {
        Str255 name;
        // Dropped before an item is added: when entry 2 of 3 fails, the former entry 3 becomes
        // both entry 2 and item 2.
        if ((*entry)->GetFileName(name) != noErr) {
            delete *entry;
            entry = mAliases.erase(entry);
            continue;
        }
        AppendMenuItemText(mMenu, name);
        ++entry;
    }
}

void SRecentDocMenu::ExecuteSelf(MessageT message, void* ioParam) {
    // Set afresh for each message, since an earlier one may have cleared it.
    SetExecuteHost(true);
    if (message == msg_Event) {
        const auto* event = static_cast<const EventRecord*>(ioParam);
        WindowRef window = nullptr;
        if (event != nullptr && event->what == mouseDown &&
            FindWindow(event->where, &window) == inMenuBar)
            RebuildMenu();
        return;
    }
    if (message == msg_CommandStatus) {
        auto* status = static_cast<SCommandStatus*>(ioParam);
        if (status == nullptr) return;
        if (status->command == GetCommand()) {
            *status->enabled = !mAliases.empty();
            SetExecuteHost(false);
            return;
        }
        ResIDT menuID = 0;
        SInt16 item = 0;
        if (LCommander::IsSyntheticCommand(status->command, menuID, item) && menuID == mMenuID) {
            *status->enabled = true;
            SetExecuteHost(false);
        }
        return;
    }
    ResIDT menuID = 0;
    SInt16 item = 0;
    // A choice from this menu counts as handled even when its file no longer resolves.
    if (LCommander::IsSyntheticCommand(CommandT(message), menuID, item) && menuID == mMenuID) {
        FSSpec file;
        if (GetSelectedFSSpec(item, file) == noErr) HandleSelectedFSSpec(file);
        SetExecuteHost(false);
    }
}
