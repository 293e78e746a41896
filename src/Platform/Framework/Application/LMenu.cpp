/*
 * Pairs a Menu Manager menu with a list of commands, so that an item number can be turned into a
 * command and back. Position alone ties a command to its item, so inserting and removing items
 * must change the menu and the list together. The list may be shorter than the menu:
 * CommandFromIndex answers for the items beyond it, and both searches go through that method.
 */
#include "Platform/Framework/Application/LMenu.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

LMenu::LMenu(ResIDT menuID) : mMenuID(menuID) {
    mMenu = GetMenu(menuID);
    if (mMenu == nullptr) LException::Throw(resNotFound, "no such menu");
    // Choices name the menu by the id its bytes hold.
    mMenuID = ::GetMenuID(mMenu);
    // The destructor does not run when a constructor throws, so the menu is disposed of here.
    try {
        // The list is looked up by the id the caller gave, which can differ from mMenuID by now.
        ReadCommands(menuID);
    } catch (...) {
        DisposeMenu(mMenu);
        throw;
    }
}

LMenu::LMenu(ResIDT menuID, ConstStr255Param title) : mMenuID(menuID) {
    mMenu = NewMenu(menuID, title);
    LException::ThrowIfNil(mMenu);
}

LMenu::~LMenu() {
    DisposeMenu(mMenu);
}

bool LMenu::ReadCommandList(const UInt8* bytes, size_t size, std::vector<CommandT>& commands) {
    if (bytes == nullptr || size < 2) return false;
    const SInt32 count = SInt16(ReadBE16(bytes));
    // A count of 3 needs 2 + 3 × 4 = 14 bytes; bytes beyond that are ignored.
    if (count < 0 || size < 2 + size_t(count) * 4) return false;
    std::vector<CommandT> read(static_cast<size_t>(count));
    for (SInt32 i = 0; i < count; ++i)
        read[size_t(i)] = CommandT(ReadBE32(bytes + 2 + 4 * i));
    commands.swap(read);
    return true;
}

void LMenu::ReadCommands(ResIDT resID) {
    Handle h = GetResource(FourCC("Mcmd"), resID);
    // Without the resource the list stays empty, and each item answers its synthetic command.
    if (h == nullptr) return;
    const bool read =
        ReadCommandList(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)), mCommands);
    ReleaseResource(h);
    if (!read) LException::Throw(mapReadErr, "command list shorter than its count");
}

SInt16 LMenu::CountItems() const {
    return CountMenuItems(mMenu);
}

CommandT LMenu::CommandFromIndex(SInt16 index) const {
    if (index < 1 || index > CountItems()) return cmd_Nothing;
    CommandT command =
        size_t(index) <= mCommands.size() ? mCommands[size_t(index - 1)] : cmd_UseMenuItem;
    if (command == cmd_UseMenuItem)
        command = LCommander::SyntheticCommandForMenuItem(mMenuID, index);
    return command;
}

SInt16 LMenu::IndexFromCommand(CommandT command) const {
    if (command == cmd_Nothing) return 0;
    for (SInt16 i = 1, n = CountItems(); i <= n; ++i)
        if (CommandFromIndex(i) == command) return i;
    return 0;
}

bool LMenu::FindNextCommand(SInt16& ioIndex, CommandT& outCommand) const {
    // An index of 0 or less starts at item 1, and 2 starts at item 3.
    for (SInt16 i = SInt16(ioIndex < 0 ? 1 : ioIndex + 1), n = CountItems(); i <= n; ++i) {
        CommandT command = CommandFromIndex(i);
        if (command != cmd_Nothing) {
            ioIndex = i;
            outCommand = command;
            return true;
        }
    }
    return false;
}

void LMenu::SetCommand(SInt16 index, CommandT command) {
    if (index < 1 || index > CountItems()) return;
    // With two entries and index 5, items 3 and 4 get the filler and keep their synthetic
    // commands.
    if (mCommands.size() < size_t(index)) mCommands.resize(size_t(index), cmd_UseMenuItem);
    mCommands[size_t(index - 1)] = command;
}

void LMenu::InsertCommand(ConstStr255Param itemText, CommandT command, SInt16 afterItem) {
    const SInt16 before = CountItems();
    afterItem = SInt16(afterItem < 0 ? 0 : afterItem > before ? before : afterItem);
    // Placeholder first, then the literal text, so that metacharacters stay text.
    static const UInt8 kPlaceholder[] = {1, 'x'};
    InsertMenuItem(mMenu, kPlaceholder, MenuItemIndex(afterItem));
    // If no item was added, an entry in the list would shift the commands of the items after it.
    if (CountItems() != before + 1) return;
    SetMenuItemText(mMenu, MenuItemIndex(afterItem + 1), itemText);
    if (mCommands.size() < size_t(afterItem)) mCommands.resize(size_t(afterItem), cmd_UseMenuItem);
    mCommands.insert(mCommands.begin() + afterItem, command);
}

void LMenu::RemoveItem(SInt16 index) {
    if (index < 1 || index > CountItems()) return;
    DeleteMenuItem(mMenu, MenuItemIndex(index));
    // Items after the removed one move up, so a synthetic command among them changes with its item
    // number.
    if (size_t(index) <= mCommands.size()) mCommands.erase(mCommands.begin() + (index - 1));
}

void LMenu::RemoveCommand(CommandT command) {
    if (SInt16 index = IndexFromCommand(command)) RemoveItem(index);
}
