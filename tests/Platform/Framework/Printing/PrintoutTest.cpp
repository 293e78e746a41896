// Printouts from compiled layouts, printed to PDF files: a pane tree two pages wide comes out
// as two pages each showing its own half; the page range and copies; every way a job can fail
// leaves no file and reaches the caller (or not, for the user's cancel).

#include "Platform/Framework/Printing/LPrintout.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Printing/LPrintSpec.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Printing/PMPageLoop.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Takes copies because the QuickDraw calls want addresses, which lets callers pass braced values.
// The port's foreground colour stays changed afterwards.
void Paint(Rect r, RGBColor c) {
    RGBForeColor(&c);
    PaintRect(&r);
}

// A view whose image is two pages wide: a red square on its left half, a blue one at the same
// place on its right half.
class Strip : public LView {
public:
    void DrawSelf() override {
        SDimension16 frame;
        GetFrameSize(frame);
        Paint({100, 100, 200, 200}, {0xFFFF, 0, 0});
        // One frame width further right is the same place on the next page when the frame is one
        // page wide. The casts are needed because the sums are ints, and braces refuse to narrow
        // them to the 16-bit fields of a Rect.
        Paint({100, SInt16(frame.width + 100), 200, SInt16(frame.width + 200)}, {0, 0, 0xFFFF});
    }
};

// A pane in the strip's image, far right: it comes with the second page.
class GreenBar : public LPane {
public:
    void DrawSelf() override {
        Rect frame;
        CalcLocalFrameRect(frame);
        Paint(frame, {0, 0xFFFF, 0});
    }
};

// What a pane does while a page prints.
enum class Fault { none, frameworkException, otherException, sessionError, userCancel, noSheet };

// A pane of three sheets down, as a printing pane counts them, that records the page of every
// sheet it prints and does its fault on page 2.
class Sheets : public LPane {
public:
    Sheets(LPrintSpec& spec, Fault fault) : mSpec(spec), mFault(fault) {}
    // With one sheet across, the page number equals the vertical index, which DrawSelf relies on
    // when it compares the two.
    void CountPanels(UInt32& across, UInt32& down) override {
        across = 1;
        down = 3;
    }
    Boolean ScrollToPanel(const PanelSpec& panel) override {
        // Answering false says the pane has no such sheet. Page 2 is then skipped without a
        // DrawSelf, and the job goes on to page 3.
        return !(mFault == Fault::noSheet && panel.pageNumber == 2) && LPane::ScrollToPanel(panel);
    }
    void DrawSelf() override {
        GrafPtr port = nullptr;
        GetPort(&port);
        EXPECT_EQ(port, GetMacPort()) << "the page's port is current";
        const UInt32 page = GetPrintPanel().pageNumber;
        EXPECT_EQ(GetPrintPanel().vertIndex, page);
        // Recorded before the fault, so a job that fails on page 2 still lists it: {1, 2}.
        drawn.push_back(page);
        if (page != 2) return;
        switch (mFault) {
        case Fault::frameworkException:
            // Throw does not return, so there is no break and the next case is not reached.
            LException::Throw(memFullErr);
        case Fault::otherException:
            throw std::runtime_error("drawing failed");
        case Fault::sessionError:
            // Nothing is thrown here. DrawSelf returns as usual, and the job has to find the error
            // in the session by itself.
            PMSessionSetError(mSpec.GetPrintSession(), ioErr);
            break;
        case Fault::userCancel:
            PMSessionSetError(mSpec.GetPrintSession(), kPMCancel);
            break;
        default:
            break;
        }
    }
    std::vector<UInt32> drawn;

private:
    LPrintSpec& mSpec;
    Fault mFault;
};

// Not a gtest fixture itself, so that both the plain and the parameterised fixture can inherit it
// beside their own gtest base. They call Open and Close from SetUp and TearDown.
class PrintoutTest {
protected:
    // The classes are registered and the resource fork is opened before CreatePrintout, which
    // builds the pane tree from both. A failed ASSERT leaves just this method, but gtest then
    // skips the test body and still calls TearDown, so Close has to cope with a half-made state.
    void Open() {
        TRegistrar<LPrintout>::Register();
        TRegistrar<LPlaceHolder>::Register();
        std::string bytes = TestFiles::ReadFile(BM_PRINTOUT_LAYOUTS);
        OSErr err = noErr;
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << BM_PRINTOUT_LAYOUTS << ": " << err;
        // Letter at 144 dots per inch, to a file.
        PMSetPaperSize(mSpec.GetPageFormat(), 612, 792);
        // The paper is given in points, 72 to the inch, so at 144 dots per inch a point is two
        // dots and the sheet measures 1224 by 1584 dots.
        const PMResolution res{144, 144};
        PMSetResolution(mSpec.GetPageFormat(), &res);
        mSpec.SetDestinationFile(mPdf.string());
        mPrintout.reset(LPrintout::CreatePrintout(2201));
        ASSERT_NE(mPrintout, nullptr);
        mPrintout->SetPrintSpec(mSpec);
        mHolder = dynamic_cast<LPlaceHolder*>(mPrintout->FindPaneByID(FourCC("TBox")));
        ASSERT_NE(mHolder, nullptr);
    }
    void Close() {
        // Deletes the pane a test put in the holder, so tests do not delete an occupant they leave
        // there. This comes before the printout goes, as the holder is part of its tree, and is
        // skipped when Open failed before finding the holder.
        if (mHolder != nullptr) delete mHolder->RemoveOccupant();
        mPrintout.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        EXPECT_EQ(LView::GetInFocusView(), nullptr);
    }
    // The sheet's size in dots.
    SDimension16 PaperSize() {
        // Takes differences because the paper's corner need not be at 0, 0. For the format set in
        // Open this gives 1224 by 1584.
        PMRect paper{};
        PMGetAdjustedPaperRect(mSpec.GetPageFormat(), &paper);
        return {SInt16(paper.right - paper.left), SInt16(paper.bottom - paper.top)};
    }

    // The order of these members matters: mPdf is built from mScratch. The holder is a plain
    // pointer into the tree that mPrintout owns, so it is of no use once mPrintout is reset.
    ExternalTool::Scratch mScratch{"bm-printout"};
    std::filesystem::path mPdf = mScratch / "job.pdf";
    LPrintSpec mSpec;
    std::unique_ptr<LPrintout> mPrintout;
    LPlaceHolder* mHolder = nullptr;
};

class PrintoutJobTest : public ::testing::Test, protected PrintoutTest {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_F(PrintoutJobTest, AViewTwoPagesWidePrintsAsTwoPagesEachWithItsHalf) {
    const SDimension16 page = PaperSize();
    SDimension16 frame;
    mPrintout->GetFrameSize(frame);
    EXPECT_EQ(frame.width, page.width);
    EXPECT_EQ(frame.height, page.height);

    auto* strip = new Strip;
    mHolder->InstallOccupant(strip, LPlaceHolder::kAlignNone);
    // An image of 2448 dots seen through a frame of 1224 makes two panels across and one down.
    strip->ResizeImageTo(2 * page.width, page.height, false);
    auto* bar = new GreenBar;
    bar->PutInside(strip);
    bar->ResizeFrameTo(50, 50, false);
    // Image column 1224 + 300 = 1524 is dot 300 of the second page. The bar is 50 dots square, so
    // it covers pixels 150 to 175 there: 155 is green and 180 is paper again.
    bar->PlaceInSuperImageAt(page.width + 300, 300, false);
    UInt32 across = 0, down = 0;
    mPrintout->CountPanels(across, down);
    EXPECT_EQ(across, 2u);
    EXPECT_EQ(down, 1u);

    mPrintout->DoPrintJob();
    EXPECT_FALSE(mSpec.IsInSession()) << "the job's own session is closed";
    GrafPtr port = nullptr;
    GetPort(&port);
    EXPECT_EQ(port, nullptr) << "the page's port is no longer current";

    // Rendered at 72 dpi a pixel is two dots, from the paper's corner.
    std::vector<PdfPages::Page> rendered = PdfPages::Render(mPdf, 72);
    ASSERT_EQ(rendered.size(), 2u);
    // The square runs from dot 100 to 200, which is pixel 50 to 100, so 55 lies inside it and 105
    // outside.
    EXPECT_EQ(rendered[0].Pixel(55, 55), 0xFF0000u);
    EXPECT_EQ(rendered[0].Pixel(105, 105), 0xFFFFFFu);
    EXPECT_EQ(rendered[0].Pixel(155, 155), 0xFFFFFFu) << "the bar is on page 2 only";
    EXPECT_EQ(rendered[1].Pixel(55, 55), 0x0000FFu);
    EXPECT_EQ(rendered[1].Pixel(155, 155), 0x00FF00u);
    EXPECT_EQ(rendered[1].Pixel(180, 180), 0xFFFFFFu);
}

TEST_F(PrintoutJobTest, TheRangeAndCopiesOfTheSettingsArePrintedInTurn) {
    auto* sheets = new Sheets(mSpec, Fault::none);
    mHolder->InstallOccupant(sheets);
    // The test opens the session itself so that it outlasts the job: the page count is read from
    // it afterwards.
    StPrintSession session(mSpec);
    PMSetFirstPage(mSpec.GetPrintSettings(), 2, false);
    PMSetLastPage(mSpec.GetPrintSettings(), 3, false);
    PMSetCopies(mSpec.GetPrintSettings(), 2, false);
    mPrintout->DoPrintJob();
    // The whole range is repeated for each copy, 2, 3 and again 2, 3, rather than each page twice.
    // That makes 4 pages in the session's count.
    EXPECT_EQ(sheets->drawn, (std::vector<UInt32>{2, 3, 2, 3}));
    UInt32 pages = 0;
    PMSessionGetPageCount(mSpec.GetPrintSession(), &pages);
    EXPECT_EQ(pages, 4u);

    // A range beyond the printout's pages prints nothing and makes no file.
    std::filesystem::remove(mPdf);
    sheets->drawn.clear();
    PMSetFirstPage(mSpec.GetPrintSettings(), 5, false);
    // The last page sets no limit here, but the range starts at 5 and the pane has 3 sheets, so
    // nothing is left to print. The file of the first job was removed above so that the check
    // below speaks for this job.
    PMSetLastPage(mSpec.GetPrintSettings(), kPMPrintAllPages, false);
    mPrintout->DoPrintJob();
    EXPECT_TRUE(sheets->drawn.empty());
    EXPECT_FALSE(std::filesystem::exists(mPdf));
}

TEST_F(PrintoutJobTest, ASheetTooLargeForAFrameIsRefusedBeforeTheJobBegins) {
    auto* sheets = new Sheets(mSpec, Fault::none);
    mHolder->InstallOccupant(sheets);
    // Letter at 9600 dots per inch is 81600 dots wide: beyond a pane's 16-bit frame.
    const PMResolution res{9600, 9600};
    PMSetResolution(mSpec.GetPageFormat(), &res);
    // Held open around the failing job so that GetError below still has a session to read an error
    // from.
    StPrintSession session(mSpec);
    EXPECT_THROWS_CODE(mPrintout->DoPrintJob(), memFullErr);
    EXPECT_EQ(mSpec.GetError(), kPMNoError) << "no job was begun";
    EXPECT_TRUE(sheets->drawn.empty());
    EXPECT_FALSE(std::filesystem::exists(mPdf));
}

// A red square at (10, 10) to (20, 20) of the pane.
class Square : public LPane {
public:
    void DrawSelf() override { Paint({10, 10, 20, 20}, {0xFFFF, 0, 0}); }
};

TEST_F(PrintoutJobTest, APrintoutInAViewPrintsASheetIntoThatViewsPort) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, 100, 100};
    // 32 bits deep, so that the pixel reader below can take each pixel as one UInt32.
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    SetGWorld(world, nullptr);
    // Clears the world to white, the value expected below wherever nothing is painted.
    EraseRect(&bounds);
    {
        LGrafPortView view(world);
        const SPaneInfo holderPane{FourCC("plac"), 60, 60, true, true, {}, 30, 30, 0, 0};
        auto* holder = new LPlaceHolder(holderPane, SViewInfo{{60, 60}, {0, 0}, {1, 1}, 0},
                                        LPlaceHolder::kAlignNone);
        holder->PutInside(&view);
        mHolder->InstallOccupant(new Square);
        // The holder borrows the printout, which mPrintout still owns. It has to be taken out
        // again before the view and the holder go at the end of this block, or both sides would
        // lay claim to it.
        holder->InstallOccupant(mPrintout.get());
        // Prints a single panel straight into the view's port, with no print job or session around
        // it.
        mPrintout->PrintPanel({1, 1, 1}, nullptr);
        holder->RemoveOccupant();
    }
    PixMapHandle pm = GetGWorldPixMap(world);
    // Rows are stepped by the pixmap's row bytes, which may exceed the width times four. The mask
    // drops the top byte and leaves red, green and blue.
    auto pixel = [&](int h, int v) {
        const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                          size_t(v) * size_t(GetPixRowBytes(pm));
        return reinterpret_cast<const UInt32*>(row)[h] & 0xFFFFFF;
    };
    // The holder is at 30, 30 and the square starts 10 further in, so it covers 40 to 50 of the
    // world: 45 is red and 35 is still white.
    EXPECT_EQ(pixel(45, 45), 0xFF0000u) << "at the printout's place in the view";
    EXPECT_EQ(pixel(35, 35), 0xFFFFFFu);
    // The world's port must stop being current before the world is disposed of.
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}

TEST_F(PrintoutJobTest, LayoutsThatMakeNoPrintoutAreRefused) {
    // Layout 2202 can be read but yields no printout, while 999 is not found at all; the two
    // failures carry different codes.
    EXPECT_THROWS_CODE(LPrintout::CreatePrintout(2202), err_BadLayout);
    EXPECT_THROWS_CODE(LPrintout::CreatePrintout(999), resNotFound);
}

// A marker for the table, not a code to be compared: the test checks such a case by the type of
// the exception.
constexpr ExceptionCode kOther = 1;

struct FaultCase {
    const char* name;
    Fault fault;
    ExceptionCode thrown; // 0: the job returns; kOther: the pane's own exception goes on
    std::vector<UInt32> drawn;
    UInt32 pagesInFile; // 0: no file is left
};

// gtest finds this by argument lookup and uses it to show a failing case by name instead of as raw
// bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Where drawn is {1, 2}, the missing 3 shows that the job stopped at the fault. A skipped sheet
// gives {1, 3} and a file of two pages.
const FaultCase kFaults[] = {
    {"a framework exception ends the job with its code",
     Fault::frameworkException,
     memFullErr,
     {1, 2},
     0},
    {"any other exception ends the job and goes on", Fault::otherException, kOther, {1, 2}, 0},
    {"an error a pane sets in the session ends the job", Fault::sessionError, ioErr, {1, 2}, 0},
    {"the user's cancel ends the job quietly", Fault::userCancel, 0, {1, 2}, 0},
    {"a sheet the pane does not have is skipped", Fault::noSheet, 0, {1, 3}, 2},
};

class PrintoutFaultTest : public ::testing::TestWithParam<FaultCase>, protected PrintoutTest {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_P(PrintoutFaultTest, PrintsUntilTheFaultAndReportsIt) {
    const FaultCase& c = GetParam();
    auto* sheets = new Sheets(mSpec, c.fault);
    mHolder->InstallOccupant(sheets);
    if (c.thrown == kOther)
        EXPECT_THROW(mPrintout->DoPrintJob(), std::runtime_error);
    else if (c.thrown != 0)
        EXPECT_THROWS_CODE(mPrintout->DoPrintJob(), c.thrown);
    else
        EXPECT_NO_THROW(mPrintout->DoPrintJob());
    EXPECT_EQ(sheets->drawn, c.drawn);
    GrafPtr port = nullptr;
    GetPort(&port);
    // Has to hold on every path, exceptions included: a page's port left current would outlive its
    // page.
    EXPECT_EQ(port, nullptr) << "the page's port is no longer current";
    EXPECT_FALSE(mSpec.IsInSession());
    // The rendering serves just to count pages, so a coarse 18 dots per inch will do.
    if (c.pagesInFile == 0)
        EXPECT_FALSE(std::filesystem::exists(mPdf));
    else
        EXPECT_EQ(PdfPages::Render(mPdf, 18).size(), c.pagesInFile);

    // The printout prints again once the fault has gone.
    sheets->drawn.clear();
    auto* good = new Sheets(mSpec, Fault::none);
    // Installing good puts sheets out of the holder without deleting it, so the test deletes it on
    // the next line, once it is no longer in the tree. Close deletes good.
    mHolder->InstallOccupant(good);
    delete sheets;
    EXPECT_NO_THROW(mPrintout->DoPrintJob());
    EXPECT_EQ(good->drawn, (std::vector<UInt32>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Printouts, PrintoutFaultTest, ::testing::ValuesIn(kFaults),
                         DescribedCaseName());

} // namespace
