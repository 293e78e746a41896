/*
 * Checks the functions that edit a text block as a list of records separated by tabs, and the
 * translation of library result codes into log lines and exceptions. Each row of the record table
 * runs one edit on a block, and the shared test body compares the new handle and the untouched old
 * one. Records count from 0, and an edit may return no handle at all.
 */
#include "GUI/Sites/SVexMessage.h"

#include "GUI/Sites/CheckVexResult.h"
#include "SitesTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"

#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SitesTest;

namespace {

struct RecordCase {
    const char* name;
    const char* before; // null: no handle
    // Counts the NUL that ends the literal when the block is to have one: "a\tb" is 4 with it and
    // 3 without.
    size_t beforeSize;
    std::function<Handle(Handle)> edit;
    std::string after; // "<null>": no handle
};

class TextRecordFunctions : public testing::TestWithParam<RecordCase> {};

TEST_P(TextRecordFunctions, BuildANewHandleAndLeaveTheGivenOne) {
    const RecordCase& c = GetParam();
    Handle before = c.before != nullptr ? Block(std::string(c.before, c.beforeSize)) : nullptr;
    // Copied before the edit, so that a change made inside the given block shows up afterwards.
    const std::string kept = Bytes(before);
    Handle after = c.edit(before);
    EXPECT_EQ(Bytes(after), c.after);
    EXPECT_EQ(Bytes(before), kept);
    // A result that reused the given handle would also be freed twice below.
    if (after != nullptr) {
        EXPECT_NE(after, before);
    }
    GlobalFree(after);
    GlobalFree(before);
}

using M = SVexMessage;

// Insert and replace differ past the end: inserting at 10 simply appends, while replacing record 4
// of two fills records 2 and 3 with empty ones. Erase empties a record but keeps its tab, and
// delete removes both. Orphan returns one record alone: an empty record gives a lone NUL, a
// missing one gives no handle. Cutting a block down to one empty record also gives no handle.
INSTANTIATE_TEST_SUITE_P(
    Records, TextRecordFunctions,
    testing::Values(
        RecordCase{"three_records_round_trip", "a\t\tb", 5,
                   [](Handle h) { return M::SetNumTextRecords(h, 3); }, std::string("a\t\tb\0", 5)},
        RecordCase{"only_a_nul_is_no_handle", "", 1,
                   [](Handle h) { return M::SetNumTextRecords(h, 1); }, "<null>"},
        RecordCase{"two_empty_records", nullptr, 0,
                   [](Handle h) { return M::SetNumTextRecords(h, 2); }, std::string("\t\0", 2)},
        RecordCase{"insert_past_the_end_appends", "a\tb", 4,
                   [](Handle h) { return M::InsertTextRecord(h, 10, "c"); },
                   std::string("a\tb\tc\0", 6)},
        RecordCase{"insert_in_front", "a", 2,
                   [](Handle h) { return M::InsertTextRecord(h, 0, "z"); },
                   std::string("z\ta\0", 4)},
        RecordCase{"replace_past_the_end_fills", "a\tb", 4,
                   [](Handle h) { return M::ReplaceTextRecord(h, 4, "e"); },
                   std::string("a\tb\t\t\te\0", 8)},
        RecordCase{"erase_keeps_the_place", "a\tb", 4,
                   [](Handle h) { return M::EraseTextRecord(h, 0); }, std::string("\tb\0", 3)},
        RecordCase{"erase_past_the_end_fills", "a", 2,
                   [](Handle h) { return M::EraseTextRecord(h, 2); }, std::string("a\t\t\0", 4)},
        RecordCase{"delete", "a\tb\tc", 6, [](Handle h) { return M::DeleteTextRecord(h, 1); },
                   std::string("a\tc\0", 4)},
        RecordCase{"delete_past_the_end", "a\tb", 4,
                   [](Handle h) { return M::DeleteTextRecord(h, 5); }, std::string("a\tb\0", 4)},
        RecordCase{"shrink", "a\tb\tc", 6, [](Handle h) { return M::SetNumTextRecords(h, 1); },
                   std::string("a\0", 2)},
        RecordCase{"orphan", "a\tbc", 5, [](Handle h) { return M::OrphanTextRecord(h, 1); },
                   std::string("bc\0", 3)},
        RecordCase{"orphan_of_an_empty_record", "a\t", 3,
                   [](Handle h) { return M::OrphanTextRecord(h, 1); }, std::string("\0", 1)},
        RecordCase{"orphan_past_the_end", "a", 2,
                   [](Handle h) { return M::OrphanTextRecord(h, 1); }, "<null>"},
        RecordCase{"a_block_without_its_nul_ends_at_its_end", "a\tb", 3,
                   [](Handle h) { return M::SetNumTextRecords(h, 2); }, std::string("a\tb\0", 4)}),
    DescribedCaseName());

TEST(TextRecordCount, OfHandles) {
    // No handle counts as one empty record, in line with a count of tabs plus one; two tabs in a
    // row enclose an empty record that counts too.
    EXPECT_EQ(M::CountTextRecords(nullptr), 1);
    Handle three = Block(std::string("a\t\tb\0", 5));
    EXPECT_EQ(M::CountTextRecords(three), 3);
    GlobalFree(three);
    // The field tests write this byte into their literals as \x01, so they depend on this value.
    EXPECT_EQ(M::sFieldEscape, 0x01);
}

TEST(LibraryResults, BecomeFailuresAsTheirCodesSay) {
    ErrorLogInTemporaryHome log;
    CheckVexResult(0);
    CheckVexResult(17);
    // Checked before code 7 is tried, because that code writes the line looked for here. Codes 0
    // and 17 neither log nor throw.
    EXPECT_EQ(log.Text().find("CheckVexResult"), std::string::npos);
    CheckVexResult(7);
    EXPECT_NE(log.Text().find("GUI/Sites/CheckVexResult, Line 48"), std::string::npos);
    // Only the type of the exception is checked for code 1, not its value.
    EXPECT_THROW(CheckVexResult(1), long);
    // The code is thrown as a signed 16-bit number, so 0xFFFF arrives as -1.
    for (UInt16 code : {2, 3, 13, 15, 16, 18, 0xFFFF})
        EXPECT_THROWS_CODE(CheckVexResult(code), SInt16(code));
}

} // namespace
