/*
 * Checks how an LPrintSpec opens and closes print sessions, passes its page format on as flat
 * bytes and answers for a file destination. Sessions are opened either by BeginSession and
 * EndSession or by a StPrintSession guard, and guards may nest on one spec. Calls that need a
 * session, such as asking for the current printer, are made while a guard is alive.
 */
#include "Platform/Framework/Printing/LPrintSpec.h"
#include "Platform/Framework/Printing/StPrintSession.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PMPrinters.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(PrintSession, AGuardOpensASessionOnlyWhenThereIsNoneAndClosesOnlyItsOwn) {
    LPrintSpec spec;
    EXPECT_FALSE(spec.IsInSession());
    {
        StPrintSession outer(spec);
        ASSERT_TRUE(spec.IsInSession());
        PMPrintSession session = spec.GetPrintSession();
        {
            StPrintSession inner(spec);
            EXPECT_EQ(spec.GetPrintSession(), session);
        }
        EXPECT_TRUE(spec.IsInSession());
        // The error lives in the session: GetError reads it while the session is open and gives 0
        // once outer has closed it.
        PMSessionSetError(session, -108);
        EXPECT_EQ(spec.GetError(), -108);
    }
    EXPECT_FALSE(spec.IsInSession());
    EXPECT_EQ(spec.GetError(), 0);
}

TEST(PrintSession, ASessionCannotBeOpenedTwice) {
    LPrintSpec spec;
    spec.BeginSession();
    // The refused call leaves the first session open, so one EndSession is still due.
    EXPECT_THROWS_CODE(spec.BeginSession(), kPMOutOfScope);
    spec.EndSession();
}

TEST(PrintSpec, FlattenedPartsComeBackAndBadBytesChangeNothing) {
    LPrintSpec spec;
    const PMResolution res{300, 300};
    PMSetResolution(spec.GetPageFormat(), &res);
    Handle flat = spec.GetFlatPageFormat();
    LPrintSpec other;
    // The spec does not take over the handle: the test goes on to resize it, fill it with junk and
    // dispose of it.
    other.SetFlatPageFormat(flat);
    PMResolution got{};
    PMGetResolution(other.GetPageFormat(), &got);
    EXPECT_EQ(got.vRes, 300);

    SetHandleSize(flat, 5);
    std::memcpy(*flat, "junk!", 5);
    EXPECT_THROWS_CODE(other.SetFlatPageFormat(flat), kPMInvalidPageFormat);
    EXPECT_THROWS_CODE(other.SetFlatPrintSettings(flat), kPMInvalidPrintSettings);
    // The 300 dots per inch set by the good bytes must survive both refusals.
    PMGetResolution(other.GetPageFormat(), &got);
    EXPECT_EQ(got.vRes, 300);
    DisposeHandle(flat);
}

TEST(PrintSpec, AFileDestinationHoldsAcrossSessionsAndNeedsNoPrinter) {
    // With no printers about, a current printer can come from the file destination alone.
    PMPrinters::InjectNone();
    LPrintSpec spec;
    spec.SetDestinationFile("/tmp/never-written.pdf");
    for (int i = 0; i < 2; ++i) {
        StPrintSession session(spec);
        PMPrinter printer = nullptr;
        EXPECT_EQ(PMSessionGetCurrentPrinter(spec.GetPrintSession(), &printer), kPMNoError);
    }
    spec.SetDestinationFile("");
    StPrintSession session(spec);
    PMPrinter printer = nullptr;
    EXPECT_EQ(PMSessionGetCurrentPrinter(spec.GetPrintSession(), &printer), kPMNoDefaultPrinter);
    PMPrinters::ClearDefault();
}

} // namespace
