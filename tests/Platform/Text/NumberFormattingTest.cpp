/*
 * Checks number formatting in both directions through compiled format records. Compile turns a
 * format string into a record, Format shows a value by it, and StringToExtended reads text back by
 * the same record. The parts table supplies the symbols at each step, so a record made with one
 * table can be shown or written out with another. The last tests cover the number types
 * underneath: Float80 and the stored bytes of a parts table.
 */
#include "Platform/Text/NumberFormatting.h"

#include "NumberPartsTables.h"
#include "PascalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A refused format is reported but does not stop the test, and the record is returned all the
// same.
NumFormatString Compile(const char* format, const NumberParts& parts) {
    NumFormatString record;
    EXPECT_EQ(StringToFormatRec(PText(format).s, &parts, &record), fFormatOK) << format;
    return record;
}

// The text is returned whatever the status, so callers can also check what a failed call leaves in
// the string.
std::string Format(double value, const NumFormatString& record, const NumberParts& parts,
                   FormatStatus expected = fFormatOK) {
    Float80 x;
    DoubleToExtended(value, x);
    PText out;
    EXPECT_EQ(ExtendedToString(&x, &record, &parts, out.s), expected) << value;
    return out.Text();
}

struct Formatted {
    const char* format;
    double value;
    const char* text;
};

// Semicolons separate the parts for positive, negative and zero values; a negative part replaces
// the minus sign, so -2.5 shows as (2.50). A caret pads with blanks, over a separator too: ^,^^0
// shows 5 behind four blanks. A percent sign scales by 100, so 0.256 becomes 25.6 and rounds to
// 26%. With an exponent, the places before the point fix the scaling: 00.0E+0 turns 1234.5 into
// 12.345 times 10 to the 2, shown as 12.3E+2, and .00E+00 turns 12345 into .12E+05.
const Formatted kFormatted[] = {
    {"0.00", 3.14159, "3.14"},
    {"0.00", -3.14159, "-3.14"},
    {"0.00", -0.001, "0.00"}, // rounds to zero: no sign
    {"#,##0.00", 1234567.891, "1,234,567.89"},
    {"#,##0", 999.5, "1,000"},
    {"#,##0", 12, "12"},
    {"0", 123456, "123456"}, // more digits than placeholders
    {"0.###", 2.5, "2.5"},
    {"0.###", 2, "2"},
    {"000", 7, "007"},
    {"^^0", 7, "  7"},
    {"#.00", 0.5, ".50"},
    {"#", 0, ""},
    {"0%", 0.256, "26%"},
    {"0.0E+00", 12345, "1.2E+04"},
    {"0.0E+00", 0.00012, "1.2E-04"},
    {"0.0E-0", 12345, "1.2E4"},
    {"00.0E+0", 1234.5, "12.3E+2"},
    {".00E+00", 12345, ".12E+05"},
    {"0", 2.5, "2"}, // ties round to even
    {"0", 3.5, "4"},
    {"^,^^0", 5, "    5"},
    {"00'-'00", 1234, "12-34"},
    {"0.00;'('0.00')';'zero'", -2.5, "(2.50)"},
    {"0.00;'('0.00')';'zero'", 0, "zero"},
    {"0.00;'('0.00')';'zero'", 2.5, "2.50"},
    {"'$'#,##0.00", 1234.5, "$1,234.50"},
    {"0' mm'", 12, "12 mm"},
    {"0 'mm'", 12, "12 mm"}, // blanks may stand unquoted
    {"+0;-0", 5, "+5"},
    {"+0;-0", -5, "-5"},
    {"'it\\'s '0", 3, "it's 3"},
};

TEST(ExtendedToString, FormatsByTheRecord) {
    NumberParts us = USNumberParts();
    for (const auto& c : kFormatted) {
        NumFormatString record = Compile(c.format, us);
        EXPECT_EQ(Format(c.value, record, us), c.text) << c.format << " " << c.value;
    }
}

TEST(ExtendedToString, ShowsSymbolsOfTheGivenParts) {
    NumberParts us = USNumberParts();
    NumberParts european = EuropeanNumberParts();
    NumFormatString record = Compile("#,##0.00", us);
    // The record keeps kinds of symbol and not their characters, so the table given here decides
    // what is shown.
    EXPECT_EQ(Format(1234.5, record, european), "1.234,50");
}

TEST(ExtendedToString, ReportsNumbersItCannotShow) {
    NumberParts us = USNumberParts();
    NumFormatString record = Compile("0.00", us);
    EXPECT_EQ(Format(std::nan(""), record, us, fFormStrIsNAN), "NAN");
    EXPECT_EQ(Format(INFINITY, record, us, fFormatOverflow), "");
    // 1e300 has 301 digits before the point, more than the 255 characters of a Pascal string.
    EXPECT_EQ(Format(1e300, record, us, fFormatOverflow), "");

    NumFormatString empty{};
    EXPECT_EQ(Format(1, empty, us, fEmptyFormatString), "");
    NumFormatString garbage = record;
    garbage.data[0] = 7; // no record has seven parts
    EXPECT_EQ(Format(1, garbage, us, fOutOfSynch), "");
}

struct BadFormat {
    const char* format;
    FormatStatus result;
};

// A part left empty after a semicolon counts as an empty format, and three parts are the most
// allowed. A thousands separator after the decimal point is one too many. Digits such as 1 and 2
// are no placeholders, so they are refused when unquoted.
const BadFormat kBadFormats[] = {
    {"", fEmptyFormatString},     {"0;", fEmptyFormatString}, {"0.0.0", fExtraDecimal},
    {"0;0;0;0", fExtraSeparator}, {"0.0,0", fExtraSeparator}, {"'abc", fMissingDelimiter},
    {"0\\", fMissingLiteral},     {"0%%", fExtraPercent},     {"0E+0E+0", fExtraExp},
    {"0x", fSpuriousChars},       {"12", fSpuriousChars},
};

TEST(StringToFormatRec, RefusesMalformedFormats) {
    NumberParts us = USNumberParts();
    for (const auto& c : kBadFormats) {
        NumFormatString record;
        // The filler makes fLength nonzero beforehand, so the 0 below must come from the refused
        // call.
        std::memset(&record, 0x55, sizeof(record));
        EXPECT_EQ(StringToFormatRec(PText(c.format).s, &us, &record), c.result) << c.format;
        EXPECT_EQ(record.fLength, 0) << c.format;
    }
}

TEST(StringToFormatRec, RefusesFormatsTooLargeForTheRecord) {
    NumberParts us = USNumberParts();
    NumFormatString record;
    // The record's room runs out somewhere between 250 and 255 placeholders.
    EXPECT_EQ(StringToFormatRec(PText(std::string(255, '0')).s, &us, &record), fFormatOverflow);
    EXPECT_EQ(StringToFormatRec(PText(std::string(250, '0')).s, &us, &record), fFormatOK);
}

// A table is refused for a wrong version, for one character serving as both decimal point and
// thousands separator, or for having no decimal point.
TEST(StringToFormatRec, RefusesUnusablePartsTables) {
    NumberParts stale = USNumberParts();
    stale.version = 0;
    NumberParts clash = MakeNumberParts('.', '.');
    NumberParts noPoint = MakeNumberParts(0, ',');
    NumFormatString record;
    for (const NumberParts* parts : {&stale, &clash, &noPoint})
        EXPECT_EQ(StringToFormatRec(PText("0.00").s, parts, &record), fBadPartsTable);
}

TEST(FormatRecToString, WritesTheFormatBackWithPositions) {
    NumberParts us = USNumberParts();
    const char* format = "#,##0.00;'('#,##0.00')';'zero'";
    NumFormatString record = Compile(format, us);
    PText text;
    TripleInt positions;
    ASSERT_EQ(FormatRecToString(&record, &us, text.s, positions), fFormatOK);
    EXPECT_EQ(text.Text(), format);
    // Positions count from 1 and leave out the semicolons: the first part covers 1 to 8, the
    // second 10 to 23 and the third 25 to 30, quotes included.
    EXPECT_EQ(positions[0].start, 1);
    EXPECT_EQ(positions[0].length, 8);
    EXPECT_EQ(positions[1].start, 10);
    EXPECT_EQ(positions[1].length, 14);
    EXPECT_EQ(positions[2].start, 25);
    EXPECT_EQ(positions[2].length, 6);

    NumFormatString single = Compile("0", us);
    ASSERT_EQ(FormatRecToString(&single, &us, text.s, positions), fFormatOK);
    // Parts that the format does not have are reported as zeros, which also clears the values of
    // the call before.
    EXPECT_EQ(positions[1].start, 0);
    EXPECT_EQ(positions[2].length, 0);
}

TEST(FormatRecToString, TranslatesBetweenPartsTables) {
    NumberParts us = USNumberParts();
    NumberParts european = EuropeanNumberParts();
    NumFormatString source = Compile("'it\\'s '#,##0.00", us);
    PText text;
    TripleInt positions;
    ASSERT_EQ(FormatRecToString(&source, &european, text.s, positions), fFormatOK);
    // Only the symbols change between tables; the quoted text and its escaped apostrophe stay as
    // they were.
    EXPECT_EQ(text.Text(), "'it\\'s '#.##0,00");
    NumFormatString target = Compile(text.Text().c_str(), european);
    // With a single part the minus goes ahead of everything, the literal text included.
    EXPECT_EQ(Format(-1234.5, target, european), "-it's 1.234,50");
}

struct Reading {
    const char* format;
    const char* text;
    FormatStatus result;
    double value;
};

// fBestGuess marks text that departs from the format but still gives a number, such as a blank for
// the comma, a missing unit or unexpected decimals. The error rows also leave a value, that of the
// text before the fault: 1.2.3 gives 1.2, 5%% gives 0.05 and 1E2E3 gives 100.
const Reading kReadings[] = {
    {"#,##0.00", "1,234.5", fFormatOK, 1234.5},
    {"#,##0.00", "12", fFormatOK, 12},
    {"#,##0.00", ".5", fFormatOK, 0.5},
    {"#,##0.00", "  42  ", fFormatOK, 42},
    {"0.00", "-3.5", fFormatOK, -3.5},
    {"0.00",
     "\xD0"
     "3.5",
     fFormatOK, -3.5}, // the en dash is a minus too
    {"0.00;'('0.00')'", "(2.50)", fFormatOK, -2.5},
    {"0.00;'('0.00')'", "2.50", fFormatOK, 2.5},
    {"0.00;'('0.00')';'none'", "none", fFormatOK, 0},
    {"#,##0", "1 234", fBestGuess, 1234},
    {"0.00' mm'", "12.5 mm", fFormatOK, 12.5},
    {"0.00' mm'", "12.5", fBestGuess, 12.5},
    {"'$' #,##0", "$ 1,500", fFormatOK, 1500},
    {"0", "1.5", fBestGuess, 1.5},
    {"0%", "50%", fFormatOK, 0.5},
    {"0.0E+00", "1.5E+03", fFormatOK, 1500},
    {"0.0E+00", "2.5e-2", fFormatOK, 0.025},
    {"0.00", "1.2.3", fExtraDecimal, 1.2},
    {"0.00", "12abc", fSpuriousChars, 12},
    {"0%", "5%%", fExtraPercent, 0.05},
    {"0.0E+0", "1E2E3", fExtraExp, 100},
};

TEST(StringToExtended, ReadsTextByTheRecord) {
    NumberParts us = USNumberParts();
    for (const auto& c : kReadings) {
        NumFormatString record = Compile(c.format, us);
        Float80 x{};
        EXPECT_EQ(StringToExtended(PText(c.text).s, &record, &us, &x), c.result) << c.text;
        double value = 0;
        EXPECT_DOUBLE_EQ(ExtendedToDouble(x, value), c.value) << c.text;
    }
}

TEST(StringToExtended, ReportsTextThatIsNoNumber) {
    NumberParts us = USNumberParts();
    NumFormatString record = Compile("0.00", us);
    for (const char* text : {"", "abc", "-"}) {
        Float80 x{};
        EXPECT_EQ(StringToExtended(PText(text).s, &record, &us, &x), fFormStrIsNAN) << text;
        // The number started as zero, so the call itself must have stored the NaN.
        EXPECT_TRUE(std::isnan(x80tod(&x)));
    }
    NumFormatString scientific = Compile("0E+0", us);
    Float80 x{};
    EXPECT_EQ(StringToExtended(PText("1E999999").s, &scientific, &us, &x), fFormatOverflow);
}

TEST(StringToExtended, ReadsBackWhatWasFormattedInEitherParts) {
    const double values[] = {0, 1, -1, 0.25, 1234.5, -98765.43, 1e6};
    for (const NumberParts& parts : {USNumberParts(), EuropeanNumberParts()}) {
        PText text;
        TripleInt positions;
        // Written with the American symbols and then translated, so both rounds use the same
        // format. The values have at most two decimals, so showing them loses nothing; with the
        // European table -98765.43 passes through (98.765,43).
        NumFormatString us = Compile("#,##0.00;'('#,##0.00')'", USNumberParts());
        ASSERT_EQ(FormatRecToString(&us, &parts, text.s, positions), fFormatOK);
        NumFormatString record = Compile(text.Text().c_str(), parts);
        for (double value : values) {
            std::string shown = Format(value, record, parts);
            Float80 x{};
            EXPECT_EQ(StringToExtended(PText(shown).s, &record, &parts, &x), fFormatOK) << shown;
            EXPECT_DOUBLE_EQ(x80tod(&x), value) << shown;
        }
    }
}

// Placeholders that show the leader leave blanks in the fraction before the exponent and in
// the exponent before its digits; the text reads back as the number it shows.
TEST(StringToExtended, ReadsBackBlanksOfLeaderPlaceholdersAroundTheExponent) {
    NumberParts us = USNumberParts();
    const struct {
        const char* format;
        double value;
        const char* shown;
    } cases[] = {
        {"0.0E-^^0", 1500, "1.5E  3"},
        {"0.0^^E+^0", 1500, "1.5  E+ 3"},
    };
    for (const auto& c : cases) {
        NumFormatString record = Compile(c.format, us);
        const std::string shown = Format(c.value, record, us);
        EXPECT_EQ(shown, c.shown) << c.format;
        Float80 x{};
        EXPECT_EQ(StringToExtended(PText(shown).s, &record, &us, &x), fFormatOK) << shown;
        EXPECT_DOUBLE_EQ(x80tod(&x), c.value) << shown;
    }
}

TEST(Float80, HoldsADoubleExactly) {
    // Compared exactly and not within a tolerance. 5e-324 is the smallest double above zero, which
    // a conversion could easily flush to 0.
    for (double value : {0.1, -1e300, 5e-324, 123456789.0}) {
        Float80 x;
        double back = 0;
        EXPECT_EQ(ExtendedToDouble(DoubleToExtended(value, x), back), value);
    }
}

TEST(NumberParts, StoredFormRoundTripsLittleEndian) {
    NumberParts parts = EuropeanNumberParts();
    parts.peMinus.size = 1;
    parts.peMinus.data[0] = {{0, 0xD0}};
    UInt8 bytes[kNumberPartsResourceSize];
    FlattenNumberParts(parts, bytes);
    EXPECT_EQ(bytes[0], curNumberPartsVersion);
    EXPECT_EQ(bytes[1], 0);
    // After the two version bytes each token takes two bytes, and a single character is in the
    // second of them.
    EXPECT_EQ(bytes[2 + 2 * (tokDecPoint - 1) + 1], ',');
    EXPECT_EQ(bytes[64 + 22], 1); // peMinus.size, low byte first
    NumberParts back{};
    ASSERT_TRUE(UnflattenNumberParts(bytes, sizeof(bytes), &back));
    EXPECT_EQ(std::memcmp(&back, &parts, sizeof(parts)), 0);
    // Input even one byte short is refused.
    EXPECT_FALSE(UnflattenNumberParts(bytes, sizeof(bytes) - 1, &back));
}

} // namespace
