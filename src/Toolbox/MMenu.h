#pragma once
// A Menu Manager menu, found by its resource id, given directly or taken from a popup control,
// with the item operations the program uses and the copying of all items of one menu onto the
// end of another. It never disposes of the menu nor takes it out of the menu bar.

#include "Platform/Menus/Menus.h"

struct OpaqueControlRef;

class MMenu {
public:
    // The menu of the 'MENU' resource; throws LException err_NilPointer when there is none.
    explicit MMenu(SInt16 id);
    // Throws LException err_NilPointer for a null menu.
    MMenu(OpaqueMenuRef* menu, SInt16 id);
    // The menu and menu id of a popup menu control; throws LException err_NilPointer for a
    // control without a menu.
    explicit MMenu(OpaqueControlRef* popup);
    virtual ~MMenu();
    MMenu(const MMenu&) = delete;
    MMenu& operator=(const MMenu&) = delete;

    // Whether the Menu Manager has the enable calls (Gestalt's menu selector, bit 1).
    static bool EnableCallsPresent();

    SInt16 CountItems() const;
    // Items from text with metacharacters, after the item given or at the end.
    void InsertItem(const unsigned char* text, UInt16 after);
    void AppendData(const unsigned char* text);
    void DeleteItem(UInt16 item);
    // Item text, taken literally.
    void GetItemText(UInt16 item, unsigned char* text) const;
    void SetItemText(UInt16 item, const unsigned char* text);
    void CheckItem(UInt16 item, unsigned char on);
    void GetItemMark(UInt16 item, SInt16& mark) const;
    void SetItemMark(UInt16 item, SInt16 mark);
    void GetItemIcon(UInt16 item, SInt16& icon) const;
    void SetItemIcon(UInt16 item, SInt16 icon);
    void GetItemStyle(UInt16 item, unsigned char& style) const;
    void SetItemStyle(UInt16 item, unsigned char style);
    void GetItemCmdChar(UInt16 item, SInt16& command) const;
    void SetItemCmdChar(UInt16 item, SInt16 command);
    bool IsItemEnabled(UInt16 item) const;
    void EnableItem(UInt16 item);
    void DisableItem(UInt16 item);

    // Copies the title into the buffer and returns the buffer.
    unsigned char* GetTitle(unsigned char* title) const;
    // Throws LException with the Menu Manager's result when it fails.
    void SetTitle(const unsigned char* title);
    // A title showing the icon suite: the length 5, 0x01 and four bytes naming the suite.
    void SetTitle(char** iconSuite);

    // Into the menu bar before the menu of the id; out of it.
    void Insert(SInt16 beforeID);
    void Remove();

    // Pops the menu up with its top-left at the global point, the item under the mouse; the
    // choice as the menu id in the high 16 bits and the item in the low 16 (0 for none).
    SInt32 DoPopup(Point where, SInt16 item);

    // Appends copies of the other menu's items: text, command key, mark, icon and style, in
    // that order; the new items are enabled.
    MMenu& operator+=(const MMenu& other);

    OpaqueMenuRef* GetMenuRef() const { return m_menu; }
    SInt16 GetMenuID() const { return m_menuID; }

    // The text of one space, the first text of an appended item.
    static const unsigned char sEmptyItem[2];

private:
    SInt16 m_menuID;
    OpaqueMenuRef* m_menu;
};
