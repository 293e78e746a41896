/*
 * Draws one EPS picture from the same memento into an offscreen world and onto a page printed to a
 * PDF file, then compares the two. Both drawings go through DrawOn, which sets up the draw device
 * and the globals around DrawEPSGraphic. The PDF is listed by pdfimages, to show that it holds no
 * bitmap, and rendered by Ghostscript at 72 dots per inch, so that one page unit becomes one
 * pixel. The two pictures are lined up by their ink boxes and compared with some tolerance.
 */
#include "GUI/FileCommands/EPS/SEps.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_edit.h"
#include "Drawlib/d_state.h"
#include "Drawlib/v_typegraphic.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Printing/PMPageLoop.h"
#include "Platform/Processes/ChildProcess.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPortPNG.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(BM_TEST_DATA) / "eps";
constexpr Rect kPlacement = {20, 60, 140, 180};

MFileSpec SpecOf(const fs::path& path) {
    FSRef ref;
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    FSSpec spec{};
    EXPECT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);
    return MFileSpec(spec);
}

// Draws the graphic through a Quartz context begun on the port, on the screen device.
UInt16 DrawOn(CGrafPtr port, Typegraphic& record) {
    CGContextRef context = nullptr;
    EXPECT_EQ(QDBeginCGContext(port, &context), noErr);
    ScreenDeviceFlags flags = {0, 0, 0, 32};
    InitDrawDevice(kScreenDevice, &flags);
    // Both are globals, set for this one call and cleared below, so that neither goes on pointing
    // at an ended context or a port that is no longer there.
    theContext = context;
    thePort = port;
    const UInt16 result = DrawEPSGraphic(&record, nullptr, nullptr);
    FinisDrawDevice();
    QDEndCGContext(port, &context);
    theContext = nullptr;
    thePort = nullptr;
    return result;
}

ChildResult RunTool(std::vector<std::string> arguments) {
    ChildRun run;
    run.arguments = std::move(arguments);
    run.environment = {"PATH=/usr/bin:/bin"};
    run.timeLimitMilliseconds = 30000;
    return RunChild(run);
}

int Channel(UInt32 pixel, int shift) {
    return int((pixel >> shift) & 0xFF);
}

// The three low bytes are compared and the top one is left out. A difference of 96 in a channel
// still passes: 0x000000 is near 0x606060 but not 0x616161.
bool Near(UInt32 a, UInt32 b) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > 96) return false;
    return true;
}

// The box of the pixels that are not white.
template <typename PixelAt> Rect InkBox(PixelAt pixel, int width, int height) {
    // The box starts inside out, so the first ink pixel sets all four sides. Right and bottom lie
    // one past the ink: a single pixel at (5, 7) gives left 5, top 7, right 6, bottom 8. Without
    // ink the box stays inside out, and a loop over it does not run.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixel(x, y) != 0xFFFFFF) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return Rect{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)};
}

// An EPS picture printed into a PDF file stays vectors: the file holds no image, and renders as
// the same picture drawn on the screen.
TEST(EPSPrinting, APrintedPictureHoldsNoImageAndLooksAsOnTheScreen) {
    TemporaryHome home("eps-print");
    OSErr err = noErr;
    MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
    InitializeDrawLibrary();
    QL_PSI_Init_Screen(nullptr);
    const fs::path eps = home.Root() / "ring.eps";
    fs::copy_file(kData / "ring.eps", eps);
    SEps picture(SpecOf(eps), 0, 200, nullptr);
    // Must outlive both records, which hold a bare pointer into its block.
    MDisposeHandle<Handle> memento(picture.MakeMemento());
    auto record = [&] {
        Typegraphic r{};
        BuildRectanglePlacement(&r.placement, kPlacement, 4096);
        r.graphicData = *Handle(memento);
        r.graphicSize = 100;
        return r;
    };

    // On the screen: a white world of the page's part that the placement covers.
    const Rect area{0, 0, 160, 240};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &area, nullptr, nullptr, 0), noErr);
    // EraseRect paints the current port, so the world is made current first. The ground has to be
    // white because InkBox takes any other colour for ink.
    SetGWorld(world, nullptr);
    EraseRect(&area);
    Typegraphic onScreen = record();
    ASSERT_EQ(DrawOn(world, onScreen), 0);

    // Printed: a page at 72 dots per inch into a PDF file.
    const fs::path pdf = home.Root() / "printed.pdf";
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMPrintSettings settings = nullptr;
    PMCreateSession(&session);
    PMCreatePageFormat(&format);
    PMCreatePrintSettings(&settings);
    PMSessionDefaultPrintSettings(session, settings);
    PMSetPaperSize(format, 612, 792);
    const PMResolution resolution{72, 72};
    PMSetResolution(format, &resolution);
    ASSERT_EQ(PMSessionSetDestination(session, settings, kPMDestinationFile, pdf.c_str()),
              kPMNoError);
    // Document, page and port nest in this order. The port is drawn on before its page ends, and
    // the tools read the file after the document has ended, when it is complete.
    ASSERT_EQ(PMSessionBeginDocument(session, settings, format), kPMNoError);
    ASSERT_EQ(PMSessionBeginPage(session, format, nullptr), kPMNoError);
    void* port = nullptr;
    ASSERT_EQ(PMSessionGetGraphicsContext(session, kPMGraphicsContextQuickDraw, &port), kPMNoError);
    SetPort(static_cast<GrafPtr>(port));
    Typegraphic printed = record();
    EXPECT_EQ(DrawOn(static_cast<CGrafPtr>(port), printed), 0);
    ASSERT_EQ(PMSessionEndPage(session), kPMNoError);
    ASSERT_EQ(PMSessionEndDocument(session), kPMNoError);
    PMRelease(settings);
    PMRelease(format);
    PMRelease(session);

    const ChildResult listing = RunTool({"pdfimages", "-list", pdf.string()});
    ASSERT_TRUE(listing.exited);
    std::istringstream lines(listing.output);
    std::string line;
    int images = 0;
    for (int header = 0; std::getline(lines, line); ++header)
        if (header >= 2 && line.find(" image ") != std::string::npos) ++images;
    EXPECT_EQ(images, 0) << listing.output;

    const fs::path png = home.Root() / "printed.png";
    ASSERT_TRUE(RunTool({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                         "-sOutputFile=" + png.string(), pdf.string()})
                    .exited);
    QDPNGImage page;
    ASSERT_EQ(QDReadPNG(png.c_str(), &page), noErr);
    PixMapHandle pixels = GetGWorldPixMap(world);
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    // A row can be longer than its pixels, so its start comes from the row bytes. The mask drops
    // the top byte, which makes white exactly 0xFFFFFF.
    auto screen = [&](int x, int y) {
        UInt32 value;
        std::memcpy(&value, base + size_t(y) * size_t(GetPixRowBytes(pixels)) + 4 * size_t(x), 4);
        return value & 0xFFFFFF;
    };
    // The two inks compared from the corners of their boxes, wherever the page puts its origin.
    const Rect onPage =
        InkBox([&](int x, int y) { return page.At(x, y); }, page.width, page.height);
    const Rect drawn = InkBox(screen, area.right, area.bottom);
    EXPECT_NEAR(onPage.right - onPage.left, drawn.right - drawn.left, 2);
    EXPECT_NEAR(onPage.bottom - onPage.top, drawn.bottom - drawn.top, 2);
    int ink = 0, different = 0;
    for (int y = drawn.top; y < drawn.bottom; ++y)
        for (int x = drawn.left; x < drawn.right; ++x) {
            // Shifts by the distance between the boxes: with drawn.left 60 and onPage.left 70, x
            // 65 is looked up at 75. A place off the page's right or bottom edge counts as white.
            const int px = x - drawn.left + onPage.left, py = y - drawn.top + onPage.top;
            const UInt32 printedPixel =
                px < page.width && py < page.height ? page.At(px, py) : 0xFFFFFF;
            if (screen(x, y) != 0xFFFFFF) ++ink;
            if (!Near(screen(x, y), printedPixel)) ++different;
        }
    // Two blank pictures would agree, so a least amount of ink is asked for. The allowance grows
    // with the picture: 5000 ink pixels allow fewer than 540 different ones.
    EXPECT_GT(ink, 1000);
    EXPECT_LT(different, ink / 10 + 40) << different << " of " << ink;
    DisposeGWorld(world);
}

} // namespace
