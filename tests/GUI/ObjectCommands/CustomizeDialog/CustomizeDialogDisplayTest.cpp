// The Customize dialog of the application's layout on the virtual display, driven through its
// controls: what it shows when it opens for each kind of site, and the effect and shape chosen
// in their popups, the parameter lists and the revert button.

#include "CustomizeDialogSupport.h"

#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_canned_entry.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Controls/LTextGroupBox.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace CustomizeTest;

constexpr PaneIDT kLists[4] = {'efct', 'var1', 'var2', 'var3'};
constexpr PaneIDT kBoxes[4] = {'efgb', 'v1gb', 'v2gb', 'v3gb'};

// A saved effect of the site's look under the id in the current resource file.
void AddEntry(const SSite& site, SInt16 id, const char* name) {
    const SEffectSpec spec(site, nullptr);
    LHandleStream stream;
    SCustomizeDialog::FormatEffectResource(stream, spec);
    Str255 title;
    title[0] = UInt8(std::strlen(name));
    std::memcpy(title + 1, name, title[0]);
    Handle data = stream.DetachDataHandle();
    AddResource(data, kEntryType, id, title);
    ASSERT_EQ(ResError(), noErr);
    WriteResource(data);
}

TableIndexT Rows(const SEffectsListBox& list) {
    TableIndexT rows = 0, cols = 0;
    list.GetTableSize(rows, cols);
    return rows;
}

class CustomizeDialogOnDisplay : public CustomizeDialogFixture {
protected:
    MenuRef Menu(PaneIDT id) const {
        return dynamic_cast<LMenuController&>(Pane(id)).GetMacMenuH();
    }
};

TEST_F(CustomizeDialogOnDisplay, OpeningShowsTheSitesEffectShapeAndGalleryByItsKind) {
    // One saved effect in the effects file, which the gallery shows when it loads.
    UseResFile(mEffectsFile);
    AddEntry(*MakeSite(kShapeSite), 128, "Saved");
    struct Case {
        const char* name;
        UInt16 kind;
        FillStyle gradient;
        UInt8 foreShape;
        bool gallery; // loaded and its parameter lists heard
    };
    const Case cases[] = {
        {"a symbol", kSymbolSite, kSolidFill, 2, true},
        {"a shape", kShapeSite, kSolidFill, 0, true},
        {"a graphic", kGraphicSite, kSolidFill, 1, false},
        {"a linear gradient shape", kShapeSite, kLinearGradientFill, 3, true},
        {"a text", kTextSite, kSolidFill, 1, true},
        // A fore shape that no item of the popup stands for.
        {"a shape of no item", kShapeSite, kSolidFill, 250, true},
    };
    const UInt16 effects = mEffects->CountEffects();
    const UInt16 shapes = mShapes->CountShapes();
    ASSERT_GT(effects, 2);
    ASSERT_GT(shapes, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HORef<SSite> site = MakeSite(c.kind);
        site->SetForeShape(c.foreShape);
        if (c.gradient != kSolidFill) site->SetGradientStyle(c.gradient);
        const SSiteMenuData menu(*site);
        Open(site);

        auto& gallery = Pane<SResourceGallery>('eftg');
        TableIndexT rows = 0, cols = 0;
        gallery.GetTableSize(rows, cols);
        EXPECT_EQ(cols > 0, c.gallery) << "the gallery's entries";
        for (PaneIDT id : kLists)
            EXPECT_EQ(Pane<SEffectsListBox>(id).HasListener(mDialog.get()), c.gallery);

        // Both popups hold every item but the menus' last, whatever the site.
        ASSERT_EQ(CountMenuItems(Menu('eftm')), effects - 1);
        ASSERT_EQ(CountMenuItems(Menu('shpm')), shapes - 1);
        for (SInt16 item = 1; item < effects; ++item) {
            const bool unavailable =
                item - 1 >= menu.Size() || menu[item - 1].code == SSiteMenuData::kUnavailable;
            EXPECT_EQ(bool(IsMenuItemEnabled(Menu('eftm'), item)), !unavailable) << item;
        }
        EXPECT_EQ(Pane('shpm').GetValue(), c.foreShape + 1 < shapes ? c.foreShape + 1 : 0);

        const bool gradient = c.gradient != kSolidFill;
        for (int i = 0; i < 4; ++i) {
            const TableIndexT listRows = Rows(Pane<SEffectsListBox>(kLists[i]));
            if (gradient) {
                EXPECT_EQ(listRows, 0u) << "list " << i;
            }
            EXPECT_EQ(Pane<LTextGroupBox>(kBoxes[i]).GetTextTraitsID(),
                      listRows > 0 ? 10700 : 10703)
                << "box " << i;
        }
        EXPECT_EQ(Pane('eftg').IsEnabled(), !gradient);
        // Room for entries, unless the gradient takes the gallery away.
        EXPECT_EQ(Pane('egad').IsEnabled(), !gradient);
        EXPECT_FALSE(Pane('egrm').IsEnabled()) << "nothing is selected";
        EXPECT_FALSE(Pane('rvte').IsEnabled());
    }
}

// The index (from 1) of the first item of the effect popup that the site's menu offers and is
// not its selection, or that it does not offer; 0 when there is none.
SInt16 FindItem(const SSiteMenuData& menu, bool available) {
    for (SInt16 i = 0; i < menu.Size(); ++i)
        if (i != menu.Selection() && (menu[i].code != SSiteMenuData::kUnavailable) == available)
            return SInt16(i + 1);
    return 0;
}

TEST_F(CustomizeDialogOnDisplay, TheEffectPopupChangesTheEffectAndRevertGoesBack) {
    // A site whose menu has entries it can take and entries it cannot.
    HORef<SSite> site = nullptr;
    SInt16 other = 0, unavailable = 0;
    for (UInt16 kind : {kShapeSite, kSymbolSite, kGraphicSite, kTextSite}) {
        site = MakeSite(kind);
        const SSiteMenuData menu(*site);
        other = FindItem(menu, true);
        unavailable = FindItem(menu, false);
        if (other != 0 && unavailable != 0) break;
    }
    ASSERT_NE(other, 0);
    ASSERT_NE(unavailable, 0);
    const SSiteMenuData menu(*site);
    Open(site);
    const UInt16 initial = site->EffectCode();

    // The item of the site's own entry changes nothing, and no beep.
    const UInt32 beeps = SysBeepCount();
    // (The popup shows another item first, so that choosing the site's own is a change.)
    auto& popup = Pane<LControl>('eftm');
    popup.StopBroadcasting();
    popup.SetValue(other);
    popup.StartBroadcasting();
    Choose('eftm', menu.Selection() + 1, SCustomizeDialog::msg_EffectMenu);
    EXPECT_EQ(site->EffectCode(), initial);
    EXPECT_EQ(SysBeepCount(), beeps);
    EXPECT_FALSE(Pane('rvte').IsEnabled());

    // An entry the site cannot take beeps and changes nothing.
    Choose('eftm', unavailable, SCustomizeDialog::msg_EffectMenu);
    EXPECT_EQ(site->EffectCode(), initial);
    EXPECT_EQ(SysBeepCount(), beeps + 1);

    Choose('eftm', other, SCustomizeDialog::msg_EffectMenu);
    EXPECT_EQ(site->EffectCode(), menu[other - 1].code);
    EXPECT_EQ(mDialog->GetCurrentEffectCode(), menu[other - 1].code);
    ASSERT_TRUE(Pane('rvte').IsEnabled());

    // Revert, clicked, takes the first effect back.
    ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
        mDialog->DoDialog();
        return Pane('tabv').IsVisible();
    }));
    Click(Pane('rvte'));
    ASSERT_TRUE(StepUntil(SCustomizeDialog::msg_Revert));
    EXPECT_EQ(site->EffectCode(), initial);
    EXPECT_EQ(mDialog->GetCurrentEffectCode(), initial);
    EXPECT_FALSE(Pane('rvte').IsEnabled());
}

TEST_F(CustomizeDialogOnDisplay, TheParameterListsMakeTheLibrarysEffectCode) {
    HORef<SSite> site = MakeSite(kSymbolSite);
    Open(site);
    const UInt16 initial = site->EffectCode();
    const SInt16 kind = SVexStruct::EffectFor(site->StatusFlags());
    const UInt8 placement = site->GetPlacement().placementType;
    // A choice past a list's rows selects nothing there, which counts as its first row.
    const SInt16 choices[][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {2, 99, 0, 0}};
    bool changed = false;
    for (const auto& choice : choices) {
        SCOPED_TRACE(testing::Message() << choice[0] << choice[1] << choice[2] << choice[3]);
        const UInt16 before = site->EffectCode();
        SInt16 read[4] = {};
        // The lists' rows chosen, the last one telling of its choice.
        const bool told = Within(
            [&] {
                for (int i = 0; i < 4; ++i) {
                    auto& list = Pane<SEffectsListBox>(kLists[i]);
                    list.StopBroadcasting();
                    list.UnselectAllCells();
                    const STableCell cell{TableIndexT(choice[i] + 1), 1};
                    if (list.IsValidCell(cell)) {
                        list.SelectCell(cell);
                        read[i] = choice[i];
                    }
                    list.StartBroadcasting();
                }
                Pane<SEffectsListBox>(kLists[3]).SelectionChanged();
            },
            SCustomizeDialog::msg_EffectCustomized);
        ASSERT_TRUE(told);
        UInt16 expected = before;
        VextypeCannedEffectCustomEdit(&expected, before, initial, kind, placement, read);
        EXPECT_EQ(site->EffectCode(), expected);
        EXPECT_EQ(Pane('rvte').IsEnabled(), expected != initial);
        changed = changed || expected != before;
    }
    EXPECT_TRUE(changed) << "the choices made no other effect";
}

TEST_F(CustomizeDialogOnDisplay, TheShapePopupGivesTheSiteItsShape) {
    HORef<SSite> site = MakeSite(kShapeSite);
    Open(site);
    Choose('shpm', 3, SCustomizeDialog::msg_ShapeMenu);
    EXPECT_EQ(site->ForeShape(), 2);
    Choose('shpm', 1, SCustomizeDialog::msg_ShapeMenu);
    EXPECT_EQ(site->ForeShape(), 0);
}

} // namespace
