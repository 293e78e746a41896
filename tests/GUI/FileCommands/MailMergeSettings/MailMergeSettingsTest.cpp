// The merge range dialog of the application's layout 10230, headless: what it shows when made,
// how its messages clamp the range and enable the fields, and what its run answers.

#include "GUI/FileCommands/MailMergeSettings/SMailMergeSettings.h"

#include "GUI/Utility/ApplicationDialogTest.h"
#include "Platform/Framework/Application/DialogMessagePresser.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/TRegistrar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Settings = SMailMergeSettings;

using Presser = DialogMessagePresser;

// Adds to the base fixture the two control classes that the layout's radio buttons need; they must
// be registered before a dialog is built from the layout.
class MailMergeSettings : public ApplicationDialogTest {
protected:
    void SetUp() override {
        ApplicationDialogTest::SetUp();
        // A failed assertion in the base class returns from that function alone, so the failure
        // has to be asked for here.
        if (HasFatalFailure()) return;
        TRegistrar<LStdRadioButton>::Register();
        TRegistrar<LRadioGroup>::Register();
    }

    // The descriptor is a Pascal string: the first byte is the length and the characters follow
    // it.
    static std::string Caption(Settings& dialog) {
        Str255 text;
        dialog.FindPaneByID(Settings::kCountPaneID)->GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    static bool Enabled(Settings& dialog, PaneIDT id) {
        return dialog.FindPaneByID(id)->IsEnabled();
    }
};

// The first record is brought into 1 to the record count, and the last is then held between the
// first and the count. With 12 records, 20 to 25 becomes 12 to 12, 7 to 2 becomes 7 to 7, and -3
// to 0 becomes 1 to 12, as a last of 0 stands for the count.
TEST_F(MailMergeSettings, ShowsTheRangeItIsMadeWithWithinTheRecords) {
    struct Case {
        const char* name;
        bool all;
        SInt32 records, first, last;
        SInt32 shownFirst, shownLast;
    };
    const Case cases[] = {
        {"last 0 means the record count", false, 12, 1, 0, 1, 12},
        {"a range inside the records", false, 12, 3, 5, 3, 5},
        {"a first past the records", false, 12, 20, 25, 12, 12},
        {"a last below the first", false, 12, 7, 2, 7, 7},
        {"a first of 0 is record 1", true, 12, 0, 4, 1, 4},
        {"a negative first is record 1", false, 12, -3, 0, 1, 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Settings dialog(Settings::PPob_MailMergeSettings, &mTop, row.all, row.records, row.first,
                        row.last);
        EXPECT_EQ(dialog.GetStart(), row.shownFirst);
        EXPECT_EQ(dialog.GetEnd(), row.shownLast);
        EXPECT_EQ(dialog.GetAll(), row.all);
        EXPECT_EQ(Caption(dialog), std::to_string(row.records) + " records in the merge data");
        // The fields can be typed in only while a range is chosen, yet they hold a valid range in
        // both states: the row with all records chosen still answers 1 and 4.
        EXPECT_EQ(Enabled(dialog, Settings::kFirstPaneID), !row.all);
        EXPECT_EQ(Enabled(dialog, Settings::kLastPaneID), !row.all);
        EXPECT_TRUE(Enabled(dialog, Settings::kOKPaneID));
    }
}

// The first record wins when the two cross. Typing 9 as the first of 3 to 5 moves the last up to
// 9, while typing 1 as the last leaves the first at 3 and raises the last to 3.
TEST_F(MailMergeSettings, ChangedFieldsAreClampedAsTheUserTypes) {
    struct Case {
        const char* name;
        PaneIDT field;
        SInt32 typed;
        MessageT message;
        SInt32 first, last;
    };
    // Made with records 3 to 5 of 12.
    const Case cases[] = {
        {"a first of 20 becomes 12, the last rises to it", Settings::kFirstPaneID, 20,
         Settings::msg_FirstChanged, 12, 12},
        {"a first past the last takes the last along", Settings::kFirstPaneID, 9,
         Settings::msg_FirstChanged, 9, 9},
        {"a last below the first rises to it", Settings::kLastPaneID, 1, Settings::msg_LastChanged,
         3, 3},
        {"a last past the records becomes 12", Settings::kLastPaneID, 40, Settings::msg_LastChanged,
         3, 12},
        {"a first of 0 becomes 1", Settings::kFirstPaneID, 0, Settings::msg_FirstChanged, 1, 5},
        {"another message leaves the fields", Settings::kFirstPaneID, 0, msg_Nothing, 0, 5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Settings dialog(Settings::PPob_MailMergeSettings, &mTop, false, 12, 3, 5);
        // Setting the value does not clamp it; the message does. The last case shows this: a first
        // of 0 stays 0 when the message is not one of the field's own.
        dialog.SetPaneValueByID(row.field, row.typed);
        EXPECT_EQ(dialog.Respond(row.message), 0);
        EXPECT_EQ(dialog.GetStart(), row.first);
        EXPECT_EQ(dialog.GetEnd(), row.last);
    }
}

TEST_F(MailMergeSettings, TheChoiceEnablesTheFieldsAndRevertPutsTheStartBack) {
    // Made with all records chosen and the range 2 to 6, which is the state Revert must bring
    // back.
    Settings dialog(Settings::PPob_MailMergeSettings, &mTop, true, 12, 2, 6);
    EXPECT_FALSE(Enabled(dialog, Settings::kFirstPaneID));
    EXPECT_FALSE(Enabled(dialog, Settings::kLastPaneID));

    // GetAll follows the radio button at once, before any message is sent, whereas the fields are
    // checked after the range message.
    dialog.SetPaneValueByID(FourCC("rang"), 1);
    EXPECT_FALSE(dialog.GetAll());
    EXPECT_EQ(dialog.Respond(Settings::msg_RangeChoice), 0);
    EXPECT_TRUE(Enabled(dialog, Settings::kFirstPaneID));
    EXPECT_TRUE(Enabled(dialog, Settings::kLastPaneID));

    dialog.SetPaneValueByID(Settings::kFirstPaneID, 4);
    dialog.SetPaneValueByID(Settings::kLastPaneID, 9);
    // Revert restores the choice along with the numbers, so the fields are disabled again although
    // the range message had enabled them.
    EXPECT_EQ(dialog.Respond(Settings::msg_Revert), 0);
    EXPECT_EQ(dialog.GetStart(), 2);
    EXPECT_EQ(dialog.GetEnd(), 6);
    EXPECT_TRUE(dialog.GetAll());
    EXPECT_FALSE(Enabled(dialog, Settings::kFirstPaneID));

    dialog.SetPaneValueByID(FourCC("rang"), 1);
    dialog.SetPaneValueByID(Settings::kAllPaneID, 1);
    EXPECT_EQ(dialog.Respond(Settings::msg_AllChoice), 0);
    EXPECT_FALSE(Enabled(dialog, Settings::kLastPaneID));
}

TEST_F(MailMergeSettings, RunAnswersHowTheDialogEnded) {
    struct Case {
        const char* name;
        // Pressed in order. The last one has to end the run; one before it, such as
        // msg_FirstChanged, must be handled without ending it.
        std::vector<MessageT> messages;
        bool answer;
    };
    const Case cases[] = {
        {"OK", {Settings::msg_AllChoice, msg_OK}, true},
        {"the layout's own OK", {Settings::msg_MergeOK}, true},
        {"Cancel", {Settings::msg_FirstChanged, msg_Cancel}, false},
        {"the close box", {cmd_Close}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Settings dialog(Settings::PPob_MailMergeSettings, &mTop, false, 12, 3, 5);
        // Has to exist before Run, which returns only once a message has ended the dialog.
        Presser presser(row.messages);
        EXPECT_EQ(dialog.Run(), row.answer);
        // The range can still be read after the run, and is the same whether the dialog was
        // accepted or cancelled.
        EXPECT_EQ(dialog.GetStart(), 3);
        EXPECT_EQ(dialog.GetEnd(), 5);
    }
}

} // namespace
