/*
 * Checks number formats in both directions: a value goes through a compiled format to text, and
 * the text is read back through the same format. The helpers Show and Read check the result code
 * themselves, so a test has only the text or the value left to compare. Tables of number parts say
 * which characters separate decimals and thousands. The tests pair US and European tables, passed
 * directly or kept as 'NoPt' resources, and expect a format written in one notation to work in the
 * other. The last fixture uses the application's resource file in place of tables added by the
 * test.
 */
#include "Toolbox/MNumFormatString.h"

#include "Support/ThrowsCode.h"
#include "Toolbox/MNumberParts.h"
#include "Toolbox/StringResources.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Text/NumberPartsTables.h"
#include "Platform/Text/PascalText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class NumberFormatTest : public StringResourcesTest {
protected:
    // DoubleToExtended fills x and also returns it, so the conversion can stand inside the call. A
    // result other than fFormatOK is recorded as a failure, but the text is still returned.
    static std::string Show(double value, const MNumFormatString& format,
                            const NumberParts& parts) {
        Float80 x;
        PText text;
        EXPECT_EQ(
            format.ExtendedToString(MNumFormatString::DoubleToExtended(value, x), parts, text.s),
            fFormatOK);
        return text.Text();
    }

    // Callers that want a partial or failed reading pass the code they expect. x starts zeroed, so
    // the conversion back to double has a defined input even if the reading stores nothing.
    static double Read(const char* text, const MNumFormatString& format, const NumberParts& parts,
                       FormatResultType expected = fFormatOK) {
        Float80 x{};
        EXPECT_EQ(format.StringToExtended(PText(text).s, parts, x), expected) << text;
        double value = 0;
        return MNumFormatString::ExtendedToDouble(x, value);
    }
};

TEST_F(NumberFormatTest, SystemScriptHasNumberParts) {
    MNumberParts system(-1);
    const NumberParts& parts = system;
    EXPECT_EQ(parts.version, curNumberPartsVersion);
    // Token codes count from 1 and the array from 0, hence the subtraction. The character is in
    // the second byte of the entry.
    EXPECT_EQ(parts.data[tokDecPoint - 1].a[1], '.'); // the C locale's
    EXPECT_THROWS_CODE(MNumberParts(7), err_NilPointer);
}

TEST_F(NumberFormatTest, NumberPartsFromAResource) {
    AddNumberParts(200, EuropeanNumberParts());
    MNumberParts loaded(200, 'NoPt');
    NumberParts expected = EuropeanNumberParts();
    // Comparing all the bytes catches a loss anywhere in the table, not just in the separators.
    EXPECT_EQ(std::memcmp(&static_cast<const NumberParts&>(loaded), &expected, sizeof(expected)),
              0);

    EXPECT_THROWS_CODE(MNumberParts(201, 'NoPt'), resNotFound);
    // Five bytes cannot hold a NumberParts, so the resource is found but refused with paramErr,
    // unlike the absent 201 above.
    Add('NoPt', 202, "short");
    EXPECT_THROWS_CODE(MNumberParts(202, 'NoPt'), paramErr);
}

TEST_F(NumberFormatTest, CompilesAsWrittenWithoutAResource) {
    NumberParts us = USNumberParts();
    // With 0 for both ID and type no reference table is looked up, and the text is taken to be in
    // the notation of the parts passed in.
    MNumFormatString format(PText("#,##0.00").s, us, 0, 0);
    EXPECT_EQ(Show(1234.5, format, us), "1,234.50");
    EXPECT_DOUBLE_EQ(Read("1,234.50", format, us), 1234.5);
    // This test adds no resource, so naming an ID makes the constructor throw even though the
    // format itself is valid.
    EXPECT_THROWS_CODE(MNumFormatString(PText("0").s, us, 200, 'NoPt'), resNotFound);
}

// One format text, kept in the notation of 'NoPt' 200, shown in another notation.
struct Translation {
    bool referenceIsEuropean;
    const char* format;
    bool targetIsEuropean;
    double value;
    const char* shown;
    const char* written; // the format in the target's notation
};

// In the first row the comma and period of "#,##0.00" trade places for the European target, so
// 1234.5 shows as "1.234,50". Quoted text such as ' mm' passes through untouched. In the last row
// the part after the semicolon serves negative values, and its parentheses replace the minus sign:
// -1000.125 becomes "(1,000.125)".
const Translation kTranslations[] = {
    {false, "#,##0.00", true, 1234.5, "1.234,50", "#.##0,00"},
    {true, "#.##0,00", false, 1234.5, "1,234.50", "#,##0.00"},
    {false, "0.0' mm'", true, -2.5, "-2,5 mm", "0,0' mm'"},
    {false, "#,##0.###;'('#,##0.###')'", false, -1000.125, "(1,000.125)",
     "#,##0.###;'('#,##0.###')'"},
};

TEST_F(NumberFormatTest, TranslatesTheFormatFromTheReferenceParts) {
    SInt16 id = 200;
    for (const auto& c : kTranslations) {
        // Each row gets its own ID, from 201 on, because the tables of earlier rows are still
        // there.
        AddNumberParts(++id, c.referenceIsEuropean ? EuropeanNumberParts() : USNumberParts());
        NumberParts target = c.targetIsEuropean ? EuropeanNumberParts() : USNumberParts();
        MNumFormatString format(PText(c.format).s, target, id, 'NoPt');
        EXPECT_EQ(Show(c.value, format, target), c.shown) << c.format;
        // Each value fits in the decimals its format shows, so reading the text back loses
        // nothing.
        EXPECT_DOUBLE_EQ(Read(c.shown, format, target), c.value) << c.shown;

        PText written;
        FVector positions[3];
        EXPECT_EQ(format.AsString(written.s, positions, target), fFormatOK);
        EXPECT_EQ(written.Text(), c.written);
    }
}

TEST_F(NumberFormatTest, GoesThroughIntermediateParts) {
    AddNumberParts(200, USNumberParts());
    NumberParts european = EuropeanNumberParts();
    NumberParts intermediate = MakeNumberParts('.', 0xCA);
    MNumFormatString format(PText("#,##0.0").s, european, intermediate);
    // One decimal place is kept, so 98765.43 shows as "98.765,4" and reads back as 98765.4, not as
    // the starting value.
    EXPECT_EQ(Show(98765.43, format, european), "98.765,4");
    EXPECT_DOUBLE_EQ(Read("98.765,4", format, european), 98765.4);
}

TEST_F(NumberFormatTest, AFormatThatDoesNotCompileFormatsNothing) {
    AddNumberParts(200, USNumberParts());
    NumberParts us = USNumberParts();
    // The second decimal point makes the format invalid. The constructor does not throw; the error
    // appears on use, as fEmptyFormatString from both directions.
    MNumFormatString format(PText("0.0.0").s, us, 200, 'NoPt');
    Float80 x;
    PText text;
    // Converted by hand because Show insists on fFormatOK.
    MNumFormatString::DoubleToExtended(1.5, x);
    EXPECT_EQ(format.ExtendedToString(x, us, text.s), fEmptyFormatString);
    EXPECT_EQ(text.Text(), "");
    Read("1.5", format, us, fEmptyFormatString);
}

TEST_F(NumberFormatTest, ReportsWhatItCouldNotRead) {
    NumberParts us = USNumberParts();
    MNumFormatString format(PText("0.00").s, us, 0, 0);
    // The number before the stray characters is still delivered, so a caller can accept 12 or
    // reject the text by the code.
    EXPECT_DOUBLE_EQ(Read("12 cm", format, us, fSpuriousChars), 12);
    Read("abc", format, us, fFormStrIsNAN);
    EXPECT_DOUBLE_EQ(Read("7.", format, us, fFormatOK), 7);
}

// The application's own resource file, as the build compiled it from resources/.
class ApplicationNumberPartsTest : public ::testing::Test {
protected:
    // A fatal failure in a helper ends only that helper. The macro passes it on, so that the test
    // body does not run without its resources.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenApplicationResources()); }
    void TearDown() override { MacResources::CloseAll(); }
};

TEST_F(ApplicationNumberPartsTest, FormatsAreWrittenWithTheApplicationsUSTable) {
    // Row three takes the negative part and keeps one decimal: -1000.25 gives "(1.000,2)". Row
    // four keeps two decimals of 1.2345 times ten to the fourth.
    const struct {
        const char* format;
        bool targetIsEuropean;
        double value;
        const char* shown;
    } cases[] = {
        {"#,##0.00", false, 1234.5, "1,234.50"},
        {"#,##0.00", true, 1234.5, "1.234,50"},
        {"#,##0.0;'('#,##0.0')'", true, -1000.25, "(1.000,2)"},
        {"0.00E+00", false, 12345.0, "1.23E+04"},
    };
    for (const auto& c : cases) {
        NumberParts target = c.targetIsEuropean ? EuropeanNumberParts() : USNumberParts();
        MNumFormatString format(PText(c.format).s, target, 200, 'NoPt');
        Float80 x;
        PText text;
        EXPECT_EQ(
            format.ExtendedToString(MNumFormatString::DoubleToExtended(c.value, x), target, text.s),
            fFormatOK)
            << c.format;
        EXPECT_EQ(text.Text(), c.shown) << c.format;
    }
}

} // namespace
