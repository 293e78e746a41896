// The print record's specification: copies and comparison, validation in its order, and the
// page and resolution values as their 16-bit forms.

#include "GUI/Printing/SPrintSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SPrintSpec, CopiesCompareEqualUntilOnesPaperSizeChanges) {
    SPrintSpec original;
    // A paper size and a first page are set so that the copies have values to carry in both the
    // page format and the print settings.
    ASSERT_EQ(PMSetPaperSize(original.GetPageFormat(), 500, 700), kPMNoError);
    original.SetFirstPage(3);
    SPrintSpec copy(original);
    SPrintSpec assigned;
    assigned = original;
    EXPECT_TRUE(copy.Compare(&original));
    EXPECT_TRUE(assigned.Compare(&original));
    EXPECT_EQ(copy.FirstPage(), 3);
    // Assigning to itself must keep the contents, which releasing the old ones before copying
    // would lose.
    assigned = assigned;
    EXPECT_TRUE(assigned.Compare(&original));

    // One unit of height, 701 against 700, is enough to make two specifications differ, whichever
    // side asks. The copy assigned earlier still matches the original, so the page format was
    // duplicated and not shared.
    ASSERT_EQ(PMSetPaperSize(copy.GetPageFormat(), 500, 701), kPMNoError);
    EXPECT_FALSE(copy.Compare(&original));
    EXPECT_FALSE(original.Compare(&copy));
    EXPECT_TRUE(assigned.Compare(&original)) << "the copies are the specifications' own";
}

TEST(SPrintSpec, CopiesDifferInTheirPrintSettingsToo) {
    SPrintSpec original;
    SPrintSpec copy(original);
    // Both page formats are still alike here, so the difference can only be found in the print
    // settings.
    copy.SetLastPage(9);
    EXPECT_FALSE(copy.Compare(&original));
}

// A copy of a job that goes to a PDF file goes to the same file; one to the printer stays so.
TEST(SPrintSpec, CopiesGoWhereTheOtherGoes) {
    SPrintSpec toFile;
    toFile.SetDestinationFile("/tmp/job.pdf");
    SPrintSpec toPrinter;
    for (SPrintSpec* other : {&toFile, &toPrinter}) {
        SPrintSpec copy(*other);
        SPrintSpec assigned;
        // The target starts with a file of its own, so assigning must replace that name, and for
        // the printer job must drop it.
        assigned.SetDestinationFile("/tmp/other.pdf");
        assigned = *other;
        for (SPrintSpec* made : {&copy, &assigned}) {
            EXPECT_EQ(made->GetDestinationFile(), other->GetDestinationFile());
            // The destination type is asked of a print session, so one is opened around the call
            // and ended after it.
            made->BeginSession();
            PMDestinationType destination = 0;
            EXPECT_EQ(PMSessionGetDestinationType(made->GetPrintSession(), made->GetPrintSettings(),
                                                  &destination),
                      kPMNoError);
            EXPECT_EQ(destination, other == &toFile ? kPMDestinationFile : kPMDestinationPrinter);
            made->EndSession();
        }
    }
}

// One row gives the failure forced on page format validation, then the result, the changed flag
// and the first page expected afterwards.
struct ValidateCase {
    const char* what;
    OSStatus pageFormatFailure;
    SInt16 result;
    unsigned char changed;
    SInt16 firstPageAfter;
};

class SPrintSpecValidate : public ::testing::TestWithParam<ValidateCase> {
protected:
    // The forced failure is set by a free function and belongs to no specification, so it is
    // cleared here even when a check has failed; otherwise it could reach later tests.
    void TearDown() override { PMSetPageFormatValidationFailureForTesting(kPMNoError); }
};

// A first page of 0 is what validating the print settings puts right.
TEST_P(SPrintSpecValidate, ValidatesThePrintSettingsOnlyAfterAValidPageFormat) {
    const ValidateCase& c = GetParam();
    SPrintSpec spec;
    spec.SetFirstPage(0);
    PMSetPageFormatValidationFailureForTesting(c.pageFormatFailure);
    // 7 is neither expected value, so a flag that Validate leaves unwritten shows.
    unsigned char changed = 7;
    EXPECT_EQ(spec.Validate(changed), c.result);
    EXPECT_EQ(changed, c.changed);
    // With the invalid page format the first page stays 0, which proves the print settings were
    // not reached; with a valid one it becomes 1.
    EXPECT_EQ(spec.FirstPage(), c.firstPageAfter);
    EXPECT_FALSE(spec.IsInSession()) << "the session was the call's own";
}

// The what texts become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SPrintSpecValidate,
                         ::testing::Values(ValidateCase{"valid", kPMNoError, 0, 1, 1},
                                           ValidateCase{"invalidPageFormat", kPMInvalidPageFormat,
                                                        SInt16(kPMInvalidPageFormat), 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SPrintSpec, PagesAreTheirLowSixteenBits) {
    struct {
        // The stored page is 32 bits wide and is read as a signed 16-bit value: 70000 - 65536
        // gives 4464, and 65535 gives -1.
        UInt32 stored;
        SInt16 read;
    } const cases[] = {{70000, SInt16(70000 & 0xFFFF)}, {65535, -1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SPrintSpec spec;
        ASSERT_EQ(PMSetFirstPage(spec.GetPrintSettings(), c.stored, false), kPMNoError);
        ASSERT_EQ(PMSetLastPage(spec.GetPrintSettings(), c.stored, false), kPMNoError);
        EXPECT_EQ(spec.FirstPage(), c.read);
        EXPECT_EQ(spec.LastPage(), c.read);
    }
}

TEST(SPrintSpec, ResolutionsTruncateTowardZero) {
    struct {
        PMResolution stored;
        // Rounding would give 301 for 300.9 and 2 for 1.99, so these rows tell it from truncation.
        SInt16 h, v;
    } const cases[] = {{{300.9, 150.5}, 300, 150}, {{1.99, 9600}, 1, 9600}, {{72, 72}, 72, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.hRes);
        SPrintSpec spec;
        ASSERT_EQ(PMSetResolution(spec.GetPageFormat(), &c.stored), kPMNoError);
        EXPECT_EQ(spec.HRes(), c.h);
        EXPECT_EQ(spec.VRes(), c.v);
    }
    SPrintSpec spec;
    // The vertical resolution comes first in this call, so 200 is read back from VRes and 600 from
    // HRes. A zero resolution is refused with an error.
    EXPECT_EQ(spec.SetVHRes(200, 600), kPMNoError);
    EXPECT_EQ(spec.HRes(), 600);
    EXPECT_EQ(spec.VRes(), 200);
    EXPECT_EQ(spec.SetVHRes(0, 600), kPMValueOutOfRange);
}

// The rectangles in dots, truncated: the paper's top left is minus the printer's margins.
TEST(SPrintSpec, RectanglesAreTheTruncatedAdjustedOnes) {
    SPrintSpec spec;
    ASSERT_EQ(PMSetPaperSize(spec.GetPageFormat(), 612, 792), kPMNoError);
    ASSERT_EQ(spec.SetVHRes(100, 100), kPMNoError);
    PMRect paper{}, page{};
    ASSERT_EQ(PMGetAdjustedPaperRect(spec.GetPageFormat(), &paper), kPMNoError);
    ASSERT_EQ(PMGetAdjustedPageRect(spec.GetPageFormat(), &page), kPMNoError);
    Rect qd{};
    spec.GetPaperRect(qd);
    EXPECT_EQ(qd.top, SInt16(paper.top));
    EXPECT_EQ(qd.left, SInt16(paper.left));
    EXPECT_EQ(qd.bottom, SInt16(paper.bottom));
    EXPECT_EQ(qd.right, SInt16(paper.right));
    // 612 points are 8.5 inches, which at 100 dots an inch make 850 dots; the width holds although
    // each edge is truncated by itself.
    EXPECT_EQ(qd.right - qd.left, 850);
    const STypeRect wide = spec.PageRect();
    spec.GetPageRect(qd);
    EXPECT_EQ(wide.left, 0);
    EXPECT_EQ(wide.top, 0);
    EXPECT_EQ(wide.right, qd.right);
    EXPECT_EQ(wide.bottom, SInt32(page.bottom));
}

} // namespace
