#include "Platform/Printing/PMPageLoop.h"

#include "Platform/Printing/PdfPages.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Support/ExternalTool.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

class PrintingJob : public ::testing::Test {
protected:
    void SetUp() override {
        PMCreateSession(&mSession);
        PMCreatePageFormat(&mFormat);
        PMCreatePrintSettings(&mSettings);
        PMSessionDefaultPrintSettings(mSession, mSettings);
        // Letter with quarter-inch margins, at 144 dots per inch.
        PMSetPaperSize(mFormat, 612, 792);
        PMResolution res{144, 144};
        PMSetResolution(mFormat, &res);
        ASSERT_EQ(
            PMSessionSetDestination(mSession, mSettings, kPMDestinationFile, mPdf.string().c_str()),
            kPMNoError);
    }
    void TearDown() override {
        PMRelease(mSettings);
        PMRelease(mFormat);
        PMRelease(mSession);
    }
    // Begins a page and makes its port current.
    void BeginPage() {
        ASSERT_EQ(PMSessionBeginPage(mSession, mFormat, nullptr), kPMNoError);
        void* port = nullptr;
        ASSERT_EQ(PMSessionGetGraphicsContext(mSession, kPMGraphicsContextQuickDraw, &port),
                  kPMNoError);
        SetPort(static_cast<GrafPtr>(port));
    }
    static void Paint(Rect r, RGBColor c) {
        RGBForeColor(&c);
        PaintRect(&r);
    }

    ExternalTool::Scratch mScratch{"bm-print"};
    std::filesystem::path mPdf = mScratch / "job.pdf";
    PMPrintSession mSession = nullptr;
    PMPageFormat mFormat = nullptr;
    PMPrintSettings mSettings = nullptr;
};

TEST_F(PrintingJob, TwoPagesReachThePdfWithWhatEachPortAndCairoContextDrew) {
    ASSERT_EQ(PMSessionBeginDocument(mSession, mSettings, mFormat), kPMNoError);
    // Page 1: a red square one inch from the page origin, an inch wide (in dots of 144 dpi).
    BeginPage();
    Paint({144, 144, 288, 288}, {0xFFFF, 0, 0});
    ASSERT_EQ(PMSessionEndPage(mSession), kPMNoError);
    // Page 2: a blue bar from the port and a green square straight on the Cairo page.
    BeginPage();
    Paint({0, 0, 72, 864}, {0, 0, 0xFFFF});
    void* context = nullptr;
    ASSERT_EQ(PMSessionGetGraphicsContext(mSession, kPMGraphicsContextCairo, &context), kPMNoError);
    auto* cr = static_cast<cairo_t*>(context);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_rectangle(cr, 288, 288, 144, 144);
    cairo_fill(cr);
    ASSERT_EQ(PMSessionEndPage(mSession), kPMNoError);
    ASSERT_EQ(PMSessionEndDocument(mSession), kPMNoError);
    UInt32 pages = 0;
    PMSessionGetPageCount(mSession, &pages);
    EXPECT_EQ(pages, 2u);

    PMRect paper{};
    PMGetAdjustedPaperRect(mFormat, &paper);
    // At 72 dpi a point is a pixel; the page origin sits at the margins.
    const int ox = int(-paper.left / 2), oy = int(-paper.top / 2);
    std::vector<PdfPages::Page> rendered = PdfPages::Render(mPdf, 72);
    ASSERT_EQ(rendered.size(), 2u);
    EXPECT_EQ(rendered[0].Width(), 612);
    EXPECT_EQ(rendered[0].Height(), 792);
    EXPECT_EQ(rendered[0].Pixel(ox + 108, oy + 108), 0xFF0000u);
    EXPECT_EQ(rendered[0].Pixel(ox + 60, oy + 60), 0xFFFFFFu);
    EXPECT_EQ(rendered[0].Pixel(ox + 160, oy + 108), 0xFFFFFFu);
    EXPECT_EQ(rendered[1].Pixel(ox + 200, oy + 10), 0x0000FFu);
    EXPECT_EQ(rendered[1].Pixel(ox + 180, oy + 180), 0x00FF00u);
    EXPECT_EQ(rendered[1].Pixel(ox + 108, oy + 108), 0xFFFFFFu);
}

TEST_F(PrintingJob, AnErrorSetDuringTheJobEndsItAndLeavesNoFile) {
    ASSERT_EQ(PMSessionBeginDocument(mSession, mSettings, mFormat), kPMNoError);
    BeginPage();
    PMSessionSetError(mSession, -108);
    EXPECT_EQ(PMSessionEndPage(mSession), -108);
    EXPECT_EQ(PMSessionBeginPage(mSession, mFormat, nullptr), -108);
    PMSessionEndDocument(mSession);
    EXPECT_EQ(PMSessionError(mSession), -108);
    EXPECT_FALSE(std::filesystem::exists(mPdf));
}

TEST_F(PrintingJob, ASessionReleasedMidJobRemovesItsFile) {
    ASSERT_EQ(PMSessionBeginDocument(mSession, mSettings, mFormat), kPMNoError);
    BeginPage();
    PMRelease(mSession);
    mSession = nullptr;
    EXPECT_FALSE(std::filesystem::exists(mPdf));
}

TEST_F(PrintingJob, PagesOutsideAJobAndUnwritableFilesAreRefused) {
    EXPECT_EQ(PMSessionBeginPage(mSession, mFormat, nullptr), kPMOutOfScope);
    EXPECT_EQ(PMSessionEndPage(mSession), kPMOutOfScope);
    PMSessionSetDestination(mSession, mSettings, kPMDestinationFile,
                            (mScratch / "no-such-folder" / "x.pdf").string().c_str());
    EXPECT_NE(PMSessionBeginDocument(mSession, mSettings, mFormat), kPMNoError);
    EXPECT_NE(PMSessionError(mSession), kPMNoError);
}

// The pictures of the PDF's pages, as poppler's pdfimages lists them: width and height.
std::vector<std::pair<int, int>> Pictures(const std::filesystem::path& pdf,
                                          const std::filesystem::path& listing) {
    std::vector<std::pair<int, int>> pictures;
    if (!ExternalTool::RunProgram({"pdfimages", "-list", pdf.string()}, std::chrono::seconds(30),
                                  listing))
        return pictures;
    std::ifstream file(listing);
    std::string line;
    for (int header = 0; header < 2 && std::getline(file, line); ++header) {
    }
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        int page = 0, number = 0, width = 0, height = 0;
        std::string type;
        if (fields >> page >> number >> type >> width >> height && type == "image")
            pictures.emplace_back(width, height);
    }
    return pictures;
}

// A Quartz context begun on the page's port draws on the page itself, as paths at the dots of
// the page format; what QuickDraw drew on the port comes over it as pictures of the drawn
// parts alone.
TEST_F(PrintingJob, QuartzDrawsOnThePageAndQuickDrawOnlyWhereItDrew) {
    ASSERT_EQ(PMSessionBeginDocument(mSession, mSettings, mFormat), kPMNoError);
    BeginPage();
    GrafPtr port = nullptr;
    GetPort(&port);
    CGContextRef context = nullptr;
    ASSERT_EQ(QDBeginCGContext(port, &context), noErr);
    Rect bounds;
    GetPortBounds(port, &bounds);
    // Quartz space is the port's: y up from its bottom. A green square an inch from the page
    // origin, an inch wide.
    SyncCGContextOriginWithPort(context, port);
    CGContextSetRGBFillColor(context, 0, 1, 0, 1);
    CGContextFillRect(context, CGRectMake(144, (bounds.bottom - bounds.top) - 288, 144, 144));
    ASSERT_EQ(QDEndCGContext(port, &context), noErr);
    // Two short red lines at opposite corners of the page, from the port.
    const RGBColor red = {0xFFFF, 0, 0};
    RGBForeColor(&red);
    MoveTo(0, 0);
    LineTo(9, 0);
    MoveTo(1000, 1400);
    LineTo(1000, 1409);
    ASSERT_EQ(PMSessionEndPage(mSession), kPMNoError);
    ASSERT_EQ(PMSessionEndDocument(mSession), kPMNoError);

    const std::vector<std::pair<int, int>> pictures = Pictures(mPdf, mScratch / "list.txt");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], std::make_pair(10, 1));
    EXPECT_EQ(pictures[1], std::make_pair(1, 10));

    PMRect paper{};
    PMGetAdjustedPaperRect(mFormat, &paper);
    const int ox = int(-paper.left / 2), oy = int(-paper.top / 2);
    std::vector<PdfPages::Page> rendered = PdfPages::Render(mPdf, 72);
    ASSERT_EQ(rendered.size(), 1u);
    EXPECT_EQ(rendered[0].Pixel(ox + 108, oy + 108), 0x00FF00u) << "the square, at 72 dpi";
    EXPECT_EQ(rendered[0].Pixel(ox + 60, oy + 60), 0xFFFFFFu);
}

TEST_F(PrintingJob, RawPostScriptIsNotTaken) {
    Handle text = nullptr;
    EXPECT_EQ(PMSessionPostScriptBegin(mSession), kPMNotImplemented);
    EXPECT_EQ(PMSessionPostScriptHandle(mSession, text), kPMNotImplemented);
    EXPECT_EQ(PMSessionPostScriptEnd(mSession), kPMNotImplemented);
    EXPECT_EQ(PMSessionPostScriptBegin(nullptr), kPMInvalidParameter);
}

} // namespace
