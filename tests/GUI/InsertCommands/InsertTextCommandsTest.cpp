// Insert Signature and Insert Date and Time on project documents: the signature command
// enabled only for a signature; each inserted text a new text site at the canvas's insert
// pivot in the project's current font, on every label, holding the characters themselves, one
// undoable step; the date and time as the clock reads when the dialog is accepted, in the
// chosen format; a cancelled dialog inserting nothing.

#include "GUI/InsertCommands/Dialogs/SDateTimeDialog.h"
#include "GUI/InsertCommands/SDateTimeCommandAttachment.h"
#include "GUI/InsertCommands/SSignatureCommandAttachment.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/Sites/SVexMessage.h"

#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Text/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace ArrangeTest;

constexpr CommandT cmd_InsertSignature = 3111;
constexpr CommandT cmd_InsertDateTime = 3112;

// 1 January 2027, 09:10:11 and 10 March 2031, 17:45:30, local.
constexpr UInt32 kOpened = 3881639411u;
constexpr UInt32 kAccepted = 4013775930u;

// Ends the running dialog as its controls would, once: picks the row (from 1), moves the clock
// on and sends the message.
class EndDialog : public LPeriodical {
public:
    EndDialog(TableIndexT row, MessageT message) : mRow(row), mMessage(message) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* handler = dynamic_cast<StDialogHandler*>(c);
            if (handler == nullptr) continue;
            if (mDone) return;
            mDone = true;
            auto* list = dynamic_cast<LListBox*>(
                handler->GetDialog()->FindPaneByID(SDateTimeDialog::pane_FormatList));
            ASSERT_NE(list, nullptr);
            list->SelectCell({mRow, 1});
            SetDateTimeForTesting(kAccepted);
            handler->ListenToMessage(mMessage, nullptr);
            return;
        }
    }

private:
    TableIndexT mRow;
    MessageT mMessage;
    bool mDone = false;
};

class InsertTextCommands : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LListBox>::Register();
        std::memcpy(mSavedSignature, SVexMessage::sSignature, sizeof(Str255));
        SetDateTimeForTesting(kOpened);
        Project({});
        new SSignatureCommandAttachment(&Pane(), cmd_InsertSignature);
        new SDateTimeCommandAttachment(&Pane(), cmd_InsertDateTime);
    }
    void TearDown() override {
        SetDateTimeForTesting(0);
        std::memcpy(SVexMessage::sSignature, mSavedSignature, sizeof(Str255));
        ArrangeFixture::TearDown();
    }

    static void SetSignature(const std::string& text) {
        SVexMessage::sSignature[0] = UInt8(text.size());
        text.copy(reinterpret_cast<char*>(SVexMessage::sSignature + 1), text.size());
    }

    // The message of the one site of the panel, its closing NUL included; checks the site is
    // a new text site as both commands make it.
    std::string InsertedText() {
        if (Sites().size() != 1) {
            ADD_FAILURE() << Sites().size() << " sites";
            return {};
        }
        SSite& site = *Sites().front();
        EXPECT_EQ(site.SiteType(), kTextSite);
        EXPECT_EQ(site.GetAllLabels(), 1);
        EXPECT_STREQ(site.MiscFontName(), Model().GetCurrentFont());
        EXPECT_TRUE(site.CurrentOrGroupSelected());
        Handle message = site.MiscMessage();
        if (message == nullptr) return {};
        return std::string(*message, size_t(GetHandleSize(message)));
    }

    // Undo takes the site out and redo puts the same text back.
    void ExpectUndoAndRedo(const std::string& undoText, const std::string& text) {
        EXPECT_EQ(UndoText(), undoText);
        Undo();
        EXPECT_TRUE(Sites().empty());
        Redo();
        EXPECT_EQ(InsertedText(), text);
    }

    Str255 mSavedSignature;
};

TEST_F(InsertTextCommands, SignatureIsEnabledOnlyForASignatureDateTimeAlways) {
    for (const char* signature : {"", "A", "Jo Bloggs"}) {
        SCOPED_TRACE(signature);
        SetSignature(signature);
        EXPECT_EQ(Enabled(cmd_InsertSignature), signature[0] != 0);
        EXPECT_TRUE(Enabled(cmd_InsertDateTime));
    }
}

TEST_F(InsertTextCommands, ASignatureOfOneCharacterInsertsThatCharacterAlone) {
    SetSignature("Z");
    const APoint pivot = Pane().GetInsertPivot();
    ASSERT_TRUE(Pane().ProcessCommand(cmd_InsertSignature));
    EXPECT_EQ(InsertedText(), std::string("Z\0", 2));
    EXPECT_EQ(Sites().front()->GetPlacement().pivot.x, pivot.x);
    EXPECT_EQ(Sites().front()->GetPlacement().pivot.y, pivot.y);
    SetSignature("Someone Else");
    EXPECT_EQ(InsertedText(), std::string("Z\0", 2)) << "the site keeps the characters";
    ExpectUndoAndRedo("Undo Insert Signature", std::string("Z\0", 2));
}

TEST_F(InsertTextCommands, DateTimeInsertsTheChosenFormatAsTheClockReadsAtOK) {
    for (const TableIndexT row : {TableIndexT(1), TableIndexT(8)}) {
        SCOPED_TRACE(row);
        SetDateTimeForTesting(kOpened);
        const std::string opened = SDateTimeDialog::FormatText(row - 1, kOpened);
        const std::string accepted = SDateTimeDialog::FormatText(row - 1, kAccepted);
        ASSERT_NE(opened, accepted);
        EndDialog end(row, SDateTimeDialog::msg_DateTimeFormatOK);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_InsertDateTime));
        EXPECT_EQ(InsertedText(), accepted + '\0');
        ExpectUndoAndRedo("Undo Insert Date and Time", accepted + '\0');
        Undo();
    }
}

TEST_F(InsertTextCommands, ACancelledDateTimeDialogInsertsNothing) {
    for (const MessageT message : {MessageT(msg_Cancel), MessageT(cmd_Close)}) {
        SCOPED_TRACE(message);
        EndDialog end(1, message);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_InsertDateTime));
        EXPECT_TRUE(Sites().empty());
        EXPECT_FALSE(CanUndo());
    }
}

} // namespace
