// The date-and-time dialog of the application's layout 11050, headless: one row per entry of
// the format table, the first selected, each template's every "^0" and "^1" replaced by the
// date and time of the moment the dialog opened; the text of the selected row as the clock
// reads when it is asked for, and none without a selected row; a table shorter than its count
// refused; what its run answers.

#include "GUI/InsertCommands/Dialogs/SDateTimeDialog.h"

#include "GUI/Utility/ApplicationDialogTest.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/DialogMessagePresser.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Text/DateTimeUtils.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using Dialog = SDateTimeDialog;
using AppTestSupport::AddBytes;

// Seconds since 1904 of a local wall-clock time.
UInt32 MacTime(int year, int month, int day, int hour, int minute, int second) {
    // The fields go through timegm, which reads them as UTC, so the time zone of the machine
    // running the test does not shift the result. tm_year counts from 1900 and tm_mon from 0:
    // January 2027 is stored as 127 and 0. Adding kMacEpochOffset then moves the count from 1970
    // back to 1904.
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return UInt32(timegm(&fields) + kMacEpochOffset);
}

// The two moments differ in day, month, year and time, so a text made from the wrong one does not
// pass for the other.
const UInt32 kOpened = MacTime(2026, 12, 31, 23, 59, 58);
const UInt32 kAccepted = MacTime(2027, 1, 2, 8, 5, 9);

std::string Date(UInt32 when, DateForm form) {
    Str255 text;
    // Present-day counts since 1904 no longer fit a signed 32-bit number: 3881721909 becomes
    // -413245387 in this cast, with the same 32 bits.
    DateString(SInt32(when), form, text, nullptr);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

std::string Time(UInt32 when, bool seconds) {
    Str255 text;
    TimeString(SInt32(when), seconds, text, nullptr);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Builds the bytes of a 'STR#' resource: a big-endian 16-bit count, then each string as a length
// byte and its characters, without padding. {"ab", ""} gives 00 02 02 'a' 'b' 00. The length byte
// limits an item to 255 characters.
std::vector<UInt8> StringList(const std::vector<std::string>& items) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(items.size()));
    for (const std::string& item : items) {
        out.push_back(UInt8(item.size()));
        out.insert(out.end(), item.begin(), item.end());
    }
    return out;
}

class DateTimeDialog : public ApplicationDialogTest {
protected:
    void SetUp() override {
        ApplicationDialogTest::SetUp();
        // The list's class has to be registered before a test constructs the dialog, because the
        // layout creates its panes through the registered classes.
        TRegistrar<LListBox>::Register();
        // The clock is set before the dialog exists, since the rows are built from the time at its
        // opening.
        SetDateTimeForTesting(kOpened);
    }
    void TearDown() override {
        // The test's moment is withdrawn first, so that it does not carry over into a later test.
        SetDateTimeForTesting(0);
        ApplicationDialogTest::TearDown();
    }
    static LListBox& List(Dialog& dialog) {
        // Casting to a reference makes a pane of another class throw std::bad_cast instead of
        // giving a null pointer.
        return dynamic_cast<LListBox&>(*dialog.FindPaneByID(Dialog::pane_FormatList));
    }
    static std::vector<std::string> Rows(Dialog& dialog) {
        TableIndexT rows = 0, columns = 0;
        List(dialog).GetTableSize(rows, columns);
        EXPECT_EQ(columns, 1u);
        std::vector<std::string> texts;
        // Table rows count from 1 and the vector from 0, so row 3 ends up in texts[2].
        for (TableIndexT row = 1; row <= rows; ++row)
            texts.push_back(List(dialog).GetItem(row));
        return texts;
    }
    // Takes over the block: the bytes are copied out before it is disposed of, and the caller must
    // not use the handle afterwards. The length comes from the handle's size alone.
    static std::string Text(Handle block) {
        std::string text(*block, size_t(GetHandleSize(block)));
        DisposeHandle(block);
        return text;
    }
};

TEST_F(DateTimeDialog, TheApplicationsFormatsOneRowEachTheFirstSelected) {
    Handle table = GetResource(Dialog::kFormatTableType, Dialog::kFormatTableID);
    ASSERT_NE(table, nullptr);
    // The expected number of rows is read from the resource itself, so adding a format to the
    // application does not break this test.
    const size_t count = ReadBE16(reinterpret_cast<const UInt8*>(*table));
    ASSERT_GT(count, 1u);
    Dialog dialog(&mTop);
    const std::vector<std::string> rows = Rows(dialog);
    ASSERT_EQ(rows.size(), count);
    EXPECT_EQ(List(dialog).GetSelectedRow(), 1u);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(rows[i].empty());
        EXPECT_EQ(rows[i].find("^0"), std::string::npos);
        EXPECT_EQ(rows[i].find("^1"), std::string::npos);
        EXPECT_EQ(rows[i], Dialog::FormatText(i, kOpened));
    }
}

TEST_F(DateTimeDialog, EveryPlaceholderOfATemplateIsReplacedInTheEntrysForms) {
    // The date byte picks the form: 0 short, 1 long, 2 abbreviated. The seconds byte is 1 for a
    // time with seconds and 0 for one without.
    struct Case {
        UInt8 date, seconds;
        std::string form;
        std::string text;
    };
    const std::string brief = Date(kOpened, shortDate), full = Date(kOpened, longDate),
                      abbreviated = Date(kOpened, abbrevDate);
    const std::string minutes = Time(kOpened, false), seconds = Time(kOpened, true);
    // If both times read the same, the cases could not show that the seconds byte is obeyed.
    ASSERT_NE(minutes, seconds);
    // The third template covers the carets that are not placeholders: "^2" and a lone "^" stay, in
    // "^^0" just the second caret belongs to the placeholder, and a caret at the very end stays
    // too.
    const Case cases[] = {
        {0, 1, "^0^0 ^1-^1", brief + brief + " " + seconds + "-" + seconds},
        {1, 0, "at ^1 on ^0, ^1", "at " + minutes + " on " + full + ", " + minutes},
        {2, 0, "^2 ^ ^^0 end^", "^2 ^ ^" + abbreviated + " end^"},
        {0, 0, "no date", "no date"},
        {1, 1, "", ""},
    };
    // The table is a 16-bit count followed by two bytes per entry, paired by position with the
    // templates: 5 cases make 2 + 5 * 2 = 12 bytes, beginning 00 05 00 01 01 00.
    std::vector<UInt8> table;
    std::vector<std::string> forms;
    AppendBE16(table, UInt16(std::size(cases)));
    for (const Case& c : cases) {
        table.insert(table.end(), {c.date, c.seconds});
        forms.push_back(c.form);
    }
    // Both resources must be in place before the dialog is constructed, as its constructor fills
    // the rows from them.
    AddBytes("DTF#", Dialog::kFormatTableID, table);
    AddBytes("STR#", Dialog::kTemplateListID, StringList(forms));

    Dialog dialog(&mTop);
    const std::vector<std::string> rows = Rows(dialog);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], cases[i].text) << cases[i].form;
    EXPECT_EQ(List(dialog).GetSelectedRow(), 1u);
}

TEST_F(DateTimeDialog, TheTextIsTheSelectedFormatAsTheClockReadsWhenAskedNotTerminated) {
    Dialog dialog(&mTop);
    const std::vector<std::string> rows = Rows(dialog);
    ASSERT_GE(rows.size(), 3u);
    SetDateTimeForTesting(kAccepted);
    EXPECT_EQ(Text(dialog.GetText()), Dialog::FormatText(0, kAccepted));
    // Cell {3, 1} is row 3 of the single column, which is format 2 for FormatText, counting from
    // 0.
    List(dialog).SelectCell({3, 1});
    const std::string text = Text(dialog.GetText());
    EXPECT_EQ(text, Dialog::FormatText(2, kAccepted));
    EXPECT_NE(text, rows[2]) << "not the text of the moment the dialog opened";
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

TEST_F(DateTimeDialog, WithoutASelectedRowThereIsNoText) {
    Dialog dialog(&mTop);
    List(dialog).UnselectAllCells();
    // The call is wrapped in DisposeHandle so that a block returned in spite of the expectation
    // would still be released.
    EXPECT_THROWS_CODE(DisposeHandle(dialog.GetText()), inputOutOfBounds);
}

TEST_F(DateTimeDialog, ATableShorterThanItsCountIsRefused) {
    // A count of 3 needs 2 + 3 * 2 = 8 bytes, but there are 5: one whole entry and half of the
    // second.
    AddBytes("DTF#", Dialog::kFormatTableID, {0x00, 0x03, 0x00, 0x01, 0x01});
    EXPECT_THROWS_CODE(Dialog dialog(&mTop), inputOutOfBounds);
}

TEST_F(DateTimeDialog, RunAnswersHowTheDialogEnded) {
    struct Case {
        const char* name;
        std::vector<MessageT> messages;
        bool answer;
    };
    const Case cases[] = {
        {"OK or a double click", {Dialog::msg_DateTimeFormatOK}, true},
        {"Cancel", {msg_Cancel}, false},
        {"the close box", {cmd_Close}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh dialog, so how one run ended cannot affect the next.
        Dialog dialog(&mTop);
        DialogMessagePresser presser(c.messages);
        EXPECT_EQ(bool(dialog.Run()), c.answer);
    }
}

} // namespace
