// The colour palette made from the program's own layout, in memory, under a target that
// answers the commands' status from a table: the layers popup and the swatch grid follow the
// select-layer and layer-colour commands' status, the user's choices issue those commands, and
// the palette's own update pass issues none.

#include "GUI/ObjectCommands/ColorPalette/SColorPalette.h"

#include "GUI/Application/Menus/StatusTableCommander.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Menus/Menus.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using StatusTable::Status;

constexpr ResIDT kPaletteLayout = 10850;
constexpr CommandT kSelectLayer = 4100, kLayerColor = 4200;
constexpr UInt16 kCheck = 0x12;
constexpr QDScreenFacts kScreen[] = {{{0, 0, 768, 1024}, 32}};

class ColorPalette : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        QDSetScreens(kScreen, 1);
        OpenApplicationResources();
        OSErr err = noErr;
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
        ASSERT_NE(mPositions, -1) << err;
        SWindowPosition::SetDefaultResFile(mPositions);
        mLibrary.emplace();
        mRegistry.emplace(140);
        TRegistrar<LPopupButton>::Register();
        TRegistrar<SPaletteListBox>::Register();
        TRegistrar<SColorPalette>::Register();
        LCommander::SwitchTarget(&mTarget);
        mPalette.reset(
            dynamic_cast<SColorPalette*>(LWindow::CreateWindow(kPaletteLayout, &mTarget)));
        ASSERT_NE(mPalette, nullptr);
        popup = mPalette->GetLayerPopup();
        grid = mPalette->GetSwatchGrid();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        mPalette.reset();
        mRegistry.reset();
        mLibrary.reset();
        URegistrar::DisposeClassTable();
        SWindowPosition::SetDefaultResFile(-1);
        MacResources::CloseAll();
        QDResetScreens();
        WindowsReset();
        EventsReset();
    }

    // A site of n layers, the current one marked, each layer's name "Layer i" and enabled
    // unless listed; the current layer's colour marked on the grid's command.
    void Layers(SInt32 n, SInt32 current, UInt32 color, std::vector<SInt32> disabled = {}) {
        mTarget.mStatus[kSelectLayer] = {true, true, UInt16(n), ""};
        for (SInt32 i = 1; i <= n; ++i) {
            const bool off = std::find(disabled.begin(), disabled.end(), i) != disabled.end();
            mTarget.mStatus[kSelectLayer + i] = {!off, true, UInt16(i == current ? kCheck : 0),
                                                 "Layer " + std::to_string(i)};
        }
        mTarget.mStatus[kLayerColor] = {true, true, UInt16(color), ""};
    }

    // The palette's update pass, as the application runs it over every pseudo-menu.
    static void UpdatePass() { SPseudoMenu::UpdateAll(); }

    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        MenuRef menu = popup->GetMacMenuH();
        for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) {
            Str255 text{};
            GetMenuItemText(menu, MenuItemIndex(i), text);
            SInt16 mark = 0;
            GetItemMark(menu, MenuItemIndex(i), &mark);
            items.push_back(std::string(reinterpret_cast<const char*>(text + 1), text[0]) +
                            (IsMenuItemEnabled(menu, MenuItemIndex(i)) ? "" : " (off)") +
                            (mark != 0 ? " *" : ""));
        }
        return items;
    }

    // The cell of a swatch position (positions run column by column).
    STableCell CellOf(SInt32 position) const {
        TableIndexT rows = 0, cols = 0;
        grid->GetTableSize(rows, cols);
        return {TableIndexT(position % SInt32(rows) + 1), TableIndexT(position / SInt32(rows) + 1)};
    }

    StatusTable::StatusTableCommander mTarget;
    SInt16 mPositions = -1;
    std::optional<SVexLib> mLibrary;
    std::optional<SColorRegistry> mRegistry;
    std::unique_ptr<SColorPalette> mPalette;
    LPopupButton* popup = nullptr;
    SPaletteListBox* grid = nullptr;
};

TEST_F(ColorPalette, TheLayoutGivesAPopupAndAGridOfEverySwatchDockedAtTheLeft) {
    EXPECT_EQ(popup->GetValueMessage(), kSelectLayer);
    EXPECT_EQ(grid->GetSelectionMsg(), kLayerColor);
    // The palette fills the popup itself: the base lists no control of it.
    EXPECT_TRUE(mPalette->GetControls().empty());
    TableIndexT rows = 0, cols = 0;
    grid->GetTableSize(rows, cols);
    EXPECT_EQ(rows * cols, 252u);
    ASSERT_EQ(mRegistry->GetSwatchCount(), 252);
    for (SInt32 p = 0; p < 252; ++p) {
        EXPECT_TRUE(grid->IsSelectableCell(CellOf(p))) << p;
        EXPECT_EQ(grid->CellToColorCode(CellOf(p)), p);
    }
    // Without a saved position it docks at the first edge it may dock at.
    EXPECT_FALSE(mPalette->HasSavedPosition());
    EXPECT_EQ(mPalette->GetDockState(), SDockable::dock_Left);
}

TEST_F(ColorPalette, WithoutACurrentSiteThePopupAndGridAreOffAndNoSwatchIsSelected) {
    Layers(3, 1, mRegistry->ColorCodeToSwatchIndex(5));
    UpdatePass();
    ASSERT_EQ(grid->GetValue(), 5);
    ASSERT_TRUE(popup->IsEnabled());
    // The project goes: no one answers the commands.
    mTarget.mStatus.clear();
    UpdatePass();
    EXPECT_FALSE(popup->IsEnabled());
    EXPECT_FALSE(grid->IsEnabled());
    EXPECT_EQ(grid->GetValue(), -1);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(mTarget.mObeyed.empty());
}

struct LayersCase {
    const char* name;
    SInt32 layers, current;
    std::vector<SInt32> disabled;
    SInt32 gradient; // 0, or the gradient command marked
    std::vector<std::string> items;
};

TEST_F(ColorPalette, ThePopupListsTheLayersAndTheGridFollowsTheGradient) {
    const LayersCase cases[] = {
        {"three gradient surfaces", 3, 1, {}, 3642, {"Layer 1 *", "Layer 2", "Layer 3"}},
        {"a radial gradient", 3, 2, {}, 3643, {"Layer 1", "Layer 2 *", "Layer 3"}},
        {"a graphic's six surfaces, two unused",
         6,
         3,
         {2, 5},
         0,
         {"Layer 1", "Layer 2 (off)", "Layer 3 *", "Layer 4", "Layer 5 (off)", "Layer 6"}},
        {"eight layers",
         8,
         8,
         {},
         0,
         {"Layer 1", "Layer 2", "Layer 3", "Layer 4", "Layer 5", "Layer 6", "Layer 7",
          "Layer 8 *"}},
        {"then four", 4, 2, {}, 0, {"Layer 1", "Layer 2 *", "Layer 3", "Layer 4"}},
    };
    for (const LayersCase& c : cases) {
        SCOPED_TRACE(c.name);
        mTarget.mStatus.clear();
        Layers(c.layers, c.current, mRegistry->ColorCodeToSwatchIndex(7), c.disabled);
        if (c.gradient != 0) mTarget.mStatus[c.gradient] = {true, true, kCheck, ""};
        // An unmarked gradient command is not the site's gradient.
        mTarget.mStatus[c.gradient == 3642 ? 3643 : 3642] = {true, true, 0, ""};
        UpdatePass();
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(popup->GetValue(), c.current);
        EXPECT_EQ(popup->GetMaxValue(), c.layers);
        EXPECT_EQ(grid->GetGradientType(), c.gradient == 0 ? 0 : c.gradient - 3641);
        // With a gradient the swatch of no colour cannot be chosen.
        EXPECT_EQ(grid->IsSelectableCell(CellOf(0)), c.gradient == 0);
        EXPECT_EQ(grid->GetValue(), 7);
    }
    EXPECT_TRUE(mTarget.mObeyed.empty());
}

TEST_F(ColorPalette, TheLayerColourStatusSelectsItsSwatch) {
    struct Step {
        bool usesMark;
        UInt32 color;
        SInt32 value;
    };
    const UInt32 shown = mRegistry->ColorCodeToSwatchIndex(200);
    const Step steps[] = {{true, shown, 200}, {false, shown, -1}, {true, 0, 0}, {true, shown, 200}};
    Layers(2, 1, 0);
    for (const Step& step : steps) {
        mTarget.mStatus[kLayerColor] = {true, step.usesMark, UInt16(step.color), ""};
        UpdatePass();
        EXPECT_EQ(grid->GetValue(), step.value) << step.color << " " << step.usesMark;
    }
    // A disabled command disables the grid.
    mTarget.mStatus[kLayerColor].enabled = false;
    UpdatePass();
    EXPECT_FALSE(grid->IsEnabled());
    // None of the pass's selections went out as a command.
    EXPECT_TRUE(mTarget.mObeyed.empty());
}

TEST_F(ColorPalette, ChoicesIssueTheLayerCommands) {
    Layers(4, 1, mRegistry->ColorCodeToSwatchIndex(3));
    UpdatePass();
    ASSERT_TRUE(mTarget.mObeyed.empty());
    // A swatch chosen: its layer-colour command, base + drawing colour + 1.
    grid->SelectCell(CellOf(40));
    // A popup item chosen: its select-layer command.
    popup->SetValue(3);
    // Even directly, outside the application's pass, the palette's own update issues nothing.
    mPalette->UpdateCommands();
    EXPECT_EQ(
        mTarget.Commands(),
        (std::vector<CommandT>{CommandT(kLayerColor + mRegistry->ColorCodeToSwatchIndex(40) + 1),
                               kSelectLayer + 3}));
}

} // namespace
