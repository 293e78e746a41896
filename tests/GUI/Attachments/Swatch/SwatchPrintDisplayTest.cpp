// The colour swatch sheet printed through a real job into a PDF file at 72 dots per inch, its
// chips drawn by the drawing task queue on its thread, read back with Ghostscript: the crossed
// white cell, 234 chips in 14 columns of 17 cells (the last column 14), and the colours of a
// few swatches at their cells.

#include "GUI/Attachments/Swatch/SSwatchAttachment.h"

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTaskQueue.h"
#include "GUI/GraphicsTable/DrawingTasks/SThread.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Printing/PrintTestSupport.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LThread.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 72;
// The sheet is the page less an inch on each side, 468 dots across: cells of 468 / 14 by
// 468 / 17 dots.
constexpr int kCellWidth = 33, kCellHeight = 27;

// Letter paper without printer margins at 72 dots per inch.
void SetLetterPaper(SPrintSpec& spec) {
    const std::string text = "[Page Format]\nVersion=1\nPaperName=\nPaperWidth=612\n"
                             "PaperHeight=792\nMarginTop=0\nMarginLeft=0\nMarginBottom=0\n"
                             "MarginRight=0\nOrientation=1\nHorizontalResolution=72\n"
                             "VerticalResolution=72\n";
    Handle flat = NewHandle(Size(text.size()));
    std::memcpy(*flat, text.data(), text.size());
    spec.SetFlatPageFormat(flat);
    DisposeHandle(flat);
}

bool White(unsigned p) {
    return (p >> 16 & 0xFF) > 240 && (p >> 8 & 0xFF) > 240 && (p & 0xFF) > 240;
}
bool Dark(unsigned p) {
    return (p >> 16 & 0xFF) < 100 && (p >> 8 & 0xFF) < 100 && (p & 0xFF) < 100;
}

// The drawing library's session, which notes where and at what resolution the printing devices
// were opened.
class WatchedLibrary : public SVexLib {
public:
    void InitPrintingDevice(unsigned char colour, const Rect& bounds, short value) override {
        ++(LThread::GetCurrentThread()->IsMainThread() ? onMainThread : onDrawingThread);
        if (value != kDpi) ++otherResolution;
        SVexLib::InitPrintingDevice(colour, bounds, value);
    }
    int onMainThread = 0, onDrawingThread = 0, otherResolution = 0;
};

class SwatchPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrintTest::OpenPrinting());
        mLibrary = std::make_unique<WatchedLibrary>();
        mRegistry = std::make_unique<SColorRegistry>(140);
        mQueue = std::make_unique<SDrawingTaskQueue>();
        mThread = std::make_unique<SThread>(mQueue.get(), 1024 * 1024,
                                            LThread::threadOption_Default, nullptr);
        mThread->Resume();
        mFolder = fs::temp_directory_path() / ("bm-swatchprint-" + std::to_string(getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        SetLetterPaper(mSpec);
    }
    void TearDown() override {
        mThread.reset();
        mQueue.reset();
        mRegistry.reset();
        mLibrary.reset();
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
        fs::remove_all(mFolder);
    }

    // Prints the sheet in the printout's placeholder, as the Customize dialog does.
    PdfPages::Page PrintSheet() {
        const fs::path pdf = mFolder / "swatch.pdf";
        mSpec.SetDestinationFile(pdf.string());
        SPaneInfo info{};
        info.visible = true;
        info.enabled = true;
        LPane sheet(info);
        new SSwatchAttachment(&sheet, kDpi, kDpi);
        {
            std::unique_ptr<SPrintout> printout(
                SPrintout::CreatePrintout(SPrintout::PPob_Printout, mSpec));
            auto* box =
                dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
            EXPECT_NE(box, nullptr);
            if (box == nullptr) return {};
            box->InstallOccupant(&sheet);
            EXPECT_NO_THROW(printout->DoPrintJob());
            box->RemoveOccupant();
        }
        std::vector<PdfPages::Page> pages = PdfPages::Render(pdf, kDpi);
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? PdfPages::Page() : std::move(pages[0]);
    }

    SPrintSpec mSpec;
    std::unique_ptr<WatchedLibrary> mLibrary;
    std::unique_ptr<SColorRegistry> mRegistry;
    std::unique_ptr<SDrawingTaskQueue> mQueue;
    std::unique_ptr<SThread> mThread;
    fs::path mFolder;
};

// The centre of the cell of the colour code, an inch in from the page's corner.
int CentreX(int code) {
    return kDpi + (code / 17) * kCellWidth + kCellWidth / 2;
}
int CentreY(int code) {
    return kDpi + (code % 17) * kCellHeight + kCellHeight / 2;
}

TEST_F(SwatchPrinting, ShowsTheCrossedWhiteCellAndAChipForEverySwatch) {
    const PdfPages::Page page = PrintSheet();
    ASSERT_NE(page.surface, nullptr);
    EXPECT_EQ(mLibrary->onDrawingThread, 234) << "each chip by the queue's thread";
    EXPECT_EQ(mLibrary->onMainThread, 0);
    EXPECT_EQ(mLibrary->otherResolution, 0);
    ASSERT_EQ(page.Width(), 612);
    // The white cell: its diagonals inked from one pixel inside its corners, the rest white.
    EXPECT_TRUE(Dark(page.Pixel(kDpi + 1, kDpi + 1)));
    EXPECT_TRUE(Dark(page.Pixel(kDpi + kCellWidth - 2, kDpi + 1)));
    EXPECT_TRUE(Dark(page.Pixel(kDpi + 1, kDpi + kCellHeight - 2)));
    EXPECT_TRUE(White(page.Pixel(kDpi + kCellWidth / 2, kDpi + 2)));
    EXPECT_TRUE(White(page.Pixel(kDpi + 2, kDpi + kCellHeight / 2)));
    // Every chip's cell is filled edge to edge with one colour.
    int chips = 0;
    for (int code = 1; code <= 234; ++code) {
        const unsigned centre = page.Pixel(CentreX(code), CentreY(code));
        const int left = kDpi + (code / 17) * kCellWidth, top = kDpi + (code % 17) * kCellHeight;
        const bool filled = page.Pixel(left + 2, top + 2) == centre &&
                            page.Pixel(left + kCellWidth - 3, top + kCellHeight - 3) == centre;
        EXPECT_TRUE(filled) << "code " << code;
        if (filled && centre != 0xFFFFFF) ++chips;
    }
    EXPECT_EQ(chips, 233) << "the first swatch is white";
    // The last column holds 14 cells; nothing past them or the grid.
    for (int code = 235; code < 238; ++code)
        EXPECT_TRUE(White(page.Pixel(CentreX(code), CentreY(code)))) << "code " << code;
    EXPECT_TRUE(White(page.Pixel(CentreX(14 * 17), CentreY(0))));
    EXPECT_TRUE(White(page.Pixel(CentreX(0), kDpi + 17 * kCellHeight + 5)));
    EXPECT_TRUE(White(page.Pixel(kDpi - 3, CentreY(1))));
}

struct CellColour {
    int code;
    unsigned rgb;
};

TEST_F(SwatchPrinting, PrintsEachSwatchsColourAtItsCell) {
    const PdfPages::Page page = PrintSheet();
    ASSERT_NE(page.surface, nullptr);
    const CellColour cells[] = {
        {1, 0xFFFFFF},  {16, 0x101010},  {17, 0x000000},  {34, 0xFFEABF},  {72, 0xBFFF40},
        {98, 0x0000FF}, {140, 0xD98282}, {200, 0x732267}, {234, 0x787821},
    };
    for (const CellColour& cell : cells) {
        const unsigned p = page.Pixel(CentreX(cell.code), CentreY(cell.code));
        const auto near = [](unsigned a, unsigned b, int shift) {
            return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) <= 8;
        };
        EXPECT_TRUE(near(p, cell.rgb, 16) && near(p, cell.rgb, 8) && near(p, cell.rgb, 0))
            << "code " << cell.code << ": " << std::hex << p;
    }
}

TEST_F(SwatchPrinting, WithoutTheQueueDrawsTheChipsItself) {
    mThread.reset();
    mQueue.reset();
    const PdfPages::Page page = PrintSheet();
    ASSERT_NE(page.surface, nullptr);
    EXPECT_EQ(mLibrary->onMainThread, 234);
    EXPECT_EQ(page.Pixel(CentreX(98), CentreY(98)), 0x0000FFu);
}

} // namespace
