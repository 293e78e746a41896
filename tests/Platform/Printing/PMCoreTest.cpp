/*
 * Checks the printing objects without a dialog: page format, print settings, session and printer.
 * The fixture creates a session, a format and settings, then has the session fill the last two
 * with defaults, so each test starts from values that are valid. Tests change one thing through a
 * setter and read it back through a getter. The default printer is state outside these objects, so
 * tests inject it and the fixture clears it afterwards.
 */
#include "Platform/Printing/PMCore.h"
#include "Platform/Printing/PMPrinters.h"

#include <gtest/gtest.h>

namespace {

class PrintingObjects : public ::testing::Test {
protected:
    // The session comes first because the two calls for defaults need it. A failed assertion here
    // skips the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_EQ(PMCreateSession(&mSession), kPMNoError);
        ASSERT_EQ(PMCreatePageFormat(&mFormat), kPMNoError);
        ASSERT_EQ(PMCreatePrintSettings(&mSettings), kPMNoError);
        ASSERT_EQ(PMSessionDefaultPageFormat(mSession, mFormat), kPMNoError);
        ASSERT_EQ(PMSessionDefaultPrintSettings(mSession, mSettings), kPMNoError);
    }
    // Handles that were never created are still null here; releasing null only returns an error.
    // Clearing the default keeps an injected printer from reaching the next test.
    void TearDown() override {
        PMRelease(mSettings);
        PMRelease(mFormat);
        PMRelease(mSession);
        PMPrinters::ClearDefault();
    }
    PMPrintSession mSession = nullptr;
    PMPageFormat mFormat = nullptr;
    PMPrintSettings mSettings = nullptr;
};

TEST_F(PrintingObjects, RectanglesAreInDotsWithThePageOriginAtTheImageableTopLeft) {
    ASSERT_EQ(PMSetPaperSize(mFormat, 612, 792), kPMNoError);
    PMResolution res{300, 300};
    ASSERT_EQ(PMSetResolution(mFormat, &res), kPMNoError);
    PMRect paper{}, page{};
    ASSERT_EQ(PMGetAdjustedPaperRect(mFormat, &paper), kPMNoError);
    ASSERT_EQ(PMGetAdjustedPageRect(mFormat, &page), kPMNoError);
    double w = 0, h = 0;
    PMGetPaperSize(mFormat, &w, &h);
    // Paper sizes are in points, 72 to the inch: 612 points are 8.5 inches, or 2550 dots at 300
    // per inch, and 792 points are 3300 dots.
    EXPECT_DOUBLE_EQ(paper.right - paper.left, 612 * 300 / 72.0);
    EXPECT_DOUBLE_EQ(paper.bottom - paper.top, 792 * 300 / 72.0);
    // The origin is the corner of the printable area, so the sheet's own corner lies above and to
    // the left of it, at negative coordinates.
    EXPECT_LT(paper.top, 0);
    EXPECT_LT(paper.left, 0);
    EXPECT_EQ(page.top, 0);
    EXPECT_EQ(page.left, 0);
    EXPECT_LE(page.right, paper.right);
    EXPECT_LE(page.bottom, paper.bottom);

    // Landscape turns the sheet: width and height change places.
    ASSERT_EQ(PMSetOrientation(mFormat, kPMLandscape, false), kPMNoError);
    PMRect turned{};
    PMGetAdjustedPaperRect(mFormat, &turned);
    EXPECT_DOUBLE_EQ(turned.right - turned.left, paper.bottom - paper.top);
    EXPECT_DOUBLE_EQ(turned.bottom - turned.top, paper.right - paper.left);
}

TEST_F(PrintingObjects, ValuesThatCannotPrintAreRefused) {
    // Each resolution has one good and one bad half, so both halves have to be checked by the
    // setter.
    PMResolution zero{0, 72}, huge{72, 1e9};
    EXPECT_EQ(PMSetResolution(mFormat, &zero), kPMValueOutOfRange);
    EXPECT_EQ(PMSetResolution(mFormat, &huge), kPMValueOutOfRange);
    EXPECT_EQ(PMSetPaperSize(mFormat, 0, 100), kPMValueOutOfRange);
    EXPECT_EQ(PMSetOrientation(mFormat, 7, false), kPMValueOutOfRange);
    EXPECT_EQ(PMSetCopies(mSettings, 0, false), kPMValueOutOfRange);
    // A refused call must leave the format as it was, at 72 by 72, without taking over the valid
    // half.
    PMResolution kept{};
    PMGetResolution(mFormat, &kept);
    EXPECT_EQ(kept.hRes, 72);
    EXPECT_EQ(kept.vRes, 72);
    // An object of the wrong kind is not taken for another.
    EXPECT_EQ(PMGetFirstPage(reinterpret_cast<PMPrintSettings>(mFormat), nullptr),
              kPMInvalidParameter);
    // The call above also passes a null result pointer, which could explain the error by itself.
    // With a valid pointer, only the wrong kind of object is left as the reason.
    UInt32 first = 0;
    EXPECT_EQ(PMGetFirstPage(reinterpret_cast<PMPrintSettings>(mFormat), &first),
              kPMInvalidParameter);
}

TEST_F(PrintingObjects, ValidationPutsThePageRangeInOrderAndSaysSo) {
    Boolean changed = false;
    ASSERT_EQ(PMSessionValidatePrintSettings(mSession, mSettings, &changed), kPMNoError);
    EXPECT_FALSE(changed);
    // Pages count from 1, so validation has to raise both zeros to 1 and report the change.
    // Untouched defaults, checked above, must report none.
    PMSetFirstPage(mSettings, 0, false);
    PMSetLastPage(mSettings, 0, false);
    ASSERT_EQ(PMSessionValidatePrintSettings(mSession, mSettings, &changed), kPMNoError);
    EXPECT_TRUE(changed);
    UInt32 first = 0, last = 0;
    PMGetFirstPage(mSettings, &first);
    PMGetLastPage(mSettings, &last);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(last, 1u);
    EXPECT_EQ(PMSessionValidatePageFormat(mSession, nullptr, &changed), kPMInvalidPageFormat);
}

TEST_F(PrintingObjects, TheSessionKeepsTheErrorItIsGiven) {
    EXPECT_EQ(PMSessionError(mSession), kPMNoError);
    PMSessionSetError(mSession, -108);
    EXPECT_EQ(PMSessionError(mSession), -108);
}

TEST_F(PrintingObjects, TheCurrentPrinterOffersItsResolutions) {
    // Resolutions are indexed from 1. Index 2 is the 600 by 300 entry, whose unequal halves show
    // up both a shifted index and swapped axes; 0 and 4 lie just outside the three entries.
    PMPrinters::InjectDefault("Office", {{300, 300}, {600, 300}, {600, 600}});
    PMPrinter printer = nullptr;
    ASSERT_EQ(PMSessionGetCurrentPrinter(mSession, &printer), kPMNoError);
    EXPECT_EQ(PMPrinterGetName(printer), "Office");
    UInt32 count = 0;
    PMPrinterGetPrinterResolutionCount(printer, &count);
    ASSERT_EQ(count, 3u);
    PMResolution r{};
    ASSERT_EQ(PMPrinterGetIndexedPrinterResolution(printer, 2, &r), kPMNoError);
    EXPECT_EQ(r.hRes, 600);
    EXPECT_EQ(r.vRes, 300);
    EXPECT_EQ(PMPrinterGetIndexedPrinterResolution(printer, 0, &r), kPMValueOutOfRange);
    EXPECT_EQ(PMPrinterGetIndexedPrinterResolution(printer, 4, &r), kPMValueOutOfRange);
}

TEST_F(PrintingObjects, WithoutAPrinterThereIsNoDefaultButAFileStillPrints) {
    PMPrinters::InjectNone();
    PMPrinter printer = nullptr;
    EXPECT_EQ(PMSessionGetCurrentPrinter(mSession, &printer), kPMNoDefaultPrinter);
    EXPECT_EQ(printer, nullptr);
    ASSERT_EQ(PMSessionSetDestination(mSession, mSettings, kPMDestinationFile, "/tmp/x.pdf"),
              kPMNoError);
    ASSERT_EQ(PMSessionGetCurrentPrinter(mSession, &printer), kPMNoError);
    // Starts at 99 so that the 0 checked below must have been written by the call.
    UInt32 count = 99;
    PMPrinterGetPrinterResolutionCount(printer, &count);
    EXPECT_EQ(count, 0u);
}

TEST_F(PrintingObjects, CountedObjectsLiveUntilTheLastRelease) {
    // Creation counts as one hold, so retain and release bring the format back to one and it must
    // still answer. TearDown gives up that last hold.
    EXPECT_EQ(PMRetain(mFormat), kPMNoError);
    EXPECT_EQ(PMRelease(mFormat), kPMNoError);
    PMRect r{};
    EXPECT_EQ(PMGetAdjustedPageRect(mFormat, &r), kPMNoError);
    EXPECT_EQ(PMRelease(nullptr), kPMInvalidParameter);
}

} // namespace
