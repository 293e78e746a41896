/*
 * Draws EPS files through the drawing library into a 32-bit offscreen world and checks the
 * resulting pixels, return codes and mementos. The fixture's Draw copies a file into a temporary
 * folder, builds its memento, hangs that on the caller's record and runs the drawer inside
 * OnTheWorld, which sets up the device and the global port and context and takes them down again.
 * Reference then has Ghostscript render the same file from the memento that Draw left behind, so
 * it may only be called after Draw. Other tests call DrawEPSGraphic, the region maker or the
 * picture maker directly, on the same world.
 */
#include "GUI/FileCommands/EPS/EPSPlacement.h"
#include "GUI/FileCommands/EPS/EPSText.h"
#include "GUI/FileCommands/EPS/SEps.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_edit.h"
#include "Drawlib/d_state.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typegraphic.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/PostScript/PSKit.h"
#include "Platform/Processes/ChildProcess.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDPortPNG.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(BM_TEST_DATA) / "eps";
constexpr SInt16 kWidth = 240;
constexpr SInt16 kHeight = 160;
// Colours here are 24 bits, red in the high byte; Pixel masks off the fourth byte so that its
// results compare with them.
constexpr UInt32 kWhite = 0xFFFFFF;

// Goes from path to FSRef to FSSpec. An FSRef can only be made for a file that exists, so the file
// has to be copied or written first.
MFileSpec SpecOf(const fs::path& path) {
    FSRef ref;
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    FSSpec spec{};
    EXPECT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);
    return MFileSpec(spec);
}

int Channel(UInt32 pixel, int shift) {
    return int((pixel >> shift) & 0xFF);
}

// The tolerance applies to each channel by itself and is inclusive: with 8, a channel may be off
// by 8 but not by 9.
bool Near(UInt32 a, UInt32 b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}

class EPSDrawing : public ::testing::Test {
protected:
    // The library's set-up is global, so it runs once before the first test; the world is made
    // anew for each test in SetUp.
    static void SetUpTestSuite() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        InstallEPSDrawing();
    }

    void SetUp() override {
        QL_PSI_Init_Screen(nullptr);
        // A Rect lists top, left, bottom, right, so the height comes before the width.
        const Rect bounds{0, 0, kHeight, kWidth};
        // The depth of 32 gives four bytes to a pixel, which Pixel counts on when it works out an
        // address.
        ASSERT_EQ(NewGWorld(&mWorld, 32, &bounds, nullptr, nullptr, 0), noErr);
    }
    void TearDown() override { DisposeGWorld(mWorld); }

    // The world filled with the colour, then the fixture drawn into the placement.
    UInt16 Draw(const std::string& fixture, Typegraphic& record, UInt32 background = kWhite) {
        const fs::path path = mHome.Root() / fixture;
        fs::copy_file(kData / fixture, path, fs::copy_options::overwrite_existing);
        SEps eps(SpecOf(path), 0, 200, nullptr);
        mMemento.reset(new MDisposeHandle<Handle>(eps.MakeMemento()));
        // The first star reaches the owner and the second the address of the handle's block. The
        // record only borrows that address: it is good until the next Draw replaces the memento or
        // the test ends.
        record.graphicData = **mMemento;
        // 100 is the smallest size at which a memento counts as usable.
        record.graphicSize = 100;
        // Starts at a value other than 0, so that a 0 afterwards shows the drawer set it.
        record.doLevel = -1;

        SetGWorld(mWorld, nullptr);
        // Multiplying by 257 spreads an 8-bit channel over QuickDraw's 16 bits: 0xA0 becomes
        // 0xA0A0 and 255 becomes 65535.
        const RGBColor fill{UInt16(Channel(background, 16) * 257),
                            UInt16(Channel(background, 8) * 257),
                            UInt16(Channel(background, 0) * 257)};
        RGBBackColor(&fill);
        const Rect all{0, 0, kHeight, kWidth};
        // EraseRect fills with the back colour, so the colour must be set before it.
        EraseRect(&all);
        return OnTheWorld([&] { return TypeEPSGraphicDrawer()(&record, nullptr, nullptr); });
    }

    // Runs the drawing on the screen device over a Quartz context of the world, which draws
    // paths as the screen does.
    template <typename Drawing> UInt16 OnTheWorld(Drawing drawing) {
        // The drawing finds its target through the globals theContext and thePort, so both are set
        // before it runs. Afterwards the device is finished while the context still exists, and
        // the globals are cleared so that nothing keeps a pointer to an ended context.
        SetGWorld(mWorld, nullptr);
        CGContextRef context = nullptr;
        QDBeginCGContext(mWorld, &context);
        ScreenDeviceFlags flags = {0, 0, 0, 32};
        InitDrawDevice(kScreenDevice, &flags);
        theContext = context;
        thePort = mWorld;
        const UInt16 result = drawing();
        FinisDrawDevice();
        QDEndCGContext(mWorld, &context);
        theContext = nullptr;
        thePort = nullptr;
        return result;
    }

    UInt32 Pixel(SInt16 x, SInt16 y) const {
        PixMapHandle pixels = GetGWorldPixMap(mWorld);
        const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
        UInt32 value;
        // Rows are stepped by the pixmap's row bytes, since a row may be padded beyond four bytes
        // times the width.
        std::memcpy(&value, base + size_t(y) * size_t(GetPixRowBytes(pixels)) + size_t(x) * 4, 4);
        return value & 0xFFFFFF;
    }

    // Ghostscript's own render of the same prologue (its numbers from the same bounds and
    // placement), the kit's page height moved to the bottom of a page of the world's size.
    QDPNGImage Reference(const std::string& fixture, const Placement& original) {
        const fs::path path = mHome.Root() / fixture;
        const auto& m = *reinterpret_cast<const EPSMementoHeaderT*>(**mMemento);
        // The work is done on a copy, so the caller's placement stays as it was given.
        Placement placement = original;
        const MRect observed = EPSMemento::ObservedBounds(m);
        const MRect declared = EPSMemento::PSBounds(m);
        MRect skewedDeclared = declared, skewedObserved = observed;
        // Without skew the skewed boxes are simply the plain ones. With it they come from
        // GetBoundsDependingOnSkew, which gets a record of its own over the same memento.
        if (placement.skew != 0) {
            Typegraphic copy{};
            copy.graphicData = **mMemento;
            copy.graphicSize = 100;
            SEps eps(static_cast<char*>(copy.graphicData), 100, nullptr, &copy);
            SEps::GetBoundsDependingOnSkew(SInt16(placement.skew), &copy, path.c_str(), eps,
                                           skewedDeclared, skewedObserved);
        }
        EPSPrologueNumbers numbers;
        EXPECT_TRUE(ComputeEpsPrologue(placement, observed, declared, skewedObserved,
                                       skewedDeclared, numbers));
        const fs::path program = mHome.Root() / "reference.ps";
        // The prologue counts y from the bottom of a page kPSPageHeight high. Shifting by kHeight
        // - kPSPageHeight brings that page's top, y = kPSPageHeight, to y = 160, the top of the
        // image. The gsave is the partner of the grestore with which the prologue ends.
        TestFiles::WriteFile(program, "0 " + std::to_string(kHeight - kPSPageHeight) +
                                          " translate gsave " +
                                          DrawPrologue(numbers, path.c_str()) + "\n");
        const fs::path png = mHome.Root() / "reference.png";
        ChildRun run;
        // At 72 dots per inch one PostScript unit is one pixel, so the 240 by 160 image matches
        // the world pixel for pixel. Safer mode refuses to read files that are not permitted,
        // hence the explicit permission for the fixture, and batch mode ends the process after the
        // program.
        run.arguments = {"gs",
                         "-dSAFER",
                         "-dBATCH",
                         "-dNOPAUSE",
                         "-dQUIET",
                         "-sDEVICE=pngalpha",
                         "-r72",
                         "-g" + std::to_string(kWidth) + "x" + std::to_string(kHeight),
                         "--permit-file-read=" + path.string(),
                         "-sOutputFile=" + png.string(),
                         program.string()};
        run.environment = {"PATH=/usr/bin:/bin"};
        // The function returns a value, so the fatal ASSERT macros cannot be used here. A failed
        // run carries on to the return, and the caller asserts the image's size before it looks at
        // pixels.
        EXPECT_TRUE(RunChild(run).exited);
        QDPNGImage image;
        EXPECT_EQ(QDReadPNG(png.c_str(), &image), noErr);
        return image;
    }

    GWorldPtr mWorld = nullptr;
    // Owns the block that the record's graphicData points into, which is why it outlives Draw:
    // Reference and the tests still read it afterwards.
    std::unique_ptr<MDisposeHandle<Handle>> mMemento;
    TemporaryHome mHome{"eps-drawing"};
};

// Angles count 65536 to the turn, so 16384 is a quarter turn. The cases cover upright,
// quarter-turned, 30-degree and skewed placements, and one that is both turned and skewed.
TEST_F(EPSDrawing, DrawsEachFixtureAsGhostscriptRendersIt) {
    struct {
        const char* fixture;
        UInt16 angle;
        UInt16 skew;
    } cases[] = {
        {"boxed.eps", 0, 0},    {"boxed.eps", 16384, 0}, {"boxed.eps", DegreesToAngle(30), 0},
        {"boxed.eps", 0, 4000}, {"ring.eps", 0, 0},      {"ring.eps", DegreesToAngle(30), 0},
        {"atend.eps", 0, 0},    {"text.eps", 0, 0},      {"unboxed.eps", DegreesToAngle(30), 4000},
        {"image.eps", 0, 0},    {"image.eps", 16384, 0}, {"image.eps", DegreesToAngle(30), 0},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.fixture) + " at " + std::to_string(c.angle) +
                                 " skew " + std::to_string(c.skew);
        Typegraphic record{};
        BuildRectanglePlacement(&record.placement, Rect{30, 40, 130, 200}, 4096);
        record.placement.baselineAngle = c.angle;
        record.placement.skew = c.skew;
        // Taken before drawing, because the drawer gets the record itself and can change its
        // placement; both renders must start from the same one.
        const Placement before = record.placement;
        ASSERT_EQ(Draw(c.fixture, record), 0) << name;
        EXPECT_EQ(record.doLevel, 0) << name << ": done";
        const QDPNGImage reference = Reference(c.fixture, before);
        ASSERT_EQ(reference.width, kWidth) << name;
        ASSERT_EQ(reference.height, kHeight);
        // Ink is counted on the reference alone and sets the allowance: 2000 inked pixels permit
        // fewer than 2000 / 10 + 40 = 240 differing ones. The minimum of 300 keeps two blank
        // images from passing as equal.
        int ink = 0, different = 0;
        for (SInt16 y = 0; y < kHeight; ++y)
            for (SInt16 x = 0; x < kWidth; ++x) {
                if (reference.At(x, y) != kWhite) ++ink;
                if (!Near(Pixel(x, y), reference.At(x, y), 96)) ++different;
            }
        EXPECT_GT(ink, 300) << name << ": the reference has ink";
        // Anti-aliased edges may differ; the inks must agree.
        EXPECT_LT(different, ink / 10 + 40) << name << ": " << different << " of " << ink;
    }
}

TEST_F(EPSDrawing, TheWorkedExampleLandsItsCorners) {
    // Box 0 0 100 50 onto left 10, top 20, right 210, bottom 120.
    const fs::path path = mHome.Root() / "corners.eps";
    TestFiles::WriteFile(path, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 50\n"
                               "0 0 0 setrgbcolor 0 0 100 50 rectfill\n");
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, Rect{20, 10, 120, 210}, 4096);
    SEps eps(SpecOf(path), 0, 200, nullptr);
    MDisposeHandle<Handle> memento(eps.MakeMemento());
    record.graphicData = *Handle(memento);
    record.graphicSize = 100;
    SetGWorld(mWorld, nullptr);
    const Rect all{0, 0, kHeight, kWidth};
    EraseRect(&all);
    // The 100 by 50 box doubles exactly onto the 200 by 100 placement, so its proportions need no
    // fitting and the edges fall on whole pixels.
    ASSERT_EQ(OnTheWorld([&] { return DrawEPSGraphic(&record, nullptr, nullptr); }), 0);
    struct {
        SInt16 x, y;
        bool ink;
    } points[] = {{11, 21, true}, {208, 21, true},   {11, 118, true}, {208, 118, true},
                  {8, 21, false}, {212, 118, false}, {11, 18, false}, {208, 122, false}};
    // Ink must be exactly black, so each point keeps at least a full pixel away from an edge and
    // its smoothing. With the left edge at 10, x = 11 lies inside and x = 8 outside.
    for (const auto& p : points)
        EXPECT_EQ(Pixel(p.x, p.y) == 0, p.ink) << p.x << "," << p.y;
}

TEST_F(EPSDrawing, ATransparentPictureKeepsTheBackgroundAroundItsInk) {
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, Rect{20, 60, 140, 180}, 4096);
    // Neither white nor the ring's colour, so a drawing that painted an opaque white page behind
    // the picture would be noticed.
    constexpr UInt32 kGreen = 0x20A040;
    ASSERT_EQ(Draw("ring.eps", record, kGreen), 0);
    // The ring 20..80 of the picture onto 60..180: its hole and its outside keep the green.
    EXPECT_TRUE(Near(Pixel(120, 80), kGreen, 8)) << "the hole";
    EXPECT_TRUE(Near(Pixel(62, 22), kGreen, 8)) << "outside the ring, inside the placement";
    // The ring's centre lands at 120,80 with an outer radius of 60. This point is 50 above the
    // centre and so on the band, while 62,22 is about 82 away and so outside.
    EXPECT_TRUE(Near(Pixel(120, 30), 0xFF8000, 24)) << "the ring itself";
}

TEST_F(EPSDrawing, AMementoImportedInPreviewModeIsMeasuredWhenFirstDrawn) {
    const fs::path path = mHome.Root() / "boxed.eps";
    fs::copy_file(kData / "boxed.eps", path);
    // Preview mode is a global switch. It is on only while the file is imported and is turned off
    // before the drawing, which must then do the measuring that the import left out.
    VextypeSetPreview(1);
    SEps eps(SpecOf(path), 0, 200, nullptr);
    VextypeSetPreview(0);
    MDisposeHandle<Handle> memento(eps.MakeMemento());
    // Refers into the same block that the record is given below, so what the drawing stores in the
    // memento can be read through it.
    auto& m = *reinterpret_cast<EPSMementoHeaderT*>(*Handle(memento));
    ASSERT_EQ(EPSMemento::Measured(m), 0u);
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, Rect{20, 60, 140, 180}, 4096);
    record.graphicData = *Handle(memento);
    record.graphicSize = 100;
    EXPECT_EQ(OnTheWorld([&] { return DrawEPSGraphic(&record, nullptr, nullptr); }), 0);
    EXPECT_EQ(EPSMemento::Measured(m), 1u);
    EXPECT_EQ(EPSMemento::PSBounds(m).right, 110);
    EXPECT_NE(Pixel(120, 50), kWhite) << "drawn at its first drawing";
}

TEST_F(EPSDrawing, ThePlacementsOutlineBecomesARegion) {
    Placement placement;
    BuildRectanglePlacement(&placement, Rect{20, 30, 70, 130}, 4096);
    RgnHandle region = NewRgn();
    SetGWorld(mWorld, nullptr);
    thePort = mWorld;
    ScreenDeviceFlags flags = {0, 0, 0, 32};
    // Unlike in OnTheWorld, no Quartz context is set up: the outline is taken on the offscreen
    // device with only the port set.
    InitDrawDevice(kOffscreenDevice, &flags);
    SEps::Placement2Rgn(placement, region);
    FinisDrawDevice();
    thePort = nullptr;
    struct {
        SInt16 x, y;
        bool inside;
    } points[] = {{32, 22, true},   {127, 67, true}, {80, 45, true}, {28, 45, false},
                  {132, 45, false}, {80, 18, false}, {80, 72, false}};
    // A Point holds its vertical coordinate first, hence y before x. The outline runs from 30 to
    // 130 across and 20 to 70 down, and the points near it lie at least two pixels to either side.
    for (const auto& p : points)
        EXPECT_EQ(PtInRgn(Point{p.y, p.x}, region) != 0, p.inside) << p.x << "," << p.y;
    DisposeRgn(region);
}

TEST_F(EPSDrawing, ATextRunsUnderTheErrorGuardAndAPictureIsLeftOpen) {
    EXPECT_EQ(SendPSI("1 2 add pop"), 0);
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, Rect{20, 60, 140, 180}, 4096);
    ASSERT_EQ(Draw("boxed.eps", record), 0);
    const fs::path path = mHome.Root() / "boxed.eps";
    // Built from the memento's bytes this time and not from the file; the Draw above supplied
    // them.
    SEps eps(static_cast<char*>(record.graphicData), 100, nullptr, &record);
    SetGWorld(mWorld, nullptr);
    // The path goes into the PostScript string unescaped, so this works only while the temporary
    // folder's path has no backslash or unbalanced parenthesis.
    std::string text = "(" + path.string() + ") run";
    Handle h = NewHandle(Size(text.size()));
    // The text is copied without a terminating zero; its length is the handle's size.
    std::memcpy(*h, text.data(), text.size());
    const Rect frame{0, 0, 50, 50};
    PicHandle picture = eps.GeneratePict(frame, h, nullptr);
    EXPECT_NE(picture, nullptr);
    // GeneratePict returns with the picture still recording, so it has to be closed before it can
    // be killed.
    ClosePicture();
    if (picture != nullptr) KillPicture(picture);
    DisposeHandle(h);
}

TEST_F(EPSDrawing, APictureThatDrawsNothingLeavesItsPlacement) {
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, Rect{20, 60, 140, 180}, 4096);
    const Placement before = record.placement;
    EXPECT_EQ(Draw("blank.eps", record), 0);
    // Drawing nothing counts as success, yet the placement must come back byte for byte, not
    // refitted to an empty box.
    EXPECT_EQ(std::memcmp(&before, &record.placement, sizeof before), 0);
    EXPECT_EQ(Pixel(120, 80), kWhite);
}

TEST_F(EPSDrawing, AGraphicWhoseFileIsGoneDrawsNothing) {
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, Rect{20, 60, 140, 180}, 4096);
    ASSERT_EQ(Draw("boxed.eps", record), 0);
    // The record and its memento stay intact, so the missing file is the one thing that differs
    // from the successful draw above.
    fs::remove(mHome.Root() / "boxed.eps");
    // Called outside OnTheWorld, with the global port and context null, so this checks the result
    // code alone.
    EXPECT_EQ(TypeEPSGraphicDrawer()(&record, nullptr, nullptr), 7);
}

} // namespace
