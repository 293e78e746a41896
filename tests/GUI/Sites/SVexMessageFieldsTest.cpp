/*
 * Checks how a text block with embedded fields is expanded into plain text, how its date fields
 * are rewritten with a new time, and how fields are found in it. A field is the byte 0x01, a
 * letter (M, D, V or S) and whatever that letter needs behind it. Tables of bytes and expected
 * results drive the expansion and update tests, and Expand carries bytes through a handle and back
 * to a string. The signature is static state of SVexMessage that outlives a test, so a test that
 * relies on it sets it first.
 */
#include "GUI/Sites/SVexMessage.h"

#include "SitesTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"

#include "Platform/Text/DateTimeUtils.h"

#include "Support/CaseNames.h"
#include "Toolbox/StringResources.h"

#include <gtest/gtest.h>

using namespace SitesTest;
using M = SVexMessage;

namespace {

constexpr UInt32 kTime = 0xE0A1B2C3; // a day in 2023, in the afternoon

// The text comes back as a Pascal string: byte 0 holds the length and the characters start at byte
// 1. A time above 0x7FFFFFFF, such as kTime, turns negative in the cast but keeps its 32 bits.
std::string DateText(DateForm form, UInt32 seconds) {
    Str255 text;
    DateString(SInt32(seconds), form, text, nullptr);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
}

std::string TimeText(bool withSeconds, UInt32 seconds) {
    Str255 text;
    TimeString(SInt32(seconds), withSeconds, text, nullptr);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
}

// Stores the signature with its length in byte 0, so it can hold 255 characters at most. An empty
// string only sets that length to 0; the old characters stay behind it, and the length alone says
// they no longer count.
void SetSignature(const std::string& signature) {
    M::sSignature[0] = UInt8(signature.size());
    std::memcpy(M::sSignature + 1, signature.data(), signature.size());
}

MergeFieldList Values(std::initializer_list<const char*> values) {
    MergeFieldList list;
    for (const char* value : values)
        list.emplace_back(new std::string(value));
    return list;
}

// The block is freed before the text is read, so the expansion has to live in memory of its own.
// The returned string ends at the first NUL of the expansion.
std::string Expand(const std::string& bytes, const MergeFieldList* values) {
    Handle block = Block(bytes);
    HARef<char> text = M::ExpandTextFields(block, values);
    GlobalFree(block);
    return std::string(&text[0]);
}

struct ExpandCase {
    const char* name;
    std::string bytes; // the block exactly, NUL included when it has one
    std::string expanded;
    // False hands over a null list, which is a different case from a list too short for the field
    // number.
    bool withValues = true;
};

class TextFieldExpansion : public testing::TestWithParam<ExpandCase> {
protected:
    void SetUp() override { SetSignature("Sig"); }
    // Without this the signature would still be set for whichever test runs next in the same
    // process.
    void TearDown() override { SetSignature(""); }
};

TEST_P(TextFieldExpansion, GivesTheTextWithItsFieldsFilledIn) {
    const ExpandCase& c = GetParam();
    // Field numbers count from 1: M01 is the empty text, M02 is Bob and M03 is C. The empty first
    // value is what the cases about vanishing lines rely on.
    const MergeFieldList values = Values({"", "Bob", "C"});
    EXPECT_EQ(Expand(c.bytes, c.withValues ? &values : nullptr), c.expanded);
}

// The size is passed because a string built from the bare literal would end at its first NUL. It
// counts the closing NUL where the block has one: "Hello\0" is 6.
std::string B(const char* text, size_t size) {
    return std::string(text, size);
}

// A merge field takes two characters as its number, and one that is no digit adds nothing: Z2
// reads as 2 and gives Bob. An empty value alone on its line takes one return with it, so A,
// return, M01, return, B becomes A, return, B; with a dash before the field the line stays. An
// unknown date kind still uses up its eight digits, while an unknown letter loses only the 0x01.
// Literals are split before D because a hex escape would take D as another digit.
INSTANTIATE_TEST_SUITE_P(
    Messages, TextFieldExpansion,
    testing::Values(ExpandCase{"plain_text", B("Hello\0", 6), "Hello"},
                    ExpandCase{"several_records_keep_their_tabs", B("a\tb\0", 4), "a\tb"},
                    ExpandCase{"merge_field_two", B("x\x01M02y\0", 7), "xBoby"},
                    ExpandCase{"merge_digits_in_lower_case", B("\x01M03\0", 5), "C"},
                    ExpandCase{"merge_field_skips_other_characters", B("\x01MZ2\0", 5), "Bob"},
                    ExpandCase{"merge_field_zero", B("[\x01M00]\0", 7), "[]"},
                    ExpandCase{"merge_field_past_the_values", B("[\x01M09]\0", 7), "[]"},
                    ExpandCase{"merge_field_without_values", B("[\x01M02]\0", 7), "[]", false},
                    ExpandCase{"line_of_an_empty_merge_field_goes", B("A\r\x01M01\rB\0", 9),
                               "A\rB"},
                    ExpandCase{"empty_merge_field_at_the_end", B("A\r\x01M01\0", 7), "A"},
                    ExpandCase{"empty_merge_field_inside_a_line_stays_empty",
                               B("A\r-\x01M01\rB\0", 10), "A\r-\rB"},
                    ExpandCase{"merge_field_cut_short", B("x\x01M2\0", 5), "x"},
                    ExpandCase{"merge_field_without_digits", B("x\x01M\0", 4), "x"},
                    ExpandCase{"escape_at_the_very_end", B("ab\x01\0", 4), "ab"},
                    ExpandCase{"date_field_without_kind",
                               B("x\x01"
                                 "D\0",
                                 4),
                               "x"},
                    ExpandCase{"date_kind_outside_the_table",
                               B("[\x01"
                                 "DQ00000001]\0",
                                 14),
                               "[]"},
                    ExpandCase{"version_field_without_kind", B("x\x01V\0", 4), "x"},
                    ExpandCase{"version_kind_outside_the_table", B("[\x01VQ]\0", 6), "[]"},
                    ExpandCase{"signature", B("\x01S!\0", 4), "Sig!"},
                    ExpandCase{"unknown_letter_stays_as_text", B("\x01Qz\0", 4), "Qz"},
                    ExpandCase{"line_feeds_become_returns", B("a\nb\0", 4), "a\rb"},
                    ExpandCase{"block_without_its_nul", B("ab\x01M0", 5), "ab"},
                    ExpandCase{"nothing_behind_the_nul_is_read", B("a\0\x01S", 4), "a"}),
    DescribedCaseName());

TEST(TextFieldExpansion, NullHandleIsAnEmptyText) {
    EXPECT_EQ(std::string(&M::ExpandTextFields(nullptr, nullptr)[0]), "");
}

TEST(TextFieldExpansion, EmptySignatureRemovesOnlyItself) {
    // Set here because a plain TEST does not run the fixture's SetUp and TearDown.
    SetSignature("");
    EXPECT_EQ(Expand(B("a\x01Sb\0", 5), nullptr), "ab");
}

TEST(DateFields, ExpandInTheFormOfTheirKind) {
    // The expected texts come from DateString and TimeString themselves, so the test compares
    // kinds with forms and does not fix how a date is written.
    const struct {
        char kind;
        std::string text;
    } kinds[] = {{'D', DateText(shortDate, kTime)},
                 {'L', DateText(longDate, kTime)},
                 {'A', DateText(abbrevDate, kTime)},
                 {'T', TimeText(false, kTime)},
                 {'S', TimeText(true, kTime)}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // An empty expected text would let a field that expands to nothing pass.
        ASSERT_FALSE(k.text.empty());
        // Appending the literal stops at its NUL, so this block has none and its text ends with
        // the full stop, the block's last byte.
        EXPECT_EQ(Expand(std::string("\x01") + "D" + k.kind + "E0A1B2C3.\0", nullptr),
                  k.text + ".");
    }
    // Fewer digits end at a byte that is not one, and it goes with them.
    EXPECT_EQ(Expand(B("\x01"
                       "DD1A;x\0",
                       7),
                     nullptr),
              DateText(shortDate, 0x1A) + "x");
    // At the text's end the number ends without reading further.
    EXPECT_EQ(Expand(B("\x01"
                       "DD1A\0",
                       5),
                     nullptr),
              DateText(shortDate, 0x1A));
}

TEST(MergeFields, TellTheFieldNumber) {
    const MergeFieldList values = Values({"a", "b"});
    // Old contents and an index of 99 show whether the call really writes its outputs or leaves
    // them alone.
    Str255 out = {3, 'o', 'l', 'd'};
    UInt16 index = 99;
    const char* cursor = "02rest";
    M::TranslateMailMergeField(out, cursor, &values, &index);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), out[0]), "b");
    // A value that is found reports its place counted from 0: field 02 is index 1. The cursor
    // moves past the two digits, ready for the text behind them.
    EXPECT_EQ(index, 1);
    EXPECT_STREQ(cursor, "rest");

    cursor = "05";
    M::TranslateMailMergeField(out, cursor, &values, &index);
    EXPECT_EQ(out[0], 0);
    // With only two values field 5 does not exist, and the index then holds the number as written,
    // 5 and not 4.
    EXPECT_EQ(index, 5);

    index = 99;
    cursor = "01";
    M::TranslateMailMergeField(out, cursor, nullptr, &index);
    // Without a list the index is not touched, so a caller has to give it a value beforehand.
    EXPECT_EQ(index, 99);

    // A value that cannot be read is no value, with a line in the error log.
    ErrorLogInTemporaryHome log;
    // The list has an entry for field 1, but the entry is null. This differs from a number past
    // the end, although both give an empty text and the number as written.
    MergeFieldList broken;
    broken.emplace_back(nullptr);
    cursor = "01";
    M::TranslateMailMergeField(out, cursor, &broken, &index);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(index, 1);
    // The logged place is part of the expectation, so a change to the line number reported there
    // has to be made here too.
    EXPECT_NE(log.Text().find("GUI/Sites/SVexMessage, Line 487"), std::string::npos);
}

class VersionFields : public StringResourcesTest {};

TEST_F(VersionFields, ShowTheApplicationsVersionStrings) {
    // Before the resource is added the field expands to nothing and the text around it stays.
    EXPECT_EQ(Expand(B("[\x01VS]\0", 6), nullptr), "[]");
    // Six bytes of numbers come first, then two Pascal strings, the short version and the long
    // one. The lengths 3 and 0x0A must match the texts behind them. The first part needs its
    // explicit size because it contains zero bytes.
    Add(FourCC("vers"), 1,
        std::string("\x01\x02\x80\x00\x00\x00", 6) +
            "\x03"
            "1.2" +
            "\x0A"
            "1.2 (Test)");
    EXPECT_EQ(Expand(B("[\x01VS]\0", 6), nullptr), "[1.2]");
    EXPECT_EQ(Expand(B("[\x01VL]\0", 6), nullptr), "[1.2 (Test)]");
}

// The short string claims 9 characters where only 3 follow. The long string would begin after it,
// so neither can be read and both fields come out empty.
TEST_F(VersionFields, CutShortResourceGivesNothing) {
    Add(FourCC("vers"), 1,
        std::string("\x01\x02\x80\x00\x00\x00", 6) + "\x09"
                                                     "1.2");
    EXPECT_EQ(Expand(B("[\x01VS\x01VL]\0", 8), nullptr), "[]");
}

struct UpdateCase {
    const char* name;
    std::string before;
    std::string after;
    bool found;
};

class DateFieldUpdate : public testing::TestWithParam<UpdateCase> {};

TEST_P(DateFieldUpdate, WritesTheTimeIntoEachDateFieldsOwnDigits) {
    const UpdateCase& c = GetParam();
    Handle block = Block(c.before);
    // The handle is passed by value and read again below, so a block that grows must stay
    // reachable through the same handle.
    EXPECT_EQ(M::UpdateDateFields(block, 0xABCDEF12), c.found);
    EXPECT_EQ(Bytes(block), c.after);
    GlobalFree(block);
}

// Each date field ends up with exactly eight digits. Of 1A;rest the two digits and the semicolon
// give way to eight digits, so the block grows from 10 to 15 bytes. The byte that ends a short
// number is dropped, but a tab stays because it separates records, and so does the closing NUL.
// After eight digits nothing more is taken, so a ninth remains as text. A date field without a
// kind is left as it is and does not count as found.
INSTANTIATE_TEST_SUITE_P(Messages, DateFieldUpdate,
                         testing::Values(UpdateCase{"eight_digits",
                                                    B("\x01"
                                                      "DL00000000 x\0",
                                                      14),
                                                    B("\x01"
                                                      "DLABCDEF12 x\0",
                                                      14),
                                                    true},
                                         UpdateCase{"fewer_digits_widen_the_field",
                                                    B("\x01"
                                                      "DL1A;rest\0",
                                                      10),
                                                    B("\x01"
                                                      "DLABCDEF12rest\0",
                                                      15),
                                                    true},
                                         UpdateCase{"fewer_digits_at_the_end",
                                                    B("\x01"
                                                      "DS1\0",
                                                      5),
                                                    B("\x01"
                                                      "DSABCDEF12\0",
                                                      12),
                                                    true},
                                         UpdateCase{"no_digits_before_the_next_record",
                                                    B("\x01"
                                                      "DL\tb\0",
                                                      6),
                                                    B("\x01"
                                                      "DLABCDEF12\tb\0",
                                                      14),
                                                    true},
                                         UpdateCase{"a_ninth_digit_is_text",
                                                    B("\x01"
                                                      "DL000000001\0",
                                                      13),
                                                    B("\x01"
                                                      "DLABCDEF121\0",
                                                      13),
                                                    true},
                                         UpdateCase{"two_fields",
                                                    B("\x01"
                                                      "DD0 \x01"
                                                      "DT00000000\0",
                                                      17),
                                                    B("\x01"
                                                      "DDABCDEF12\x01"
                                                      "DTABCDEF12\0",
                                                      23),
                                                    true},
                                         UpdateCase{"date_field_without_kind",
                                                    B("a\x01"
                                                      "D\0",
                                                      4),
                                                    B("a\x01"
                                                      "D\0",
                                                      4),
                                                    false},
                                         UpdateCase{"other_fields", B("\x01S\x01M01\0", 7),
                                                    B("\x01S\x01M01\0", 7), false}),
                         DescribedCaseName());

// Expansion and update must agree on the semicolon that ends a short number. If the update kept it
// behind the eight new digits, the next expansion would show it as text before the closing
// bracket.
TEST(DateFieldUpdate, KeepsWhatTheTextShows) {
    Handle block = Block(B("<\x01"
                           "DL1A;>\0",
                           9));
    EXPECT_EQ(Expand(Bytes(block), nullptr), "<" + DateText(longDate, 0x1A) + ">");
    M::UpdateDateFields(block, kTime);
    EXPECT_EQ(Expand(Bytes(block), nullptr), "<" + DateText(longDate, kTime) + ">");
    GlobalFree(block);
}

TEST(FieldQueries, FindEscapesBeforeTheNul) {
    Handle fields = Block(B("a\x01Sb\0", 5));
    Handle late = Block(B("a\0\x01S", 4));
    Handle merge = Block(B("\x01M01\0", 5));
    EXPECT_TRUE(M::HasTextFields(fields));
    EXPECT_FALSE(M::HasTextFields(late));
    EXPECT_FALSE(M::HasTextFields(nullptr));
    EXPECT_TRUE(M::UpdateSignatureFields(fields));
    EXPECT_FALSE(M::UpdateSignatureFields(merge));
    EXPECT_FALSE(M::UpdateSignatureFields(nullptr));
    // The update only reports that a signature field is there and leaves the bytes alone, since
    // the signature is filled in when the text is expanded.
    EXPECT_EQ(Bytes(fields), B("a\x01Sb\0", 5));
    for (Handle h : {fields, late, merge})
        GlobalFree(h);
    // The result is exactly -1, 0 or 1, and only the given number of bytes counts: abc and abd are
    // equal over their first two.
    EXPECT_EQ(CompareBytes("abc", "abd", 3), -1);
    EXPECT_EQ(CompareBytes("abd", "abc", 3), 1);
    EXPECT_EQ(CompareBytes("abc", "abd", 2), 0);
}

} // namespace
