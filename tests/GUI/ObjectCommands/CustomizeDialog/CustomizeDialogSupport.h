#pragma once
// A fixture for the Customize dialog of the application's layout 10700 on the virtual display:
// its pane classes registered, the effect, shape and colour registries over their menus, an
// effects file in a temporary preferences folder (its fork in the AppleDouble sidecar beside
// it), small sites of each kind, and the dialog's steps run as its Run runs them.

#include "CustomizeDialogClasses.h"

#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Files/FilesTestSupport.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CustomizeTest {

namespace fs = std::filesystem;

// The pane classes of the dialog's layouts beyond the framework's controls.
inline void RegisterDialogClasses() {
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LView>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<LMultiPanelView>::Register();
    TRegistrar<SPreviewPane>::Register();
    RegisterGalleryAndListClasses();
}

constexpr ResType kEntryType = FourCC("Efct");

// Once a modal dialog other than the one given runs: does what the test asks of it.
class OnNestedDialog : public LPeriodical {
public:
    OnNestedDialog(SDialogHandler* outer, std::function<void(SDialogHandler&)> act)
        : mOuter(outer), mAct(std::move(act)) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<SDialogHandler*>(c);
            if (dialog == nullptr || dialog == mOuter || mDone) continue;
            mDone = true;
            mAct(*dialog);
            return;
        }
    }
    bool Done() const { return mDone; }

private:
    SDialogHandler* mOuter;
    std::function<void(SDialogHandler&)> mAct;
    bool mDone = false;
};

// Does something once, inside the next step of a dialog (whose messages are those made during
// its step).
class InNextStep : public LPeriodical {
public:
    explicit InNextStep(std::function<void()> act) : mAct(std::move(act)) { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        if (!mAct) return;
        const std::function<void()> act = std::move(mAct);
        mAct = nullptr;
        StopRepeating();
        act();
    }

private:
    std::function<void()> mAct;
};

class CustomizeDialogFixture : public ApplicationDialogDisplayTest {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        RegisterDialogClasses();
        mHome.emplace("bm-customize");
        fs::create_directories(Preferences());
        // The drawing session the preview and the gallery's pictures draw in.
        mLibrary = std::make_unique<SVexLib>();
        // The registries answer from their menus in the current menu bar.
        OSErr err = noErr;
        mMenus = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mMenus, -1);
        const UInt8 bar[] = {0, 3, 0, 142, 0, 143, 0, 140};
        Handle bytes = NewHandle(sizeof bar);
        std::memcpy(*bytes, bar, sizeof bar);
        AddResource(bytes, FourCC("MBAR"), 7700, nullptr);
        mMenuBar = std::make_unique<LMenuBar>(7700);
        mEffects = std::make_unique<SEffectRegistry>(142);
        mShapes = std::make_unique<SShapeRegistry>(143);
        mColors = std::make_unique<SColorRegistry>(140);
        OpenEffectsFile();
        LCommander::SwitchTarget(&mTop);
    }
    void TearDown() override {
        mDialog.reset();
        LCommander::SwitchTarget(nullptr);
        SCustomizeDialog::SetEffectsFile(-1);
        mColors.reset();
        mShapes.reset();
        mEffects.reset();
        mMenuBar.reset();
        mLibrary.reset();
        ApplicationDialogDisplayTest::TearDown();
        mHome.reset();
    }

    fs::path Preferences() const { return mHome->Home() / "Preferences"; }
    fs::path EffectsPath() const { return Preferences() / "Effects"; }
    fs::path EffectsSidecar() const { return Preferences() / "._Effects"; }

    void OpenEffectsFile() {
        FSSpec spec = FilesTest::SpecIn(Preferences(), "Effects");
        FSpCreateResFile(&spec, FourCC("HVBM"), FourCC("BMef"), -1);
        mEffectsFile = FSpOpenResFile(&spec, fsRdWrPerm);
        ASSERT_NE(mEffectsFile, -1);
        SCustomizeDialog::SetEffectsFile(mEffectsFile);
    }

    // A small site of the kind; a text site reads the message.
    static HORef<SSite> MakeSite(UInt16 kind, const std::string& message = "") {
        HORef<SSite> site =
            new SSite(kind, 0, APoint{0, 0}, 1200, 800, 1, kind == kTextSite ? "Times" : nullptr);
        if (kind == kTextSite && !message.empty()) site->SetCurrentText(message.c_str());
        return site;
    }

    SCustomizeDialog& Open(const HORef<SSite>& site) {
        mDialog.reset();
        mSite = site;
        mDialog = std::make_unique<SCustomizeDialog>(
            10700, &mTop, mSite, HORef<MCMProfileRef>(nullptr), mCustom, mCustomClass, mMerge, 0);
        mDialog->RestorePosition(true);
        EXPECT_TRUE(DisplayTestSupport::WaitShown(mDialog->GetDialog()->GetMacWindow()));
        return *mDialog;
    }

    LPane& Pane(PaneIDT id) const {
        LPane* pane = mDialog->FindPaneByID(id);
        EXPECT_NE(pane, nullptr) << std::string(reinterpret_cast<const char*>(&id), 4);
        return *pane;
    }
    template <typename T> T& Pane(PaneIDT id) const { return dynamic_cast<T&>(Pane(id)); }

    // Runs the dialog's steps as Run does, until a step ends with the message (or a while
    // passes); whether it came.
    bool StepUntil(MessageT wanted) {
        bool came = false;
        DisplayTestSupport::PumpUntil([&] {
            const MessageT message = mDialog->DoDialog();
            if (message == SCustomizeDialog::msg_TabsChanged)
                mDialog->OnTabsChanged();
            else if (message != 0 && message != SCustomizeDialog::msg_CustomizeOK &&
                     message != msg_Cancel)
                mDialog->OnDialogMessage(message);
            came = came || message == wanted;
            return came;
        });
        return came;
    }
    // Does what a control does in a step of the dialog, until the message has been handled.
    bool Within(const std::function<void()>& act, MessageT message) {
        InNextStep step(act);
        return StepUntil(message);
    }
    // The control's value set as the user sets it, its message then handled.
    void Choose(PaneIDT id, SInt32 value, MessageT message) {
        EXPECT_TRUE(Within([=, this] { Pane(id).SetValue(value); }, message));
    }
    void Click(LPane& pane) {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Point middle{SInt16((frame.top + frame.bottom) / 2),
                           SInt16((frame.left + frame.right) / 2)};
        WindowRef window = mDialog->GetDialog()->GetMacWindow();
        DisplayTestSupport::SendButton(window, middle, 1, true);
        DisplayTestSupport::SendButton(window, middle, 1, false);
    }

    std::optional<TemporaryHome> mHome;
    std::unique_ptr<SVexLib> mLibrary;
    SInt16 mMenus = -1;
    SInt16 mEffectsFile = -1;
    std::unique_ptr<LMenuBar> mMenuBar;
    std::unique_ptr<SEffectRegistry> mEffects;
    std::unique_ptr<SShapeRegistry> mShapes;
    std::unique_ptr<SColorRegistry> mColors;
    LCommander mTop{nullptr};
    HORef<SSite> mSite = nullptr;
    SMergeInfo mMerge;
    UInt8 mCustom[23] = {};
    SInt16 mCustomClass = -1;
    std::unique_ptr<SCustomizeDialog> mDialog;
};

} // namespace CustomizeTest
