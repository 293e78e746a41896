// The message dialog on the virtual display, from the application's layouts, driven by the
// clicks and keys the X server sends: the Type tab chosen by its tab shows its panel, its boxes
// change the working site, keys typed go into the message field, and OK ends the dialog.

#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"

#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class MessageDialogOnDisplay : public ApplicationDialogDisplayTest {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        TRegistrar<LRadioGroup>::Register();
        TRegistrar<LBevelButton>::Register();
        TRegistrar<LMultiPanelView>::Register();
        TRegistrar<SPreviewPane>::Register();
        TRegistrar<SVexMessageEdit>::Register();
        mSite = new SSite(kTextSite, 0, APoint{0, 0}, 2000, 600, 0, "Times");
        mDialog = std::make_unique<SMessageDialog>(
            SMessageDialog::kLayoutID, &mTop, mSite, HORef<MCMProfileRef>(nullptr), mColors, mClass,
            mMerge, 0, 1, SMessageDialog::pane_TextTab, 0, nullptr);
        mDialog->RestorePosition(true);
        ASSERT_TRUE(DisplayTestSupport::WaitShown(Window()));
    }
    void TearDown() override {
        mDialog.reset();
        ApplicationDialogDisplayTest::TearDown();
    }

    WindowRef Window() const { return mDialog->GetDialog()->GetMacWindow(); }
    // Runs the dialog's steps as its Run does until the condition holds (or a while passes);
    // answers the last message that ended a step.
    MessageT StepUntil(const std::function<bool(MessageT)>& done) {
        MessageT last = 0;
        DisplayTestSupport::PumpUntil([&] {
            const MessageT message = mDialog->DoDialog();
            if (message == SMessageDialog::msg_TabsChanged)
                mDialog->OnTabsChanged();
            else if (message != 0 && message != SMessageDialog::msg_MessageOK)
                mDialog->OnDialogMessage(message);
            if (message != 0) last = message;
            return done(message);
        });
        return last;
    }
    void ClickAt(Point port) {
        DisplayTestSupport::SendButton(Window(), port, 1, true);
        DisplayTestSupport::SendButton(Window(), port, 1, false);
    }
    void ClickPane(LPane& pane) {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        ClickAt({SInt16((frame.top + frame.bottom) / 2), SInt16(frame.left + 8)});
    }

    LCommander mTop{nullptr};
    HORef<SSite> mSite = nullptr;
    SMergeInfo mMerge;
    UInt8 mColors[23] = {};
    SInt16 mClass = 0;
    std::unique_ptr<SMessageDialog> mDialog;
};

TEST_F(MessageDialogOnDisplay, ClicksAndKeysReachTheTabsTheBoxesAndTheMessageField) {
    // Typed keys go to the message field, which has the keyboard from the start.
    for (char ch : std::string("Hi")) {
        DisplayTestSupport::SendKey(Window(), guint(ch), true);
        DisplayTestSupport::SendKey(Window(), guint(ch), false);
    }
    StepUntil([&](MessageT) { return mDialog->GetMessageEdit()->GetText() == "Hi"; });
    EXPECT_EQ(mDialog->GetMessageEdit()->GetText(), "Hi");

    auto& tabs = dynamic_cast<LTabsControl&>(*mDialog->FindPaneByID('tabs'));
    Rect tab;
    ASSERT_TRUE(tabs.CalcTabRect(2, tab));
    Point middle{SInt16((tab.top + tab.bottom) / 2), SInt16((tab.left + tab.right) / 2)};
    tabs.LocalToPortPoint(middle);
    ClickAt(middle);
    StepUntil([](MessageT m) { return m == SMessageDialog::msg_TabsChanged; });
    EXPECT_EQ(mDialog->GetCurrentTabPaneID(), PaneIDT('ttyp'));

    auto& italic = dynamic_cast<LStdCheckBox&>(*mDialog->FindPaneByID('tsit'));
    ASSERT_TRUE(italic.IsVisible());
    ClickPane(italic);
    StepUntil([](MessageT m) { return m == SMessageDialog::msg_ItalicStyle; });
    EXPECT_TRUE(mSite->HasModifier(0x0010));
    EXPECT_EQ(italic.GetValue(), 1);

    ClickPane(*mDialog->FindPaneByID('ok  '));
    EXPECT_EQ(StepUntil([](MessageT m) { return m == SMessageDialog::msg_MessageOK; }),
              SMessageDialog::msg_MessageOK);
    EXPECT_TRUE(mDialog->OnOK());
    Handle text = mSite->MiscMessage();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(*text), "Hi");
}

} // namespace
