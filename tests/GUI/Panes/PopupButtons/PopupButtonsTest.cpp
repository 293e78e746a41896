// Both popup buttons that mirror a menu of the menu bar: the items copied, their state from a
// target commander after the pseudo-menus' refresh, and the command of the item chosen.

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/Application/Menus/StatusTableCommander.h"
#include "GUI/Panes/PopupButtons/SBevelMenuButton.h"
#include "GUI/Panes/PopupButtons/SShadowMenuPane.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LDataStream.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

constexpr SInt16 kAlignMenu = 300;
constexpr SInt16 kMissingMenu = 999;
constexpr CommandT kLeft = 10, kCenter = 11, kRight = 12;
constexpr MessageT kValueMessage = 20;

using StatusTable::Status;
using ProbeCommander = StatusTable::StatusTableCommander;

// The layout data of a pane (its user constant given) and of a control.
void PaneAndControl(std::vector<UInt8>& out, SInt32 userCon, SInt32 value) {
    AppendBE32(out, UInt32('Popu'));
    AppendBE16(out, 120);
    AppendBE16(out, 20);
    out.insert(out.end(), {1, 1, 0, 0, 0, 0});
    for (SInt32 v : {0, 0, userCon, 0, SInt32(kValueMessage), value, 0, 0})
        AppendBE32(out, UInt32(v));
}

struct Popup {
    std::unique_ptr<LPane> pane;
    LControl* control;
    LMenuController* controller;
};

Popup BevelMenuButton(SInt16 menuID) {
    std::vector<UInt8> data;
    PaneAndControl(data, menuID, 0);
    // Bevel kind, behaviour, content, its resource, text traits, an empty title, title
    // placement, alignment and offset, graphic alignment and offset, no centred arrow, no
    // menu of its own and the menu's placement.
    for (SInt16 v : {33, 0, 0, 0, 0})
        AppendBE16(data, UInt16(v));
    data.push_back(0);
    for (int i = 0; i < 6; ++i)
        AppendBE16(data, 0);
    data.push_back(0);
    AppendBE16(data, 0);
    AppendBE16(data, 0);
    LDataStream stream(data.data(), SInt32(data.size()));
    auto* button = new SBevelMenuButton(&stream);
    button->FinishCreate();
    return {std::unique_ptr<LPane>(button), button, button};
}

Popup ShadowMenuPane(SInt16 menuID) {
    std::vector<UInt8> data;
    PaneAndControl(data, 0, 1);
    // An empty title, text traits, no menu of its own, no title width, the menu bar's menu.
    data.push_back(0);
    for (SInt16 v : {SInt16(0), SInt16(0), SInt16(0), menuID})
        AppendBE16(data, UInt16(v));
    LDataStream stream(data.data(), SInt32(data.size()));
    auto* popup = new SShadowMenuPane(&stream);
    popup->FinishCreate();
    return {std::unique_ptr<LPane>(popup), popup, popup};
}

std::string ItemText(MenuRef menu, SInt16 item) {
    Str255 text{};
    GetMenuItemText(menu, MenuItemIndex(item), text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

SInt16 ItemMark(MenuRef menu, SInt16 item) {
    SInt16 mark = 0;
    GetItemMark(menu, MenuItemIndex(item), &mark);
    return mark;
}

// A choice of the item in the popped-up menu, as a click gives it.
void Choose(LControl& control, SInt16 item) {
    MenusHeadless::QueuePopUpChoice(MenuItemIndex(item));
    if (control.TrackHotSpot(1, Point{5, 5}, 0)) control.HotSpotResult(1);
}

struct PopupKind {
    const char* name;
    Popup (*make)(SInt16 menuID);
};

class MirroringPopups : public AppTest, public ::testing::WithParamInterface<PopupKind> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AddBytes("MENU", kAlignMenu,
                 MenuBytes(kAlignMenu, "Align", {{"Left"}, {"Center"}, {"Right"}, {"Note"}}));
        AddBytes("Mcmd", kAlignMenu, CommandBytes({kLeft, kCenter, kRight, 0}));
        AddBytes("MBAR", 128, MenuBarBytes({kAlignMenu}));
        new LMenuBar(128);
        target.mStatus[kLeft] = {true, false, 0, ""};
        target.mStatus[kCenter] = {true, true, 18, ""};
        target.mStatus[kRight] = {false, false, 0, "Right Edge"};
        target.mStatus[SInt32(kValueMessage)] = {true, false, 0, ""};
        LCommander::SwitchTarget(&target);
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        AppTest::TearDown();
    }
    ProbeCommander target;
};

TEST_P(MirroringPopups, ShowTheMenuBarsStateAndIssueTheChosenCommand) {
    Popup popup = GetParam().make(kAlignMenu);
    MenuRef menu = popup.controller->GetMacMenuH();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(CountMenuItems(menu), 4);
    popup.control->Disable();
    SPseudoMenu::UpdateAll();
    menu = popup.controller->GetMacMenuH();
    EXPECT_EQ(ItemText(menu, 1), "Left");
    EXPECT_EQ(ItemText(menu, 2), "Center");
    EXPECT_EQ(ItemText(menu, 3), "Right Edge");
    EXPECT_EQ(ItemText(menu, 4), "Note");
    for (SInt16 item : {1, 2, 3, 4})
        EXPECT_EQ(IsMenuItemEnabled(menu, MenuItemIndex(item)), item <= 2) << item;
    for (SInt16 item : {1, 2, 3, 4})
        EXPECT_EQ(ItemMark(menu, item), item == 2 ? 18 : 0) << item;
    // The marked item became current, and the control follows its value message's status;
    // nothing went out while the status was brought up to date.
    EXPECT_EQ(popup.controller->GetCurrentMenuItem(), 2);
    EXPECT_TRUE(popup.control->IsEnabled());
    EXPECT_TRUE(target.Commands().empty());

    Choose(*popup.control, 1);
    EXPECT_EQ(target.Commands(), (std::vector<CommandT>{kLeft}));
    // An item without a command issues nothing.
    Choose(*popup.control, 4);
    EXPECT_EQ(target.Commands(), (std::vector<CommandT>{kLeft}));

    target.mStatus[SInt32(kValueMessage)].enabled = false;
    SPseudoMenu::UpdateAll();
    EXPECT_FALSE(popup.control->IsEnabled());
}

TEST_P(MirroringPopups, AMenuTheBarLacksGivesAnEmptyPopupThatIssuesNothing) {
    Popup popup = GetParam().make(kMissingMenu);
    ASSERT_NE(popup.controller->GetMacMenuH(), nullptr);
    EXPECT_EQ(CountMenuItems(popup.controller->GetMacMenuH()), 0);
    SPseudoMenu::UpdateAll();
    Choose(*popup.control, 1);
    EXPECT_TRUE(target.Commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MirroringPopups,
                         ::testing::Values(PopupKind{"BevelMenuButton", &BevelMenuButton},
                                           PopupKind{"ShadowMenuPane", &ShadowMenuPane}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
