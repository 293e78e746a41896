// The printing pane made for a project document: what it takes from the document, its canvas
// pane and the specification, the sheets it counts and scrolls to, and the failures it records
// into the print session and shows, with their alerts answered on a virtual display.

#include "GUI/Printing/PrintTestSupport.h"

#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/ModelTypes.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Printing/PMPageLoop.h"
#include "Support/CaseNames.h"

#include <cmath>

namespace {

using namespace DocumentTest;
using PrintTest::Answers;
using PrintTest::ItemText;

// A pane of the sheets the base class counts.
class CountingPane : public SPrintingPane {
public:
    using SPrintingPane::SPrintingPane;
    void DrawSelf() override {}
};

constexpr SInt16 kDPI = 300;
// The printable width of letter paper with the printing layer's margins of a quarter inch, at
// 300 dots per inch.
constexpr SInt32 kPageWidth = 2400;

class PrintingPaneTest : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(WindowsOpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        ASSERT_EQ(PMSetPaperSize(mSpec.GetPageFormat(), 612, 792), kPMNoError);
        ASSERT_EQ(SPrintRegistry::SetResolution(&mSpec, kDPI, kDPI), 0);
        const STypeRect page = mSpec.PageRect();
        ASSERT_EQ(page.Width(), kPageWidth);
        ASSERT_GT(page.Height(), 2800);
    }
    // The document's panel of the layout size (1/256 inch, less the type's margins).
    static void SizePanel(SQuilloryDoc& doc, UInt16 width, UInt16 height, UInt16 flags = 0) {
        HORef<SQuilloryModel> model = doc.GetPane()->Model();
        const SInt32 scale = model->GetLayoutScale();
        const UInt16 margin = UInt16(2 * model->GetDocType()->GetMargin());
        HORef<SPanel> panel = model->Panel();
        panel->SetLayoutWidth(UInt16(width * scale - margin));
        panel->SetLayoutHeight(UInt16(height * scale - margin));
        panel->SetPrintingFlags(flags);
    }
    SPrintSpec mSpec;
};

TEST_F(PrintingPaneTest, TakesTheProjectTheScaleAndTheOverlap) {
    SQuilloryDoc& doc = *New();
    doc.SetOverlap(64); // a quarter inch
    SPrintingPane::sExceptionCode = -50;
    LGWorld world(Rect{0, 0, 10, 10});
    CountingPane pane(&doc, doc.GetPane(), &mSpec, world.GetMacGWorld(), true);

    EXPECT_EQ(pane.GetModel(), static_cast<SQuilloryModel*>(doc.GetPane()->Model()));
    EXPECT_EQ(pane.GetDocument(), &doc);
    EXPECT_EQ(pane.GetCanvas(), doc.GetPane());
    EXPECT_EQ(pane.GetPrintSpec(), &mSpec);
    EXPECT_EQ(pane.GetPrintPort(), world.GetMacGWorld());
    const MRect& docRect = doc.GetPane()->GetDocRect();
    EXPECT_EQ(pane.GetDocRect().left, docRect.left);
    EXPECT_EQ(pane.GetDocRect().bottom, docRect.bottom);
    EXPECT_FLOAT_EQ(pane.Scale(), 300.0f / 72.0f);
    EXPECT_FLOAT_EQ(pane.OverlapPixels(), 75.0f);
    EXPECT_EQ(pane.Rotated(), 0);
    EXPECT_EQ(SPrintingPane::CheckException(), 0) << "a new pane clears the failure";
    EXPECT_TRUE(pane.ReportsIntoSession());
}

struct SheetCase {
    const char* name;
    UInt16 width, height; // of the layout with its margins, 1/256 inch
    UInt16 flags;
    UInt16 overlap; // 1/256 inch
    UInt32 across, down;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintingPaneSheets : public PrintingPaneTest,
                           public testing::WithParamInterface<SheetCase> {};

// Sheets 8 inches wide (2400 dots) and, with the margins made symmetrical, more than 6 inches
// high. The overlap counts along the panel's width only, once a panel takes more than one
// sheet across.
TEST_P(PrintingPaneSheets, AreCountedOverThePrintableArea) {
    const SheetCase& c = GetParam();
    SQuilloryDoc& doc = *New();
    SizePanel(doc, c.width, c.height, c.flags);
    doc.SetOverlap(c.overlap);
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, false);
    UInt32 across = 0, down = 0;
    pane.CountPanels(across, down);
    EXPECT_EQ(across, c.across);
    EXPECT_EQ(down, c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PrintingPaneSheets,
    testing::Values(SheetCase{"a card", 5 * 256, 7 * 256, 0, 0, 1, 1},
                    SheetCase{"a banner three sheets wide", 6042, 7 * 256, 0, 64, 4, 1},
                    SheetCase{"the banner without overlap", 6042, 7 * 256, 0, 0, 3, 1},
                    SheetCase{"a poster two sheets high", 8 * 256, 12 * 256, 0, 64, 1, 2},
                    SheetCase{"the banner fitted to the page", 6042, 7 * 256, 0x0004, 64, 1, 1}),
    DescribedCaseName());

TEST_F(PrintingPaneTest, AMultiPageProjectPrintsAFaceASheet) {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sScrapbook.GetPanelType(0, 0), "Times", &sScrapbook, 0);
    SQuilloryDoc& doc = *new SQuilloryDoc(&mApp, model, false, false);
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, false);
    UInt32 across = 0, down = 0;
    pane.CountPanels(across, down);
    EXPECT_EQ(across, 1u);
    EXPECT_EQ(down, model->FaceCount());
    EXPECT_TRUE(pane.ScrollToPanel({1, 9, 9}));
}

// Each further sheet lies a printable width less the overlap further into the panel.
TEST_F(PrintingPaneTest, ScrollsToTheSheetsItCounts) {
    SQuilloryDoc& doc = *New();
    SizePanel(doc, 6042, 7 * 256);
    doc.SetOverlap(64);
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, false);
    EXPECT_TRUE(pane.ScrollToPanel({1, 1, 1}));
    EXPECT_EQ(pane.PageOffsetH(), 0);
    EXPECT_EQ(pane.PageOffsetV(), 0);
    EXPECT_TRUE(pane.ScrollToPanel({3, 1, 3}));
    EXPECT_EQ(pane.PageOffsetH(), 2 * (kPageWidth - 75));
    EXPECT_EQ(pane.PageOffsetV(), 0);
    EXPECT_FALSE(pane.ScrollToPanel({5, 1, 5}));
    EXPECT_FALSE(pane.ScrollToPanel({1, 2, 5}));
    EXPECT_EQ(pane.PageOffsetH(), 2 * (kPageWidth - 75)) << "a missing sheet moves nothing";
}

TEST_F(PrintingPaneTest, KnowsWhetherThePaperIsPortrait) {
    SQuilloryDoc& doc = *New();
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, false);
    EXPECT_TRUE(pane.RawPortraitPage());
    ASSERT_EQ(PMSetOrientation(mSpec.GetPageFormat(), kPMLandscape, false), kPMNoError);
    EXPECT_FALSE(pane.RawPortraitPage());
}

struct RecordCase {
    const char* name;
    bool report;
    OSStatus sessionBefore;
    long code;
    OSStatus sessionAfter;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintingPaneRecords : public PrintingPaneTest,
                            public testing::WithParamInterface<RecordCase> {};

// A failure ends the job (becomes the session's error) only when the pane reports into the
// session and the session has none yet.
TEST_P(PrintingPaneRecords, AFailureIntoTheSessionWhenAsked) {
    const RecordCase& c = GetParam();
    SQuilloryDoc& doc = *New();
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, c.report);
    mSpec.BeginSession();
    if (c.sessionBefore != kPMNoError) PMSessionSetError(mSpec.GetPrintSession(), c.sessionBefore);
    pane.RecordException(c.code);
    EXPECT_EQ(SPrintingPane::CheckException(), c.code);
    EXPECT_EQ(mSpec.GetError(), c.sessionAfter);
    mSpec.EndSession();
}

INSTANTIATE_TEST_SUITE_P(Failures, PrintingPaneRecords,
                         testing::Values(RecordCase{"printing", true, kPMNoError, -108, -108},
                                         RecordCase{"previewing", false, kPMNoError, -108,
                                                    kPMNoError},
                                         RecordCase{"after another failure", true, -50, -108, -50},
                                         RecordCase{"cleared", true, kPMNoError, 0, kPMNoError}),
                         DescribedCaseName());

TEST_F(PrintingPaneTest, RecordsWithoutASession) {
    SQuilloryDoc& doc = *New();
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, true);
    pane.RecordException(-43);
    EXPECT_EQ(SPrintingPane::CheckException(), -43);
}

struct ReportCase {
    const char* name;
    long code;
    SInt16 alert;
    const char* shownCode; // ^0, or null when the alert shows none
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintingPaneReports : public PrintingPaneTest,
                            public testing::WithParamInterface<ReportCase> {};

TEST_P(PrintingPaneReports, TheRecordedFailureWithItsAlert) {
    const ReportCase& c = GetParam();
    SQuilloryDoc& doc = *New();
    CountingPane pane(&doc, doc.GetPane(), &mSpec, nullptr, false);
    pane.RecordException(c.code);
    Answers answers;
    pane.ReportException();
    ASSERT_EQ(answers.Dialogs().size(), 1u);
    EXPECT_EQ(answers.Dialogs()[0].message, ItemText(c.alert, 2));
    if (c.shownCode != nullptr) {
        EXPECT_EQ(answers.Dialogs()[0].code, c.shownCode);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, PrintingPaneReports,
                         testing::Values(ReportCase{"out of memory", -108, 10278, nullptr},
                                         ReportCase{"out of temporary memory", -151, 10278,
                                                    nullptr},
                                         ReportCase{"another failure", -30870, 10279, "-30870"},
                                         ReportCase{"a code past 16 bits", 70000, 10279, "70000"}),
                         DescribedCaseName());

} // namespace
