/*
 * Wraps Menu Manager calls around one menu pointer, which the constructors refuse to leave null,
 * so the other methods use it without a test. Item numbers start at 1 and are passed on as given.
 * Copying a whole menu is built from the single-item calls: an item is appended, then its
 * attributes are set one by one.
 */
#include "Toolbox/MMenu.h"

#include "Platform/Controls/Controls.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"

const unsigned char MMenu::sEmptyItem[2] = {1, ' '};

MMenu::MMenu(SInt16 id) : m_menuID(id), m_menu(GetMenu(id)) {
    if (m_menu == nullptr) LException::Throw(err_NilPointer);
}

MMenu::MMenu(OpaqueMenuRef* menu, SInt16 id) : m_menuID(id), m_menu(menu) {
    if (m_menu == nullptr) LException::Throw(err_NilPointer);
}

MMenu::MMenu(OpaqueControlRef* popup)
    : m_menuID(GetControlPopupMenuID(popup)), m_menu(GetControlPopupMenuHandle(popup)) {
    if (m_menu == nullptr) LException::Throw(err_NilPointer);
}

MMenu::~MMenu() = default;

bool MMenu::EnableCallsPresent() {
    SInt32 response = 0;
    return Gestalt(gestaltMenuMgrAttr, &response) == noErr &&
           (response & gestaltMenuMgrEnableCalls) != 0;
}

SInt16 MMenu::CountItems() const {
    return CountMenuItems(m_menu);
}

void MMenu::InsertItem(const unsigned char* text, UInt16 after) {
    InsertMenuItem(m_menu, text, after);
}

void MMenu::AppendData(const unsigned char* text) {
    AppendMenu(m_menu, text);
}

void MMenu::DeleteItem(UInt16 item) {
    DeleteMenuItem(m_menu, item);
}

void MMenu::GetItemText(UInt16 item, unsigned char* text) const {
    GetMenuItemText(m_menu, item, text);
}

void MMenu::SetItemText(UInt16 item, const unsigned char* text) {
    SetMenuItemText(m_menu, item, text);
}

void MMenu::CheckItem(UInt16 item, unsigned char on) {
    CheckMenuItem(m_menu, item, on);
}

// The leading :: in the body reaches the Menu Manager's function; without it the name would find
// this method instead.
void MMenu::GetItemMark(UInt16 item, SInt16& mark) const {
    ::GetItemMark(m_menu, item, &mark);
}

void MMenu::SetItemMark(UInt16 item, SInt16 mark) {
    ::SetItemMark(m_menu, item, mark);
}

void MMenu::GetItemIcon(UInt16 item, SInt16& icon) const {
    ::GetItemIcon(m_menu, item, &icon);
}

void MMenu::SetItemIcon(UInt16 item, SInt16 icon) {
    ::SetItemIcon(m_menu, item, icon);
}

void MMenu::GetItemStyle(UInt16 item, unsigned char& style) const {
    ::GetItemStyle(m_menu, item, &style);
}

void MMenu::SetItemStyle(UInt16 item, unsigned char style) {
    ::SetItemStyle(m_menu, item, style);
}

void MMenu::GetItemCmdChar(UInt16 item, SInt16& command) const {
    GetItemCmd(m_menu, item, &command);
}

void MMenu::SetItemCmdChar(UInt16 item, SInt16 command) {
    SetItemCmd(m_menu, item, command);
}

bool MMenu::IsItemEnabled(UInt16 item) const {
    return IsMenuItemEnabled(m_menu, item) != 0;
}

void MMenu::EnableItem(UInt16 item) {
    EnableMenuItem(m_menu, item);
}

void MMenu::DisableItem(UInt16 item) {
    DisableMenuItem(m_menu, item);
}

unsigned char* MMenu::GetTitle(unsigned char* title) const {
    return GetMenuTitle(m_menu, title);
}

void MMenu::SetTitle(const unsigned char* title) {
    if (OSStatus err = SetMenuTitle(m_menu, title)) LException::Throw(err);
}

void MMenu::SetTitle(char** iconSuite) {
    // The title names the suite by a key of the Menu Manager's table: the handle itself does
    // not fit in the title's four bytes on a 64-bit build.
    unsigned char title[6] = {5, 0x01};
    // With key 0x00000102 the title becomes 05 01 00 00 01 02: the length, the 0x01, then the key
    // high byte first.
    WriteBE32(title + 2, MenuIconTitleKey(iconSuite));
    SetTitle(title);
}

void MMenu::Insert(SInt16 beforeID) {
    InsertMenu(m_menu, beforeID);
}

// Goes by the stored id, not the menu pointer, so an id given to the constructor must be the
// menu's own.
void MMenu::Remove() {
    DeleteMenu(m_menuID);
}

// PopUpMenuSelect takes the vertical coordinate first. Choosing item 3 of menu 128 returns
// 0x00800003.
SInt32 MMenu::DoPopup(Point where, SInt16 item) {
    return PopUpMenuSelect(m_menu, where.v, where.h, item);
}

MMenu& MMenu::operator+=(const MMenu& other) {
    // Counted once, before anything is appended, so adding a menu to itself copies just the
    // original items and the loop ends.
    SInt16 count = other.CountItems();
    for (UInt16 i = 1; i <= UInt16(count); ++i) {
        AppendData(sEmptyItem);
        // The appended item is the last, so its number is the new count: with 5 items here,
        // copying 3 fills items 6, 7 and 8.
        UInt16 n = UInt16(CountItems());
        Str255 text;
        other.GetItemText(i, text);
        // Set separately because AppendMenu would read characters such as ; or ( in the text as
        // metacharacters.
        SetItemText(n, text);
        SInt16 value = 0;
        other.GetItemCmdChar(i, value);
        SetItemCmdChar(n, value);
        other.GetItemMark(i, value);
        SetItemMark(n, value);
        other.GetItemIcon(i, value);
        SetItemIcon(n, value);
        unsigned char style = 0;
        other.GetItemStyle(i, style);
        SetItemStyle(n, style);
    }
    return *this;
}
