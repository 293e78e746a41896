// The program's colour palette (its own layout) on the virtual display over a project document
// whose canvas is the target, with the layer and gradient commands of project windows on it:
// the popup and the grid follow the selected site, a click on a swatch colours its current
// layer as one undoable step, a popup choice makes another layer current, and the update pass
// itself issues no command.

#include "GUI/ObjectCommands/ColorPalette/SColorPalette.h"

#include "Drawlib/d_colorset.h"
#include "GUI/EditCommands/Arrange/RestyleFixture.h"
#include "GUI/FileCommands/GradientCommands/SGradientTypeCommand.h"
#include "GUI/ObjectCommands/ColorCommands/SLayerCommands.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Utility/SWindowPosition.h"
#include "Platform/Framework/Panes/ProgramEventsSupport.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <memory>
#include <vector>

namespace {

constexpr CommandT cmd_SelectLayer = 4100, cmd_LayerColor = 4200, cmd_LastLayerColor = 4456;
constexpr ResIDT kPaletteLayout = 10850;
// Effects whose classes colour four, six and eight surfaces.
constexpr UInt16 kFourSurfaces = 2, kSixSurfaces = 7, kEightSurfaces = 9;

// Counts the layer commands that reach the canvas, letting them through.
class LayerCommandProbe : public LAttachment {
public:
    LayerCommandProbe() : LAttachment(msg_AnyMessage, true) {}
    int count = 0;

protected:
    void ExecuteSelf(MessageT message, void*) override {
        if (message >= cmd_SelectLayer && message <= cmd_LastLayerColor) ++count;
    }
};

class PaletteOnProject : public RestyleTest::RestyleFixture<SColorRegistry, 140> {
protected:
    void SetUp() override {
        if (!DisplayTestSupport::OpenDisplay()) GTEST_SKIP() << "needs a display";
        RestyleFixture::SetUp();
        OSErr err = noErr;
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
        ASSERT_NE(mPositions, -1) << err;
        SWindowPosition::SetDefaultResFile(mPositions);
        TRegistrar<LPopupButton>::Register();
        TRegistrar<SPaletteListBox>::Register();
        TRegistrar<SColorPalette>::Register();
        mPalette.reset(dynamic_cast<SColorPalette*>(LWindow::CreateWindow(kPaletteLayout, &mApp)));
        ASSERT_NE(mPalette, nullptr);
        popup = mPalette->GetLayerPopup();
        grid = mPalette->GetSwatchGrid();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(grid, nullptr);
        mPalette->Show();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mPalette->GetMacWindow()));
    }
    void TearDown() override {
        if (mPositions == -1) return;
        LCommander::SwitchTarget(nullptr);
        mPalette.reset();
        SWindowPosition::SetDefaultResFile(-1);
        RestyleFixture::TearDown();
    }

    // A sign of text sites of the fill styles and effects, with the layer and gradient
    // commands on its canvas, which becomes the target.
    struct Made {
        FillStyle fill = kSolidFill;
        UInt16 effect = 0;
        UInt16 kind = kTextSite;
        UInt16 members = 0;
    };
    void Sign(const std::vector<Made>& made) {
        MakeSign(made, [](SSite& site, const Made& m) {
            site.SetEffectCode(m.effect);
            site.SetColorSet(UInt16(3 << kColorsetNumberShift), nullptr, kNoCustomColorset,
                             nullptr);
            if (m.fill != kSolidFill) site.SetGradientStyle(m.fill);
        });
        new SSelectLayerCommandAttachment(&Pane(), cmd_SelectLayer, 4100);
        new SLayerColorCommandAttachment(&Pane(), cmd_LayerColor, 4200);
        new SGradientTypeCommandAttachment(&Pane(), SColorPalette::cmd_LinearGradiant,
                                           kLinearGradientFill);
        new SGradientTypeCommandAttachment(&Pane(), SColorPalette::cmd_RadialGradiant,
                                           kRadialGradientFill);
        mProbe = new LayerCommandProbe;
        Pane().AddAttachment(mProbe);
        ASSERT_TRUE(LCommander::SwitchTarget(&Pane()));
    }

    // The application's pass over its pseudo-menus, which the palette and the document are.
    void UpdatePass() {
        const int before = mProbe->count;
        SPseudoMenu::UpdateAll();
        EXPECT_EQ(mProbe->count, before) << "the update pass issued a command";
    }

    // Clicks the middle of the cell of the swatch position, as the X server would send it.
    void ClickSwatch(UInt8 position) {
        STableCell cell;
        ASSERT_TRUE(grid->FindCellData(cell, &position, 1));
        Rect r;
        ASSERT_TRUE(grid->GetLocalCellRect(cell, r));
        Point at{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
        grid->LocalToPortPoint(at);
        DisplayTestSupport::SendButton(mPalette->GetMacWindow(), at, 1, true);
        DisplayTestSupport::SendButton(mPalette->GetMacWindow(), at, 1, false);
        ProgramEventsSupport::RunEvents(300);
    }

    SInt16 mPositions = -1;
    std::unique_ptr<SColorPalette> mPalette;
    LPopupButton* popup = nullptr;
    SPaletteListBox* grid = nullptr;
    LayerCommandProbe* mProbe = nullptr;
};

TEST_F(PaletteOnProject, TheLayersOfTheSelectedSiteAndTheGradientShow) {
    Sign({{},
          {kLinearGradientFill},
          {kRadialGradientFill},
          {kSolidFill, kSixSurfaces},
          {kSolidFill, kEightSurfaces},
          {kSolidFill, kFourSurfaces}});
    struct Case {
        size_t site;
        SInt32 gradient;
        SInt16 layers; // 0: as many as the site's class has
    };
    // The eight layers dropping to four last: items 5 to 8 go and the range follows.
    for (const Case c : {Case{1, 0, 0}, Case{2, 1, 3}, Case{3, 2, 3}, Case{4, 0, 6}, Case{5, 0, 8},
                         Case{6, 0, 4}}) {
        SCOPED_TRACE(c.site);
        SelectAt({c.site});
        UpdatePass();
        const SInt16 layers =
            c.layers != 0 ? c.layers : ColorsetSurfaceCount(SInt16(At(c.site)->GetClass(nullptr)));
        EXPECT_EQ(CountMenuItems(popup->GetMacMenuH()), layers);
        EXPECT_EQ(popup->GetMaxValue(), layers);
        EXPECT_TRUE(popup->IsEnabled());
        for (SInt16 item = 1; item <= layers; ++item)
            EXPECT_TRUE(IsMenuItemEnabled(popup->GetMacMenuH(), MenuItemIndex(item))) << item;
        EXPECT_TRUE(grid->IsEnabled());
        EXPECT_EQ(grid->GetGradientType(), c.gradient);
        // The swatch of no colour is refused for a gradient.
        STableCell none;
        const UInt8 zero = 0;
        ASSERT_TRUE(grid->FindCellData(none, &zero, 1));
        EXPECT_EQ(grid->IsSelectableCell(none), c.gradient == 0);
    }
    // Nothing selected: both off, no swatch chosen, no layers.
    SelectAt({});
    UpdatePass();
    EXPECT_FALSE(popup->IsEnabled());
    EXPECT_FALSE(grid->IsEnabled());
    EXPECT_EQ(grid->GetValue(), -1);
    EXPECT_EQ(CountMenuItems(popup->GetMacMenuH()), 0);
}

TEST_F(PaletteOnProject, ALayerChosenThenASwatchClickedColoursItInOneUndoableStep) {
    Sign({{kSolidFill, kSixSurfaces}});
    SelectAt({1});
    UpdatePass();
    ASSERT_EQ(popup->GetValue(), SInt32(At(1)->GetCurrentSurface()) + 1);
    // Item 3 chosen: surface 2 is current; the next pass marks item 3 and selects its colour.
    popup->SetValue(3);
    EXPECT_EQ(At(1)->GetCurrentSurface(), 2);
    UpdatePass();
    EXPECT_EQ(popup->GetValue(), 3);
    SInt16 mark = 0;
    GetItemMark(popup->GetMacMenuH(), 3, &mark);
    EXPECT_NE(mark, 0);
    EXPECT_EQ(grid->GetValue(), mRegistry->SwatchIndexToColorCode(At(1)->Color(2)));

    // A swatch of another colour clicked.
    const UInt8 before = At(1)->Color(2);
    UInt8 position = 100;
    while (mRegistry->ColorCodeToSwatchIndex(position) == before)
        ++position;
    const UInt32 chosen = mRegistry->ColorCodeToSwatchIndex(position);
    const int commands = mProbe->count;
    ClickSwatch(position);
    EXPECT_EQ(mProbe->count, commands + 1);
    EXPECT_EQ(At(1)->Color(2), chosen);
    EXPECT_EQ(UndoText(), "Undo Layer Color");
    UpdatePass();
    EXPECT_EQ(grid->GetValue(), position);
    Undo();
    EXPECT_EQ(At(1)->Color(2), before);
    UpdatePass();
    EXPECT_EQ(grid->GetValue(), mRegistry->SwatchIndexToColorCode(before));
}

} // namespace
