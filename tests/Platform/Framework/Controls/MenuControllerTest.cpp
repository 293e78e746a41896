/*
 * Drives the popup 'Unit' of the options dialog through its menu-editing calls and checks the
 * popup's menu, menu 300 that it starts with, and its value. Both tests get a newly opened dialog
 * with a recorder listening to the popup. They edit through the popup and read the result back
 * from the menu itself. Adding or deleting items is followed by SetMenuMinMax, which brings the
 * value range in line with the item count.
 */
#include "ControlTestSupport.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ControlTestSupport;

namespace {

// The cast only changes the pointer type, so the text must carry its own length as its first byte:
// "\x04View" is 4 and four letters. A hex escape swallows every hex digit after it, so a text that
// starts with a digit or A to F needs its literal split after the length.
ConstStringPtr P(const char* text) {
    return reinterpret_cast<ConstStringPtr>(text);
}

std::string ItemText(MenuRef menu, MenuItemIndex item) {
    Str255 text{};
    GetMenuItemText(menu, item, text);
    return std::string(ControlText::Of(text));
}

class MenuController : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog is checked before it is dereferenced, and the recorder is added last, so
        // messages sent while the dialog is being built are not in its list.
        dialog.reset(OpenOptionsDialog());
        ASSERT_NE(dialog, nullptr);
        popup = &Find<LPopupButton>(*dialog, 'Unit');
        popup->AddListener(&heard);
    }
    void TearDown() override {
        // The recorder is declared after the dialog and would be destroyed before it; the reset
        // here makes the popup go while its listener still exists.
        dialog.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        MenusHeadless::Reset();
    }

    // A menu of the menu bar: three commands, the second disabled with a command key, the
    // third checked in bold.
    static MenuRef BarMenu() {
        MenuRef menu = NewMenu(140, P("\x04View"));
        // The semicolon is part of the name: AppendMenuItemText takes its text literally, where
        // AppendMenu would read it as a separator.
        AppendMenuItemText(menu, P("\x07Rulers;"));
        AppendMenuItemText(menu, P("\x04Grid"));
        AppendMenuItemText(menu, P("\x06Guides"));
        DisableMenuItem(menu, 2);
        SetItemCmd(menu, 2, 'G');
        SetItemMark(menu, 3, checkMark);
        SetItemStyle(menu, 3, bold);
        return menu;
    }

    std::unique_ptr<LDialogBox> dialog;
    LPopupButton* popup = nullptr;
    Recorder heard;
};

TEST_F(MenuController, CopiedItemsKeepTheirStateAndTheSourceStaysWhole) {
    MenuRef shared = GetMenu(300);
    ASSERT_EQ(popup->GetMacMenuH(), shared);
    MenuRef bar = BarMenu();
    popup->DeleteAllMenuItems();
    for (MenuItemIndex item = 1; item <= CountMenuItems(bar); ++item)
        popup->AppendCopyOfItem(bar, item);
    popup->SetMenuMinMax();

    // The popup's own copy changed; the menu loaded from the resource, which others share,
    // keeps its items.
    MenuRef own = popup->GetMacMenuH();
    // The popup's menu is fetched again after the edits, because until the first of them it was
    // the shared handle. The copy still carries the shared menu's ID.
    EXPECT_NE(own, shared);
    EXPECT_EQ(CountMenuItems(shared), 3);
    EXPECT_EQ(ItemText(shared, 1), "Inches");
    EXPECT_EQ(GetMenuID(own), GetMenuID(shared));
    ASSERT_EQ(CountMenuItems(own), 3);
    EXPECT_EQ(ItemText(own, 1), "Rulers;");
    EXPECT_FALSE(IsMenuItemEnabled(own, 2));
    SInt16 value = 0;
    GetItemCmd(own, 2, &value);
    EXPECT_EQ(value, 'G');
    GetItemMark(own, 3, &value);
    EXPECT_EQ(value, checkMark);
    Style style = normal;
    GetItemStyle(own, 3, &style);
    EXPECT_EQ(style, bold);
    EXPECT_EQ(popup->GetMinValue(), 1);
    EXPECT_EQ(popup->GetMaxValue(), 3);

    // Status changes go to the copy only.
    popup->SetMenuItemEnabled(2, true);
    popup->SetMenuItemMark(3, noMark);
    popup->SetMenuItemText(1, P("\x0bHide Rulers"));
    // There is no item 9 among the three, so this must neither fail nor add one; the count below
    // checks it.
    popup->SetMenuItemText(9, P("\x04Nine"));
    EXPECT_TRUE(IsMenuItemEnabled(own, 2));
    GetItemMark(own, 3, &value);
    EXPECT_EQ(value, noMark);
    EXPECT_EQ(ItemText(own, 1), "Hide Rulers");
    GetItemMark(bar, 3, &value);
    EXPECT_EQ(value, checkMark);
    EXPECT_EQ(CountMenuItems(own), 3);
    DisposeMenu(bar);
}

TEST_F(MenuController, TheCurrentItemIsTheValueAndAChoiceInTheCopyIsTaken) {
    // A copy of its own items, taken while the menu is still the shared one.
    popup->AppendCopyOfItem(popup->GetMacMenuH(), 2);
    // Raises the maximum from 3 to 4, so that the appended item can be made the current one below.
    popup->SetMenuMinMax();
    EXPECT_EQ(CountMenuItems(GetMenu(300)), 3);
    ASSERT_EQ(CountMenuItems(popup->GetMacMenuH()), 4);
    EXPECT_EQ(ItemText(popup->GetMacMenuH(), 4), "Millimetres");

    popup->SetCurrentMenuItem(4);
    EXPECT_EQ(popup->GetCurrentMenuItem(), 4);
    // The choice has to be queued before the click, since the click opens the menu and needs an
    // answer at once.
    MenusHeadless::QueuePopUpChoice(2);
    Rect frame;
    popup->CalcLocalFrameRect(frame);
    Click(*popup, {SInt16(frame.top + 10), SInt16(frame.left + 150)});
    // The menu opened at item 4, the value before the choice; the choice then made it 2.
    EXPECT_EQ(MenusHeadless::LastPopUp().item, 4);
    EXPECT_EQ(popup->GetCurrentMenuItem(), 2);
    // One message comes from SetCurrentMenuItem and one from the click, each with the new value.
    const std::vector<std::pair<MessageT, SInt32>> expected = {{1002, 4}, {1002, 2}};
    EXPECT_EQ(heard.heard, expected);

    // Emptied, the range closes on nothing; a menu of fewer items pins the current item.
    popup->DeleteAllMenuItems();
    popup->SetMenuMinMax();
    EXPECT_EQ(popup->GetMaxValue(), 0);
    MenuRef other = NewMenu(141, P("\x05Other"));
    AppendMenuItemText(other, P("\x03One"));
    popup->SetMacMenuH(other, true);
    EXPECT_EQ(popup->GetCurrentMenuItem(), 1);
    // The popup uses the very menu it was given, not a copy.
    EXPECT_EQ(popup->GetMacMenuH(), other);
}

} // namespace
