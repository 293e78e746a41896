#pragma once
// A menu of the menu bar with the command of each item. The commands come from the 'Mcmd'
// resource of the menu's id (a 16-bit count, then one 32-bit command an item, big-endian); an
// item without one, or whose command is cmd_UseMenuItem, answers its synthetic command
// -(menu id × 65536 + item).

#include "Platform/Framework/FrameworkTypes.h"
#include "Platform/Menus/Menus.h"

#include <vector>

enum : CommandT {
    cmd_UseMenuItem = -1,
};

class LMenu {
public:
    // The menu of the 'MENU' resource and its commands. Throws LException(resNotFound) when
    // there is no such menu, and mapReadErr when the 'Mcmd' does not hold what its count says.
    explicit LMenu(ResIDT menuID);
    // An empty menu made in code.
    LMenu(ResIDT menuID, ConstStr255Param title);
    LMenu(const LMenu&) = delete;
    LMenu& operator=(const LMenu&) = delete;
    // Takes the menu out of the menu bar and disposes of it.
    virtual ~LMenu();

    MenuRef GetMacMenuH() const { return mMenu; }
    ResIDT GetMenuID() const { return mMenuID; }
    SInt16 CountItems() const;

    // The command of the item (1-based); cmd_Nothing for a number outside the menu.
    CommandT CommandFromIndex(SInt16 index) const;
    // The first item with the command (synthetic commands of this menu included), 0 for none.
    SInt16 IndexFromCommand(CommandT command) const;
    // The next item after ioIndex that has a command other than cmd_Nothing: true with the
    // item in ioIndex and its command, false past the last.
    bool FindNextCommand(SInt16& ioIndex, CommandT& outCommand) const;
    void SetCommand(SInt16 index, CommandT command);
    // Inserts one item, its text taken literally, after the item (0: first; past the end: at
    // the end) with the command.
    void InsertCommand(ConstStr255Param itemText, CommandT command, SInt16 afterItem);
    void RemoveItem(SInt16 index);
    void RemoveCommand(CommandT command);

    // The commands of a command list's bytes; false (and the list left as it was) when the
    // count is negative or runs past the bytes.
    static bool ReadCommandList(const UInt8* bytes, size_t size, std::vector<CommandT>& commands);

    bool IsInstalled() const { return mInstalled; }
    void SetInstalled(bool installed) { mInstalled = installed; }

private:
    void ReadCommands(ResIDT resID);

    ResIDT mMenuID;
    MenuRef mMenu = nullptr;
    // One a known item, in item order; items past the end have none.
    std::vector<CommandT> mCommands;
    bool mInstalled = false;
};
