// Printouts from the application's layouts, printing a pane of the tests' own into PDF files on
// the virtual display: how each failure of a job reaches the user (an alert, or the caller for
// the retry in reduced colour), a job whose PDF file cannot be written, the preview's printout
// stopping at the page that failed, and what the layouts hold.

#include "PrintTestSupport.h"

#include "GUI/Printing/SPreviewPrintout.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintout.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Support/CaseNames.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace PrintTest;

std::string Number(long code) {
    return std::to_string(code);
}

class PrintoutFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrintTest::OpenPrinting());
        mSavedReduced = SPrintRegistry::ReducedColor();
        // A parameterised test's name holds a slash, which would make a folder inside one
        // that TearDown leaves behind.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        mFolder =
            fs::temp_directory_path() / ("bm-printout-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        mSpec.emplace();
    }
    void TearDown() override {
        mSpec.reset();
        SPrintRegistry::SetReducedColor(mSavedReduced);
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
        fs::remove_all(mFolder);
    }
    fs::path Pdf() const { return mFolder / "job.pdf"; }

    // Prints the pane through the printout of layout 2201 into the file: its failures the
    // printout does not show come out as the exception.
    std::optional<ExceptionCode> PrintJob(SPrintingPane& pane, const fs::path& pdf) {
        mSpec->SetDestinationFile(pdf.string());
        std::unique_ptr<SPrintout> printout(
            SPrintout::CreatePrintout(SPrintout::PPob_Printout, *mSpec));
        auto* box = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
        EXPECT_NE(box, nullptr);
        box->InstallOccupant(&pane);
        std::optional<ExceptionCode> thrown;
        try {
            printout->DoPrintJob();
        } catch (const LException& e) {
            thrown = e.GetErrorCode();
        }
        box->RemoveOccupant();
        return thrown;
    }

    std::optional<SPrintSpec> mSpec;
    fs::path mFolder;
    unsigned char mSavedReduced = 0;
};

struct FailureCase {
    const char* name;
    long code;           // recorded by the pane on its second sheet; 0 none
    bool reducedColor;   // the job runs in reduced colour
    bool reachesCaller;  // the failure is thrown on, with no alert
    SInt16 alert;        // the alert shown, 0 none
    bool thrown = false; // the pane's drawing throws the failure instead of recording it
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintoutFailures : public PrintoutFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrintoutFailures, ReachTheUserOrTheRetry) {
    const FailureCase& c = GetParam();
    SPrintRegistry::SetReducedColor(c.reducedColor ? 1 : 0);
    SheetsPane pane(*mSpec, true, 1, 3);
    pane.FailOnPage(2, c.code, c.thrown);
    Answers answers;
    const std::optional<ExceptionCode> thrown = PrintJob(pane, Pdf());

    EXPECT_EQ(thrown.has_value(), c.reachesCaller);
    if (thrown) {
        EXPECT_EQ(*thrown, c.code);
    }
    if (c.alert == 0) {
        EXPECT_TRUE(answers.Dialogs().empty());
    } else {
        ASSERT_EQ(answers.Dialogs().size(), 1u);
        EXPECT_EQ(answers.Dialogs()[0].message, ItemText(c.alert, 2));
        EXPECT_EQ(answers.Dialogs()[0].code, Number(c.code));
    }
    if (c.code == 0) {
        EXPECT_EQ(pane.drawn, (std::vector<UInt32>{1, 2, 3}));
        EXPECT_EQ(PdfPages::Render(Pdf(), 10).size(), 3u);
    } else {
        EXPECT_EQ(pane.drawn, (std::vector<UInt32>{1, 2})) << "the job ends at the failure";
        EXPECT_FALSE(fs::exists(Pdf())) << "nothing of a failed job is left";
        // A failure shown is the job's recorded failure, whether the pane recorded it or not;
        // one thrown on is the caller's to handle.
        EXPECT_EQ(SPrintingPane::CheckException(), c.thrown && c.reachesCaller ? 0 : c.code);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintoutFailures,
    testing::Values(
        FailureCase{"printed", 0, false, false, 0},
        FailureCase{"out of memory in full colour", -108, false, true, 0},
        FailureCase{"out of temporary memory in full colour", -151, false, true, 0},
        FailureCase{"out of memory in reduced colour", -108, true, false,
                    SPrintout::ALRT_PrintMemory},
        FailureCase{"out of temporary memory in reduced colour", -151, true, false,
                    SPrintout::ALRT_PrintMemory},
        FailureCase{"another failure", kPMGeneralError, false, false, SPrintout::ALRT_PrintFailed},
        FailureCase{"another failure in reduced colour", -50, true, false,
                    SPrintout::ALRT_PrintFailed},
        FailureCase{"the job cancelled", kPMCancel, false, false, SPrintout::ALRT_PrintFailed},
        FailureCase{"thrown by the drawing", -50, false, false, SPrintout::ALRT_PrintFailed, true},
        FailureCase{"thrown out of memory in full colour", -108, false, true, 0, true},
        FailureCase{"thrown out of memory in reduced colour", -108, true, false,
                    SPrintout::ALRT_PrintMemory, true}),
    DescribedCaseName());

// A file that cannot be written fails when the job begins, outside the pages: the printout
// shows nothing and the caller gets the failure, which it shows with the printout's alert.
TEST_F(PrintoutFixture, AFileThatCannotBeWrittenReachesTheCallerToBeShownOnce) {
    const fs::path pdf = mFolder / "missing folder" / "job.pdf";
    SheetsPane pane(*mSpec, true, 1, 2);
    Answers answers;
    const std::optional<ExceptionCode> thrown = PrintJob(pane, pdf);
    ASSERT_TRUE(thrown.has_value());
    EXPECT_NE(*thrown, 0);
    EXPECT_FALSE(SPrintout::IsMemoryFailure(*thrown));
    EXPECT_TRUE(answers.Dialogs().empty());
    EXPECT_TRUE(pane.drawn.empty());

    SPrintout::ShowPrintFailure(*thrown);
    ASSERT_EQ(answers.Dialogs().size(), 1u);
    EXPECT_EQ(answers.Dialogs()[0].message, ItemText(SPrintout::ALRT_PrintFailed, 2));
    EXPECT_EQ(answers.Dialogs()[0].code, Number(SInt16(*thrown)));
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(pdf.parent_path()));
}

struct PreviewCase {
    const char* name;
    UInt32 failPage; // 0 none
    std::vector<UInt32> drawn;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class PreviewPrintout : public PrintoutFixture, public testing::WithParamInterface<PreviewCase> {};

// The preview draws each page once, whatever the copies, into the port that is current, and
// stops after the page whose pane recorded a failure.
TEST_P(PreviewPrintout, DrawsEachPageOnceUntilOneFails) {
    const PreviewCase& c = GetParam();
    TRegistrar<SPreviewPrintout>::Register();
    std::unique_ptr<SPrintout> made(
        SPrintout::CreatePrintout(SPrintout::PPob_PreviewPrintout, *mSpec));
    auto* printout = dynamic_cast<SPreviewPrintout*>(made.get());
    ASSERT_NE(printout, nullptr);
    auto* box = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
    ASSERT_NE(box, nullptr);
    SheetsPane pane(*mSpec, false, 1, 5);
    pane.FailOnPage(c.failPage, -108);
    box->InstallOccupant(&pane);

    LGWorld world(Rect{0, 0, 100, 100});
    world.BeginDrawing();
    GrafPtr before = nullptr;
    GetPort(&before);
    PanelSpec first, last;
    printout->PageToPanel(1, first);
    printout->PageToPanel(5, last);
    printout->PrintCopiesOfPages(first, last, 3);
    GrafPtr after = nullptr;
    GetPort(&after);
    world.EndDrawing();
    box->RemoveOccupant();

    EXPECT_EQ(pane.drawn, c.drawn);
    EXPECT_EQ(after, before);
    EXPECT_EQ(SPrintingPane::CheckException(), c.failPage != 0 ? -108 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, PreviewPrintout,
                         testing::Values(PreviewCase{"every page", 0, {1, 2, 3, 4, 5}},
                                         PreviewCase{"failing on page 2", 2, {1, 2}}),
                         DescribedCaseName());

// The printout of a print job holds the placeholder the pane goes into and the specification
// it was made with; a layout whose printout is not of the program's class is refused.
TEST_F(PrintoutFixture, TheLayoutHoldsItsPlaceholderAndTheSpecification) {
    std::unique_ptr<SPrintout> printout(
        SPrintout::CreatePrintout(SPrintout::PPob_Printout, *mSpec));
    ASSERT_NE(printout, nullptr);
    EXPECT_NE(dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID)),
              nullptr);
    EXPECT_EQ(&printout->GetPrintSpec(), &*mSpec);
    EXPECT_EQ(dynamic_cast<SPreviewPrintout*>(printout.get()), nullptr);

    TRegistrar<LPrintout>::Register();
    try {
        delete SPrintout::CreatePrintout(SPrintout::PPob_Printout, *mSpec);
        ADD_FAILURE() << "a framework printout was taken for the program's";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_BadLayout);
    }
}

} // namespace
