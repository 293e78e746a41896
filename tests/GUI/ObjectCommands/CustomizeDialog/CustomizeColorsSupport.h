#pragma once
// The Customize dialog's colours in the tests' layout 7300: the drawing library's session, the
// colour registry with the test's maps (swatch position p shows drawing colour p, the inverse
// of c is 255 - c, a colour above the greys lightens to the next) and its colour menu (two colour
// sets after the own and custom colours), and the dialog opened on a site the test prepares, shown
// so that what it hides can be told.

#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/v_canned.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LEditText.h"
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
#include <optional>
#include <string>
#include <vector>

namespace CustomizeColorsTest {

constexpr ResIDT kLayoutID = 7300;
// The colour-set popup: the linear and radial gradients, then the own colours, the custom
// colours and the canned sets 1 and 2.
constexpr SInt32 kFixedItems = 2;
constexpr SInt32 kOwnColorsItem = kFixedItems + 1;
constexpr SInt32 kCustomItem = kFixedItems + 2;
constexpr SInt32 kSet1Item = kFixedItems + 3;

inline std::string Colors(const UInt8* colors) {
    return std::string(reinterpret_cast<const char*>(colors), SCustomizeDialog::kColorCount);
}

// The first effect code of the class.
inline UInt16 CodeOfClass(SInt16 effectClass) {
    for (UInt32 code = 0; code < 0x8000; ++code)
        if (CannedEffectClass(UInt16(code)) == effectClass) return UInt16(code);
    ADD_FAILURE() << "no code of class " << effectClass;
    return 0;
}

// A map of the colour registry: version 1, then the entries.
inline std::vector<UInt8> Map(const std::function<UInt16(int)>& entry) {
    std::vector<UInt8> map;
    AppendBE16(map, 1);
    AppendBE16(map, 256);
    for (int c = 0; c < 256; ++c)
        AppendBE16(map, entry(c));
    return map;
}

class CustomizeColors : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        OSErr err = noErr;
        mLayouts = MacResources::OpenResourceFile(BM_CUSTOMIZE_COLORS_LAYOUTS,
                                                  MacResources::kReadPermission, &err);
        ASSERT_NE(mLayouts, -1) << err;
        AppTest::SetUp();
        using AppTestSupport::AddBytes;
        AddBytes("BmCp", SColorRegistry::BmCp_SwatchMap, Map([](int c) { return UInt16(c); }));
        AddBytes("BmCp", SColorRegistry::BmCp_LightenMap,
                 Map([](int c) { return UInt16(c < 35 || c == 255 ? c : c + 1); }));
        AddBytes("BmCp", SColorRegistry::BmCp_InvertMap,
                 Map([](int c) { return UInt16(c == 0 ? 0 : 255 - c); }));
        AddBytes("BmCp", SColorRegistry::BmCp_MonoMap, Map([](int c) { return UInt16(c); }));
        new LMenuBar(7300);
        mLibrary.emplace();
        mRegistry.emplace(140);
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LView>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LMultiPanelView>::Register();
        TRegistrar<SPreviewPane>::Register();
        TRegistrar<SPaletteListBox>::Register();
        TRegistrar<SLayersListBox>::Register();
        SDialogHandler::SetDefaultResFile(mLayouts);
        LCommander::SwitchTarget(&mTop);
    }
    void TearDown() override {
        mDialog.reset();
        mSite = nullptr;
        LCommander::SwitchTarget(nullptr);
        URegistrar::DisposeClassTable();
        mRegistry.reset();
        mLibrary.reset();
        AppTest::TearDown();
        CloseResFile(mLayouts);
    }

    // The dialog on a new site of the kind that the set-up has prepared.
    template <class Dialog = SCustomizeDialog>
    Dialog& Open(UInt16 kind, const std::function<void(SSite&)>& setUp = {}) {
        mDialog.reset();
        mSite = new SSite(kind, 0, APoint{0, 0}, 2000, 600, 0, nullptr);
        if (setUp) setUp(*mSite);
        auto dialog =
            std::make_unique<Dialog>(kLayoutID, &mTop, mSite, HORef<MCMProfileRef>(nullptr),
                                     mCustomColors, mCustomClass, mMerge, 0);
        Dialog& opened = *dialog;
        mDialog = std::move(dialog);
        mDialog->GetDialog()->Show();
        // The number fields' ranges, narrower than their sliders'.
        SetRange('anga', 0, 180);
        SetRange('outa', 0, 10);
        SetRange('xcta', 0, 80);
        SetRange('ycta', 0, 80);
        return opened;
    }
    LPane& Pane(PaneIDT id) const {
        LPane* pane = mDialog->FindPaneByID(id);
        EXPECT_NE(pane, nullptr) << id;
        return *pane;
    }
    void SetRange(PaneIDT id, SInt32 low, SInt32 high) const {
        auto& control = dynamic_cast<LControl&>(Pane(id));
        control.SetMinValue(low);
        control.SetMaxValue(high);
    }
    SPaletteListBox& Palette() const { return dynamic_cast<SPaletteListBox&>(Pane('cpal')); }
    SLayersListBox& Layers() const { return dynamic_cast<SLayersListBox&>(Pane('clay')); }
    LMultiPanelView& Views(PaneIDT id) const { return dynamic_cast<LMultiPanelView&>(Pane(id)); }
    // As the dialog's loop takes a control's doing: the message the control sent to the dialog
    // (which must be the one expected), then handled.
    void Handle(MessageT expected, const std::function<void()>& doing) {
        mDialog->SetMessage(msg_Nothing);
        doing();
        const MessageT sent = mDialog->GetMessage();
        EXPECT_EQ(sent, expected);
        if (sent != msg_Nothing) mDialog->OnDialogMessage(sent);
    }
    void Choose(PaneIDT id, SInt32 value, MessageT message) {
        Handle(message, [&] { Pane(id).SetValue(value); });
    }
    // The user picks the swatch of the colour (position and colour are one in the tests' map).
    void PickColor(UInt8 color) {
        Handle(SCustomizeDialog::msg_ColorChanged, [&] { Palette().SelectSwatchIndex(color); });
    }
    void PickLayer(SInt16 layer) {
        Handle(SCustomizeDialog::msg_LayerChanged, [&] { Layers().SetValue(layer); });
    }
    // Types the number into the field, which the dialog hears at once.
    void Type(PaneIDT id, SInt32 value) {
        auto& field = dynamic_cast<LEditText&>(Pane(id));
        field.SelectAll();
        for (char c : std::to_string(value))
            field.HandleKeyPress(AppTestSupport::KeyEvent(c));
    }
    UInt16 ColorsetWord() const {
        UInt8 colors[SCustomizeDialog::kColorCount] = {};
        SInt16 colorClass = 0;
        return mSite->GetColorSet(colors, colorClass, nullptr);
    }

    SInt16 mLayouts = -1;
    std::optional<SVexLib> mLibrary;
    std::optional<SColorRegistry> mRegistry;
    LCommander mTop{nullptr};
    HORef<SSite> mSite = nullptr;
    SMergeInfo mMerge;
    UInt8 mCustomColors[SCustomizeDialog::kColorCount] = {};
    SInt16 mCustomClass = 0;
    std::unique_ptr<SCustomizeDialog> mDialog;
};

} // namespace CustomizeColorsTest
