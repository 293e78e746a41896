// The calendar date dialog of the application's layout 10070, headless: the date it shows, the
// year typed against the range of its little arrows, the arrows stepping within that range,
// and what its run answers.

#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"

#include "GUI/Utility/ApplicationDialogTest.h"
#include "Platform/Framework/Application/DialogMessagePresser.h"
#include "Platform/Framework/Controls/LLittleArrows.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/TRegistrar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dialog = SCalendarDateDialog;

using Presser = DialogMessagePresser;

// Drives the date dialog without a user: the helpers read and type the year's text, ask whether OK
// is enabled and reach the little arrows. The year lives in two places, the text as typed and the
// value that GetYear gives, and the tests follow when the two agree and when they part. Each test
// makes its own dialogs under mTop, and only the last one enters the dialog's loop, with a presser
// to end it.
class CalendarDateDialog : public ApplicationDialogTest {
protected:
    // The text is a Pascal string: byte 0 holds the length and the letters start at byte 1,
    // without a closing zero.
    static std::string YearText(Dialog& dialog) {
        Str255 text;
        dialog.FindPaneByID(Dialog::pane_YearText)->GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    // Puts the text in place first and then reports the edit, so the dialog finds the new text
    // when the message comes. The length has to fit in one byte, so at most 255 characters.
    static void Type(Dialog& dialog, const std::string& text) {
        Str255 typed;
        typed[0] = UInt8(text.size());
        text.copy(reinterpret_cast<char*>(typed + 1), text.size());
        dialog.FindPaneByID(Dialog::pane_YearText)->SetDescriptor(typed);
        dialog.ListenToMessage(Dialog::msg_YearEdited, nullptr);
    }
    static bool OKEnabled(Dialog& dialog) {
        return dialog.FindPaneByID(Dialog::pane_CalendarDateOK)->IsEnabled();
    }
    // The cast is to a reference, so a pane of another class throws instead of giving a null
    // pointer.
    static LLittleArrows& Arrows(Dialog& dialog) {
        return dynamic_cast<LLittleArrows&>(*dialog.FindPaneByID(Dialog::pane_Year));
    }
};

TEST_F(CalendarDateDialog, ShowsTheDateItIsMadeWith) {
    struct Case {
        SInt32 month, year;
        SInt32 monthItem;
    };
    // The rows take the first and the last month and both ends of the year range. Months count
    // from 0 and popup items from 1, so month 8 shows item 9.
    for (const Case& row : {Case{0, 1901, 1}, Case{8, 2005, 9}, Case{11, 2099, 12}}) {
        SCOPED_TRACE(row.year);
        Dialog dialog(&mTop, row.month, row.year);
        EXPECT_EQ(dialog.GetPaneValueByID(Dialog::pane_Month), row.monthItem);
        EXPECT_EQ(dialog.GetMonth(), row.month);
        EXPECT_EQ(dialog.GetYear(), row.year);
        EXPECT_EQ(YearText(dialog), std::to_string(row.year));
        EXPECT_TRUE(OKEnabled(dialog));
    }
    // The month popup's first item is January, month 0.
    Dialog dialog(&mTop, 5, 2005);
    dialog.SetPaneValueByID(Dialog::pane_Month, 1);
    EXPECT_EQ(dialog.GetMonth(), 0);
}

TEST_F(CalendarDateDialog, ATypedYearCountsOnlyWithinTheArrowsRange) {
    struct Case {
        const char* name;
        const char* typed;
        bool ok;
        SInt16 year;
    };
    // Made with 2005; the layout's arrows go from 1901 to 2099.
    const Case cases[] = {
        {"a year inside the range", "2031", true, 2031},
        {"the range's maximum", "2099", true, 2099},
        {"one above the maximum", "2100", false, 2005},
        {"the range's minimum", "1901", true, 1901},
        {"one below the minimum", "1900", false, 2005},
        {"no number", "next", false, 2005},
        {"nothing", "", false, 2005},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new dialog for each row, so that the 2005 expected after a refused text is the year it
        // was made with and not one left by the row before.
        Dialog dialog(&mTop, 8, 2005);
        Type(dialog, row.typed);
        EXPECT_EQ(OKEnabled(dialog), row.ok);
        EXPECT_EQ(dialog.GetYear(), row.year);
        // After "2100" the field still shows 2100 while GetYear gives 2005; the disabled OK keeps
        // the two from being confused.
        EXPECT_EQ(YearText(dialog), row.typed) << "the text stays as typed";
    }
}

TEST_F(CalendarDateDialog, TheArrowsStepTheYearWithinTheRangeAndPutItsTextRight) {
    Dialog dialog(&mTop, 8, 2098);
    Type(dialog, "3000");
    ASSERT_FALSE(OKEnabled(dialog));
    // The step starts from the last good year, 2098, and not from the refused 3000, and it
    // replaces the text.
    Arrows(dialog).SimulateHotSpotClick(LLittleArrows::kUpArrow);
    EXPECT_EQ(dialog.GetYear(), 2099);
    EXPECT_EQ(YearText(dialog), "2099");
    EXPECT_TRUE(OKEnabled(dialog)) << "the arrows' year is a good one";
    Arrows(dialog).SimulateHotSpotClick(LLittleArrows::kUpArrow);
    EXPECT_EQ(dialog.GetYear(), 2099) << "the maximum holds";
    // Two steps down from 2099 give 2097. Had the click at the maximum been counted beyond the
    // range, they would end at 2098.
    Arrows(dialog).SimulateHotSpotClick(LLittleArrows::kDownArrow);
    Arrows(dialog).SimulateHotSpotClick(LLittleArrows::kDownArrow);
    EXPECT_EQ(dialog.GetYear(), 2097);
    EXPECT_EQ(YearText(dialog), "2097");
    EXPECT_EQ(Arrows(dialog).GetPressedArrow(), 0);

    Dialog first(&mTop, 0, 1901);
    Arrows(first).SimulateHotSpotClick(LLittleArrows::kDownArrow);
    EXPECT_EQ(first.GetYear(), 1901) << "the minimum holds";
}

TEST_F(CalendarDateDialog, RunAnswersHowTheDialogEnded) {
    struct Case {
        const char* name;
        std::vector<MessageT> messages;
        bool answer;
    };
    // The messages before the ending one report a change of the year and must not end the run. No
    // row changes the date, so it reads April 2010 after each ending.
    const Case cases[] = {
        {"its OK", {Dialog::msg_YearChanged, Dialog::msg_CalendarDateOK}, true},
        {"Cancel", {Dialog::msg_YearEdited, msg_Cancel}, false},
        {"the close box", {cmd_Close}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Dialog dialog(&mTop, 3, 2010);
        // Made before Run, which does not return until one of these messages has ended the dialog.
        Presser presser(row.messages);
        EXPECT_EQ(dialog.Run(), row.answer);
        EXPECT_EQ(dialog.GetMonth(), 3);
        EXPECT_EQ(dialog.GetYear(), 2010);
    }
}

} // namespace
