// The Customize dialog's frame on a layout of the tests that holds its colour, gallery, shape
// and revert panes: the colour-set controls showing the working site's colour set, the gallery
// panes following its gradient, the effect and shape set and reverted, and a saved effect's
// colours or the site's own taken.

#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"

#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/d_colorset.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr ResIDT kLayoutID = 7000;
// The colour-set popup's items before the colour sets.
constexpr SInt32 kFixedItems = 2;
constexpr UInt16 kFiveSurfaces = 100;

std::string Colors(const UInt8* colors) {
    return std::string(reinterpret_cast<const char*>(colors), SCustomizeDialog::kColorCount);
}

class CustomizeDialogTest : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        OSErr err = noErr;
        mLayouts = MacResources::OpenResourceFile(BM_CUSTOMIZE_LAYOUTS,
                                                  MacResources::kReadPermission, &err);
        ASSERT_NE(mLayouts, -1) << err;
        AppTest::SetUp();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LView>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LMultiPanelView>::Register();
        TRegistrar<SPreviewPane>::Register();
        SDialogHandler::SetDefaultResFile(mLayouts);
        LCommander::SwitchTarget(&mTop);
    }
    void TearDown() override {
        mDialog.reset();
        LCommander::SwitchTarget(nullptr);
        URegistrar::DisposeClassTable();
        AppTest::TearDown();
        CloseResFile(mLayouts);
    }

    // The dialog on a new text site that the set-up has prepared.
    SCustomizeDialog& Open(const std::function<void(SSite&)>& setUp = {}) {
        mDialog.reset();
        mSite = new SSite(kTextSite, 0, APoint{0, 0}, 2000, 600, 0, "Times");
        if (setUp) setUp(*mSite);
        mDialog = std::make_unique<SCustomizeDialog>(
            kLayoutID, &mTop, mSite, HORef<MCMProfileRef>(nullptr), mColors, mClass, mMerge, 0);
        // Shown, so that what the dialog shows and hides can be told.
        mDialog->GetDialog()->Show();
        return *mDialog;
    }
    LPane& Pane(PaneIDT id) const { return *mDialog->FindPaneByID(id); }

    SInt16 mLayouts = -1;
    LCommander mTop{nullptr};
    HORef<SSite> mSite = nullptr;
    SMergeInfo mMerge;
    UInt8 mColors[23] = {};
    SInt16 mClass = 0;
    std::unique_ptr<SCustomizeDialog> mDialog;
};

TEST_F(CustomizeDialogTest, TheColourSetControlsShowTheWorkingSitesColourSet) {
    struct Case {
        const char* name;
        std::function<void(SSite&)> setUp;
        SInt32 colorset; // the popup's item
        bool variations; // lighten and reverse enabled
        SInt32 reversed; // the preset boxes
        SInt32 lightened;
    };
    const UInt8 list[23] = {30, 9, 44, 12, 60};
    const Case cases[] = {
        {"a list of the user's", [&](SSite& s) { s.SetColorSet(0, list, 0, nullptr); },
         kFixedItems + 2, true, 0, 0},
        {"canned set 2", [](SSite& s) { s.SetColorSet(16, nullptr, kNoCustomColorset, nullptr); },
         kFixedItems + 4, false, 0, 0},
        // The variations of the user's list (which a variation works from) are told by the
        // preset boxes.
        {"the user's list reversed",
         [&](SSite& s) {
             // (The text effect's colours have only one surface to reverse.)
             s.SetEffectCode(kFiveSurfaces);
             s.SetColorSet(0, list, 0, nullptr);
             s.SetColorSet(2, list, 0, nullptr);
         },
         kFixedItems + 2, true, 1, 0},
        {"the user's list lightened",
         [&](SSite& s) {
             s.SetColorSet(0, list, 0, nullptr);
             s.SetColorSet(4, list, 0, nullptr);
         },
         kFixedItems + 2, true, 0, 1},
        // Under a gradient the popup names the gradient, 1 linear and 2 radial.
        {"a linear gradient", [](SSite& s) { s.SetGradientStyle(kLinearGradientFill); }, 1, true, 0,
         0},
        {"a radial gradient", [](SSite& s) { s.SetGradientStyle(kRadialGradientFill); }, 2, true, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.setUp);
        // The colour sets follow the popup's own items, as the dialog's colour editing puts
        // them there.
        auto& popup = dynamic_cast<LMenuController&>(Pane('clrm'));
        for (const char* set : {"\x05Set 1", "\x05Set 2", "\x05Set 3", "\x05Set 4"})
            popup.AppendMenuItemText(reinterpret_cast<ConstStr255Param>(set));
        mDialog->SelectColors();
        EXPECT_EQ(Pane('clrm').GetValue(), c.colorset);
        EXPECT_EQ(Pane('lght').IsEnabled(), c.variations);
        EXPECT_EQ(Pane('rvrs').IsEnabled(), c.variations);
        EXPECT_EQ(Pane('pcrv').GetValue(), c.reversed);
        EXPECT_EQ(Pane('pclt').GetValue(), c.lightened);
        EXPECT_TRUE(Pane('clay').IsVisible());
        EXPECT_TRUE(Pane('cpal').IsEnabled());
        // The working colours are the site's when its effect was chosen.
        EXPECT_EQ(Colors(mDialog->GetWorkingColors()), Colors(mSite->GetColorSetColors()));
    }
}

TEST_F(CustomizeDialogTest, TheGalleryIsOffUnderAGradient) {
    struct Case {
        FillStyle gradient;
        bool gallery;
    };
    for (const Case& c : {Case{kSolidFill, true}, Case{kLinearGradientFill, false}}) {
        SCOPED_TRACE(c.gradient);
        Open([&](SSite& s) { s.SetGradientStyle(c.gradient); });
        EXPECT_EQ(Pane('eftg').IsEnabled(), c.gallery);
        // Nothing is selected in the gallery, so there is nothing to remove.
        EXPECT_FALSE(Pane('egrm').IsEnabled());
        if (!c.gallery) {
            EXPECT_FALSE(Pane('egad').IsEnabled());
        }
    }
}

TEST_F(CustomizeDialogTest, TheEffectAndShapeAreSetAndRevertGoesBackToTheFirstEffect) {
    Open();
    const UInt16 initial = mSite->EffectCode();
    ASSERT_NE(initial, kFiveSurfaces);
    EXPECT_FALSE(Pane('rvte').IsEnabled());
    mDialog->SetEffectCode(kFiveSurfaces);
    EXPECT_EQ(mSite->EffectCode(), kFiveSurfaces);
    EXPECT_TRUE(Pane('rvte').IsEnabled());
    mDialog->SetShapeCode(3);
    EXPECT_EQ(mSite->ForeShape(), 3);
    EXPECT_EQ(Pane('shpm').GetValue(), 4);
    mDialog->OnDialogMessage(SCustomizeDialog::msg_Revert);
    EXPECT_EQ(mSite->EffectCode(), initial);
    EXPECT_FALSE(Pane('rvte').IsEnabled());
    EXPECT_EQ(mSite->ForeShape(), 3) << "the shape is no part of the effect";
}

TEST_F(CustomizeDialogTest, ASavedEffectGivesItsColoursOrTheSitesOwn) {
    struct Case {
        const char* name;
        UInt16 defaultColor;
    };
    for (const Case& c : {Case{"its own colours", 0}, Case{"the site's default colours", 1}}) {
        SCOPED_TRACE(c.name);
        Open();
        SEffectSpec spec;
        spec.fForeShape = 2;
        spec.fEffectCode = kFiveSurfaces;
        spec.fDefaultColor = c.defaultColor;
        const UInt8 colors[23] = {0, 0, 9, 44, 5, 12};
        std::memcpy(spec.fColors, colors, sizeof colors);
        mDialog->ApplyEffectSpec(spec);
        EXPECT_EQ(mSite->ForeShape(), 2);
        EXPECT_EQ(mSite->EffectCode(), kFiveSurfaces);
        EXPECT_EQ(Pane('shpm').GetValue(), 3);
        if (c.defaultColor == 0) {
            EXPECT_EQ(Colors(mDialog->GetWorkingColors()), Colors(colors));
            // The preview shows them: the site's custom list is the saved one.
            EXPECT_EQ(Colors(mSite->GetMonoSetColors()), Colors(colors));
        } else {
            EXPECT_EQ(Colors(mDialog->GetWorkingColors()), Colors(mSite->GetColorSetColors()));
        }
    }
}

} // namespace
