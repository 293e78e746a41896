// The Customize dialog's colours in the application's layout on the virtual display, its
// controls sending their messages through the layout's links: the colour-set popup over the
// Colors menu, the gradient's views, slider, typed angle and angle buttons, and a swatch
// clicked for the current layer.

#include "CustomizeDialogSupport.h"

#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"

#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Menus/Menus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace CustomizeTest;

// The colour-set popup: the two gradients, then the colour sets of the Colors menu.
constexpr SInt32 kOwnColorsItem = 3;
constexpr SInt32 kSet1Item = 5;

class CustomizeColorsOnDisplay : public CustomizeDialogFixture {
protected:
    void Type(PaneIDT id, SInt32 value) {
        auto& field = Pane<LEditText>(id);
        field.SelectAll();
        for (char c : std::to_string(value))
            field.HandleKeyPress(AppTestSupport::KeyEvent(c));
    }
    // The colour tab in front, so that its controls take clicks.
    void ShowColorsTab() {
        Choose('tabs', 2, SCustomizeDialog::msg_TabsChanged);
        ASSERT_EQ(mDialog->GetCurrentTabPaneID(), FourCC("tcol"));
    }
    UInt16 CurrentView(PaneIDT id) const { return Pane<LMultiPanelView>(id).GetCurrentIndex(); }
};

TEST_F(CustomizeColorsOnDisplay, TheColourSetPopupNamesTheColorsMenusSets) {
    Open(MakeSite(kShapeSite));
    MenuRef menu = dynamic_cast<LMenuController&>(Pane('clrm')).GetMacMenuH();
    const struct {
        SInt32 item;
        const char* text;
    } items[] = {{kOwnColorsItem, "Own Colors"}, {kSet1Item, "Color Set 1"}};
    for (const auto& i : items) {
        Str255 text;
        GetMenuItemText(menu, MenuItemIndex(i.item), text);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), i.text);
    }
    // The menu's last item, Customize, is no colour set.
    Str255 last;
    GetMenuItemText(menu, MenuItemIndex(CountMenuItems(menu)), last);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(last + 1), last[0]).rfind("Customize", 0),
              0u);
}

TEST_F(CustomizeColorsOnDisplay, TheGradientsControlsReachTheSite) {
    HORef<SSite> site = MakeSite(kShapeSite);
    site->SetGradientStyle(kLinearGradientFill);
    Open(site);
    ShowColorsTab();
    EXPECT_EQ(CurrentView('wgmv'), 1);
    EXPECT_EQ(CurrentView('gdmv'), 1);
    EXPECT_EQ(Pane('anga').GetValue(), site->GradientAngle());

    Choose('angl', 120, SCustomizeDialog::msg_AngleSlider);
    EXPECT_EQ(site->GradientAngle(), 120);
    EXPECT_EQ(Pane('anga').GetValue(), 120);
    // A typed angle is taken as it is typed.
    Type('anga', 33);
    EXPECT_EQ(site->GradientAngle(), 33);
    EXPECT_EQ(Pane('angl').GetValue(), 33);
    EXPECT_TRUE(Within([this] { Click(Pane('ang9')); }, SCustomizeDialog::msg_AngleButtons));
    EXPECT_EQ(site->GradientAngle(), 90);
    // A click on the slider's track puts the angle there: its value message, not the notice of
    // the click after it, reaches the dialog's loop.
    EXPECT_TRUE(Within([this] { Click(Pane('angl')); }, SCustomizeDialog::msg_AngleSlider));
    EXPECT_NE(site->GradientAngle(), 90);
    EXPECT_EQ(site->GradientAngle(), Pane('angl').GetValue());
    Choose('outw', 3, SCustomizeDialog::msg_OutlineSlider);
    EXPECT_EQ(site->GradientOutlineWidth(), 3);

    Choose('clrm', 2, SCustomizeDialog::msg_ColorsetChanged);
    EXPECT_EQ(site->GradientStyle(), kRadialGradientFill);
    EXPECT_EQ(CurrentView('gdmv'), 2);
    Choose('cntx', 30, SCustomizeDialog::msg_CenterXSlider);
    SInt16 x = 0, y = 0;
    site->GradientRadialCenter(&x, &y);
    EXPECT_EQ(x, 30);

    Choose('clrm', kSet1Item, SCustomizeDialog::msg_ColorsetChanged);
    EXPECT_EQ(site->GradientStyle(), kSolidFill);
    EXPECT_EQ(CurrentView('wgmv'), 3);
}

TEST_F(CustomizeColorsOnDisplay, AClickedSwatchColoursTheCurrentLayer) {
    HORef<SSite> site = MakeSite(kShapeSite);
    Open(site);
    ShowColorsTab();
    auto& layers = Pane<SLayersListBox>('clay');
    const SInt16 layer = SInt16(layers.GetValue());
    ASSERT_GE(layer, 0);
    const SInt16 surface = layers.LayerToSurface(layer);
    // A swatch some way into the grid, not the current colour.
    auto& palette = Pane<SPaletteListBox>('cpal');
    const STableCell cell{3, 5};
    const UInt32 color = mColors->ColorCodeToSwatchIndex(palette.CellToColorCode(cell));
    ASSERT_NE(color, site->GetColorSetColors()[surface]);
    Rect local;
    ASSERT_TRUE(palette.GetLocalCellRect(cell, local));
    Point middle{SInt16((local.top + local.bottom) / 2), SInt16((local.left + local.right) / 2)};
    palette.LocalToPortPoint(middle);
    EXPECT_TRUE(Within(
        [&] {
            WindowRef window = mDialog->GetDialog()->GetMacWindow();
            DisplayTestSupport::SendButton(window, middle, 1, true);
            DisplayTestSupport::SendButton(window, middle, 1, false);
        },
        SCustomizeDialog::msg_ColorChanged));
    EXPECT_EQ(site->GetColorSetColors()[surface], color);
    EXPECT_EQ(mDialog->GetWorkingColors()[surface], color);
}

} // namespace
