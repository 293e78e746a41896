// The message dialog on the virtual display, from the application's layouts, driven by the
// clicks and keys the X server sends: the Type tab chosen by its tab shows its panel, its boxes
// change the working site, keys typed go into the message field, and OK ends the dialog.

#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"

#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>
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
        CustomizeTest::RegisterGalleryAndListClasses();
        ASSERT_NO_FATAL_FAILURE(Open(""));
    }
    // The dialog on a new text site of the message (with all-labels off, the records of as many
    // sentiments as the message holds).
    void Open(const std::string& message, UInt16 sentiments = 1, UInt8 allLabels = 1) {
        mDialog.reset();
        mSite = new SSite(kTextSite, 0, APoint{0, 0}, 2000, 600, 0, "Times");
        mSite->SetAllLabels(allLabels);
        if (!message.empty()) {
            Handle text = NewHandleClear(SInt32(message.size() + 1));
            std::memcpy(*text, message.data(), message.size());
            mSite->AdoptMiscMessage(text);
        }
        mDialog = std::make_unique<SMessageDialog>(
            SMessageDialog::kLayoutID, &mTop, mSite, HORef<MCMProfileRef>(nullptr), mColors, mClass,
            mMerge, 0, sentiments, SMessageDialog::pane_TextTab, 0, nullptr);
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
    void ClickPane(LPane& pane, SInt16 fromLeft = 8) {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        ClickAt({SInt16((frame.top + frame.bottom) / 2), SInt16(frame.left + fromLeft)});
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

// The sentiments' controls clicked at the X server: the slider's track chooses the text shown
// (the click's msg_ControlClicked reaching the dialog through its loop), New and Delete add one
// after it and take it away.
TEST_F(MessageDialogOnDisplay, ClicksOnTheSentimentControlsChooseAddAndDeleteTexts) {
    ASSERT_NO_FATAL_FAILURE(Open("a\tb\tc", 3, 0));
    LPane* panel = mDialog->GetTabView()->GetCurrentPanel();
    ASSERT_NE(panel, nullptr);
    LPane& slider = *panel->FindPaneByID('ssld');
    struct Step {
        PaneIDT pane;
        SInt16 fromLeft;
        MessageT message;
        UInt16 current;
        UInt16 count;
        const char* field;
    };
    const Step steps[] = {
        {'ssld', 176, msg_ControlClicked, 2, 3, "c"},
        {'ssld', 92, msg_ControlClicked, 1, 3, "b"},
        {'news', 8, SMessageDialog::msg_NewSentiment, 2, 4, ""},
        {'dels', 8, SMessageDialog::msg_DeleteSentiment, 2, 3, "c"},
        {'ssld', 2, msg_ControlClicked, 0, 3, "a"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.current);
        LPane* pane = s.pane == 'ssld' ? &slider : panel->FindPaneByID(s.pane);
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(pane->IsVisible());
        ClickPane(*pane, s.fromLeft);
        EXPECT_EQ(StepUntil([&](MessageT m) { return m == s.message; }), s.message);
        EXPECT_EQ(mDialog->GetCurrentLabel(), s.current);
        EXPECT_EQ(mDialog->GetLabelCount(), s.count);
        EXPECT_EQ(mDialog->GetMessageEdit()->GetText(), s.field);
        EXPECT_EQ(slider.GetValue(), s.current + 1);
    }
}

} // namespace
