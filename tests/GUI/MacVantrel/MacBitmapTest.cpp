#include "GUI/MacVantrel/MacBitmap.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_object_entry.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Support/CaseNames.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UInt32 kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr SInt16 kPictKind = 244;
constexpr SInt16 kPlainKind = 253;

// Bitmap data: the header, then rows of pixels 0xRRGGBB (32 bits) or indexes (8 bits).
Handle NewBitmapData(SInt16 kind, SInt16 depth, const Rect& bounds,
                     const std::function<UInt32(int, int)>& pixel, size_t cut = 0) {
    BitmapHeaderFields fields{};
    fields.bounds = bounds;
    fields.depth = depth;
    fields.kind = kind;
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    const size_t bytesPerPixel = depth == 8 ? 1 : 4;
    std::vector<UInt8> bytes(BitmapHeader::kSize);
    WriteBitmapHeader(fields, bytes.data());
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const UInt32 value = pixel(column, row);
            if (bytesPerPixel == 1) {
                bytes.push_back(UInt8(value));
            } else {
                const UInt8 argb[] = {0, UInt8(value >> 16), UInt8(value >> 8), UInt8(value)};
                bytes.insert(bytes.end(), argb, argb + 4);
            }
        }
    bytes.resize(bytes.size() - cut);
    Handle data = NewHandle(Size(bytes.size()));
    std::memcpy(*data, bytes.data(), bytes.size());
    return data;
}

// A 2 by 2 picture: red, green above blue, yellow; 8-bit indexes 1, 2 above 3, 4 of the
// picture's own table.
UInt32 Quadrant(int column, int row) {
    const UInt32 colors[2][2] = {{kRed, kGreen}, {kBlue, kYellow}};
    return colors[row][column];
}
UInt32 QuadrantIndex(int column, int row) {
    return UInt32(1 + column + 2 * row);
}
const RGBColor kOwnTable[] = {
    {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0xFFFF, 0xFFFF, 0}};

UInt32 Pixel(const RGBColor& c) {
    return UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
}

// What the picture importers do when they are asked for a bitmap over stored data; a test can
// make them fail.
std::function<void()> sImporterFailure;

SBitmap* ImportFromData(SInt16, char* data, ImportBitmapSpec& spec, SProgressCallback* callback) {
    if (sImporterFailure) sImporterFailure();
    auto* bitmap = new SBitmap(data, spec, callback);
    BitmapHeaderFields header{};
    if (ReadBitmapHeader(data, spec.dataSize, header) && header.depth == 8)
        bitmap->SetImageClut(QDNewColorTable(kOwnTable, 5));
    return bitmap;
}

class MacBitmapTest : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        MacBitmap::InstallBitmapDrawing();
        SBitmap::SetImporters({&ImportFromData, nullptr, nullptr});
    }
    void TearDown() override {
        for (Handle h : mHandles)
            DisposeHandle(h);
        sImporterFailure = nullptr;
        SBitmap::ResetClassState();
        installedBitmapGraphicData = nullptr;
        installedTypeObjectFunctions.bitmapDrawer = nullptr;
        ScreenDeviceTest::TearDown();
    }

    Handle Keep(Handle h) {
        mHandles.push_back(h);
        return h;
    }
    // A graphic record of the picture in a square 20 wide about (20, 20), to be drawn anew.
    VexGraphic Graphic(Handle data, UInt16 angle = 0, UInt16 format = kPictKind) {
        VexGraphic g{};
        g.placement = MakeFrame(20, 20, 20, 20, angle);
        g.graphicData = data;
        g.graphicFormat = format;
        g.doLevel = -1;
        return g;
    }
    VexGraphic Quadrants(UInt16 angle = 0) {
        return Graphic(Keep(NewBitmapData(kPictKind, 32, MakeRect(0, 0, 2, 2), Quadrant)), angle);
    }
    static UInt16 Draw(VexGraphic& g) { return VextypeDrawGraphic(nullptr, 0, &g, nullptr); }
    // The four quadrants of the square, left to right and top to bottom.
    std::vector<UInt32> Corners() {
        return {mWorld->At(14, 14), mWorld->At(25, 14), mWorld->At(14, 25), mWorld->At(25, 25)};
    }
    bool Blank() {
        for (SInt16 v = 0; v < 40; v += 3)
            for (SInt16 h = 0; h < 40; h += 3)
                if (mWorld->At(h, v) != kWhite) return false;
        return true;
    }

    std::vector<Handle> mHandles;
};

struct TreatmentCase {
    const char* name;
    SInt16 depth;
    UInt16 modifiers;
    UInt16 colorSpecial;
    std::vector<UInt32> corners;
};

void PrintTo(const TreatmentCase& c, std::ostream* os) {
    *os << c.name;
}

class BitmapTreatment : public MacBitmapTest, public testing::WithParamInterface<TreatmentCase> {};

// Pixels of 32 bits are changed by the pixel copy, those of 8 bits through the picture's own
// colour table.
TEST_P(BitmapTreatment, ReachesTheOffscreenDevice) {
    const TreatmentCase& c = GetParam();
    Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
    Handle data =
        Keep(c.depth == 8 ? NewBitmapData(kPictKind, 8, MakeRect(0, 0, 2, 2), QuadrantIndex)
                          : NewBitmapData(kPictKind, 32, MakeRect(0, 0, 2, 2), Quadrant));
    VexGraphic g = Graphic(data);
    g.modifiers = c.modifiers;
    g.colorSpecial = c.colorSpecial;
    ASSERT_EQ(Draw(g), 0);
    EXPECT_EQ(Corners(), c.corners);
    EXPECT_EQ(g.doLevel, 0);
    EXPECT_EQ(mWorld->At(5, 5), kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    MacBitmap, BitmapTreatment,
    testing::Values(
        TreatmentCase{"plain", 32, 0, 0, {kRed, kGreen, kBlue, kYellow}},
        TreatmentCase{"flipped across", 32, 0x0200, 0, {kGreen, kRed, kYellow, kBlue}},
        TreatmentCase{"flipped upside down", 32, 0x0001, 0, {kBlue, kYellow, kRed, kGreen}},
        TreatmentCase{"reversed", 32, 0, 0x2000, {0x00FFFF, 0xFF00FF, 0xFFFF00, kBlue}},
        TreatmentCase{"lightened", 32, 0, 0x4000, {0xFF8080, 0x80FF80, 0x8080FF, 0xFFFF80}},
        TreatmentCase{
            "reversed and lightened", 32, 0, 0x6000, {0x80FFFF, 0xFF80FF, 0xFFFF80, 0x8080FF}},
        TreatmentCase{"own table", 8, 0, 0, {kRed, kGreen, kBlue, kYellow}},
        TreatmentCase{"own table reversed", 8, 0, 0x2000, {0x00FFFF, 0xFF00FF, 0xFFFF00, kBlue}},
        TreatmentCase{
            "own table lightened", 8, 0x0200, 0x4000, {0x80FF80, 0xFF8080, 0xFFFF80, 0x8080FF}}),
    DescribedCaseName());

// With transform colours every entry of the picture's table becomes the palette colour that
// the transform table gives its grey level; here one colour for all.
TEST_F(MacBitmapTest, TransformColoursReplaceTheOwnTable) {
    Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
    const UInt32 index = 0x40;
    std::vector<UInt32> transform(23, index);
    VexGraphic g = Graphic(Keep(NewBitmapData(kPictKind, 8, MakeRect(0, 0, 2, 2), QuadrantIndex)));
    g.colorSpecial = 0x8000 | 0x2000; // reversal has no say beside transform colours
    g.colorTable = transform.data();
    ASSERT_EQ(Draw(g), 0);
    const UInt32 expected = Pixel(MatchDefaultIndexToColorPalette(SInt16(index)));
    EXPECT_EQ(Corners(), std::vector<UInt32>(4, expected));
}

// The placement takes the picture's proportions and keeps the side that fits.
TEST_F(MacBitmapTest, ThePlacementTakesThePicturesProportions) {
    struct Case {
        SInt16 width, height;
        UInt16 fittedLength, fittedBreadth;
    };
    for (const Case& c :
         {Case{200, 100, 100, 50}, Case{100, 200, 50, 100}, Case{30, 30, 100, 100}}) {
        Open(kOffscreenDevice, MakeRect(0, 0, 200, 200), DeviceWorld::kQuickDraw);
        Handle data = NewBitmapData(kPictKind, 32, MakeRect(0, 0, c.width, c.height),
                                    [](int, int) { return kBlue; });
        HLock(data);
        VexGraphic g = Graphic(data);
        Typegraphic form{};
        SetTypegraphic(&form, &g);
        form.placement = MakeFrame(100, 100, 100, 100);
        form.graphicData = *data;
        form.graphicSize = UInt32(GetHandleSize(data));
        EXPECT_EQ(MacBitmap::DrawBitmapGraphic(&form, &g, nullptr), 0);
        EXPECT_EQ(form.placement.length, c.fittedLength) << c.width << " x " << c.height;
        EXPECT_EQ(form.placement.breadth, c.fittedBreadth) << c.width << " x " << c.height;
        EXPECT_EQ(form.doLevel, 0);
        Rect drawn;
        BoundPlacement(&drawn, form.placement);
        EXPECT_EQ(mWorld->At(SInt16(drawn.left + 1), SInt16(drawn.top + 1)), kBlue);
        EXPECT_EQ(mWorld->At(SInt16(drawn.left - 2), SInt16(drawn.top - 2)), kWhite);
        DisposeHandle(data);
    }
}

// The entry function hands every bitmap format to the bitmap drawing.
TEST_F(MacBitmapTest, EveryBitmapFormatIsDrawnAsABitmap) {
    for (UInt16 format : {226, 237, 238, 246, 252}) {
        Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
        VexGraphic g = Quadrants();
        g.graphicFormat = format;
        EXPECT_EQ(Draw(g), 0) << format;
        EXPECT_EQ(Corners(), (std::vector<UInt32>{kRed, kGreen, kBlue, kYellow})) << format;
    }
}

TEST_F(MacBitmapTest, AGraphicWithNothingToRedrawIsNotDrawn) {
    Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
    VexGraphic g = Quadrants();
    g.doLevel = 0;
    EXPECT_EQ(Draw(g), 0);
    EXPECT_TRUE(Blank());
}

struct TurnCase {
    const char* name;
    UInt16 angle;
    // Points that the red top half and the blue bottom half reach, and one left white.
    SInt16 redH, redV, blueH, blueV, whiteH, whiteV;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class BitmapTurn : public MacBitmapTest, public testing::WithParamInterface<TurnCase> {};

// The pixels are turned by the device as it draws them, clockwise about the placement's centre.
TEST_P(BitmapTurn, IsDoneByTheDevice) {
    const TurnCase& c = GetParam();
    Open(kScreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    VexGraphic g = Graphic(Keep(NewBitmapData(kPictKind, 32, MakeRect(0, 0, 8, 8),
                                              [](int, int row) { return row < 4 ? kRed : kBlue; })),
                           c.angle);
    ASSERT_EQ(Draw(g), 0);
    EXPECT_EQ(g.doLevel, 0);
    EXPECT_EQ(mWorld->At(c.redH, c.redV), kRed);
    EXPECT_EQ(mWorld->At(c.blueH, c.blueV), kBlue);
    EXPECT_EQ(mWorld->At(c.whiteH, c.whiteV), kWhite);
}

INSTANTIATE_TEST_SUITE_P(MacBitmap, BitmapTurn,
                         testing::Values(TurnCase{"quarter", 0x4000, 26, 20, 14, 20, 20, 5},
                                         TurnCase{"half", 0x8000, 20, 26, 20, 14, 5, 20},
                                         TurnCase{"three quarters", 0xC000, 14, 20, 26, 20, 20, 35},
                                         TurnCase{"eighth", 0x2000, 26, 14, 14, 26, 11, 11}),
                         DescribedCaseName());

// A device that cannot turn pixels draws nothing and loses nothing: the graphic keeps its do
// level, one line goes to the log, and a device that can turn them draws it next time.
TEST_F(MacBitmapTest, ATurnedBitmapWaitsForADeviceThatCanTurnIt) {
    ErrorLogInTemporaryHome log;
    for (SInt16 device : {kScreenDevice, kOffscreenDevice}) {
        Open(device, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
        VexGraphic g = Quadrants(0x4000);
        EXPECT_EQ(Draw(g), 0) << device;
        EXPECT_EQ(g.doLevel, -1) << device;
        EXPECT_TRUE(Blank()) << device;
    }
    const std::string text = log.Text();
    const std::string line = "GUI/MacVantrel/MacBitmap, Line 330";
    const size_t first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(line, first + 1), std::string::npos) << "one line for each drawing";
    Open(kScreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    VexGraphic g = Quadrants(0x4000);
    EXPECT_EQ(Draw(g), 0);
    EXPECT_EQ(g.doLevel, 0);
    EXPECT_FALSE(Blank());
}

// A new image of the 2 by 2 quadrants, its one reference the caller's.
CGImageRef NewQuadrantImage() {
    static const UInt8 pixels[] = {0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels, 16, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(2, 2, 8, 32, 8, rgb, kCGImageAlphaNoneSkipFirst, provider,
                                     nullptr, false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    return image;
}

// A held Quartz image is drawn instead of the data, turned about the centre of its upright
// bounds; the working form's do level is left as it is.
TEST_F(MacBitmapTest, AHeldImageIsDrawnThroughQuartz) {
    CGImageRef image = NewQuadrantImage();
    ASSERT_NE(image, nullptr);
    for (UInt16 angle : {UInt16(0), UInt16(0x4000)}) {
        Open(kScreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
        VexGraphic g = Graphic(nullptr, angle);
        g.image = image;
        EXPECT_EQ(Draw(g), 0);
        EXPECT_EQ(g.doLevel, -1);
        const std::vector<UInt32> upright = {kRed, kGreen, kBlue, kYellow};
        const std::vector<UInt32> turned = {kBlue, kRed, kYellow, kGreen};
        EXPECT_EQ(Corners(), angle == 0 ? upright : turned) << angle;
    }
    CGImageRelease(image);
}

// Without a context or a port the image is not drawn (logged with the failure's number), and
// the data is drawn instead where there is any.
TEST_F(MacBitmapTest, AnImageThatCannotBeDrawnGivesWayToTheData) {
    ErrorLogInTemporaryHome log;
    CGImageRef image = NewQuadrantImage();
    Open(kScreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
    VexGraphic g = Quadrants();
    g.image = image;
    Typegraphic form{};
    SetTypegraphic(&form, &g);
    EXPECT_FALSE(MacBitmap::DrawCGImage(&form, &g, nullptr));
    EXPECT_NE(log.Text().find("GUI/MacVantrel/MacBitmap, Line 116"), std::string::npos);
    EXPECT_EQ(Draw(g), 0);
    EXPECT_EQ(g.doLevel, 0);
    EXPECT_EQ(Corners(), (std::vector<UInt32>{kRed, kGreen, kBlue, kYellow}));
    thePort = nullptr;
    EXPECT_FALSE(MacBitmap::DrawCGImage(&form, &g, nullptr));
    EXPECT_NE(log.Text().find("GUI/MacVantrel/MacBitmap, Line 105"), std::string::npos);
    VexGraphic none = Graphic(nullptr);
    EXPECT_FALSE(MacBitmap::DrawCGImage(&form, &none, nullptr));
    CGImageRelease(image);
}

struct FailureCase {
    const char* name;
    std::function<void()> failure; // null: no importer serves the kind
    UInt16 drawResult;
    UInt16 dataResult;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class BitmapFailure : public MacBitmapTest, public testing::WithParamInterface<FailureCase> {};

// A bitmap object that cannot be made: nothing is drawn, the do level stays, and the failure
// becomes the library's code; the size query reports it too rather than a size it never read.
TEST_P(BitmapFailure, BecomesAResultCode) {
    const FailureCase& c = GetParam();
    if (c.failure)
        sImporterFailure = c.failure;
    else
        SBitmap::SetImporters({});
    Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
    VexGraphic g = Quadrants();
    EXPECT_EQ(Draw(g), c.drawResult);
    EXPECT_EQ(g.doLevel, -1);
    EXPECT_TRUE(Blank());
    GraphicData data{};
    EXPECT_EQ(GetGraphicData(nullptr, &data, g.graphicData, kPictKind, 0, 0), c.dataResult);
}

INSTANTIATE_TEST_SUITE_P(
    MacBitmap, BitmapFailure,
    testing::Values(
        FailureCase{"no importer", nullptr, 7, 7},
        FailureCase{"missing object", [] { LException::Throw(err_NilPointer); }, 13, 13},
        FailureCase{"missing object as a number", [] { throw SInt32(err_NilPointer); }, 13, 13},
        FailureCase{"framework failure", [] { LException::Throw(-50); }, UInt16(-50), UInt16(-50)},
        FailureCase{"code without low bits", [] { throw SInt32(0x30000); }, 1, 7},
        FailureCase{"other exception", [] { throw std::runtime_error("no"); }, 1, 7},
        FailureCase{"out of memory", [] { throw std::bad_alloc(); }, 13, 13}),
    DescribedCaseName());

// Rows that the data does not hold are refused, not read past.
TEST_F(MacBitmapTest, ATruncatedBitmapIsNotDrawn) {
    Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw);
    VexGraphic g = Graphic(Keep(NewBitmapData(kPictKind, 32, MakeRect(0, 0, 2, 2), Quadrant, 5)));
    EXPECT_EQ(Draw(g), 7);
    EXPECT_EQ(g.doLevel, -1);
    EXPECT_TRUE(Blank());
}

struct FormatCase {
    const char* name;
    UInt16 format;
    SInt16 kind;
    size_t size; // of the block, 0 for the whole header
    UInt16 result;
    SInt16 classIndex;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class BitmapFormat : public MacBitmapTest, public testing::WithParamInterface<FormatCase> {};

// The size of a bitmap or an EPS picture comes from its header's bounds; the class of a bitmap
// graphic is that of its format.
TEST_P(BitmapFormat, AnswersTheGraphicDataAndClass) {
    const FormatCase& c = GetParam();
    SBitmap::SetImporters({});
    BitmapHeaderFields fields{};
    fields.bounds = {10, 20, 110, 220};
    fields.depth = 32;
    fields.kind = c.kind;
    std::vector<UInt8> header(BitmapHeader::kSize);
    WriteBitmapHeader(fields, header.data());
    Handle graphic = Keep(NewHandle(Size(c.size != 0 ? c.size : header.size())));
    std::memcpy(*graphic, header.data(), size_t(GetHandleSize(graphic)));
    GraphicData data{};
    data.secondCount = 5;
    EXPECT_EQ(GetGraphicData(nullptr, &data, graphic, c.format, 0, 1), c.result);
    if (c.result == 0) {
        EXPECT_EQ(data.width, 200);
        EXPECT_EQ(data.height, 100);
        EXPECT_EQ(data.secondCount, 0);
    }
    EXPECT_EQ(GetGraphicClass(graphic, c.format), c.classIndex);
}

TEST_F(MacBitmapTest, BoundsInsideOutAreNoSize) {
    for (const Rect& bounds : {Rect{10, 220, 110, 20}, Rect{110, 20, 10, 220}}) {
        BitmapHeaderFields fields{};
        fields.bounds = bounds;
        fields.kind = kPlainKind;
        std::vector<UInt8> header(BitmapHeader::kSize);
        WriteBitmapHeader(fields, header.data());
        GraphicData data{};
        EXPECT_EQ(MacBitmap::GetBitmapGraphicData(nullptr, &data, header.data(),
                                                  UInt32(header.size()), 246, 0, 0),
                  7);
        EXPECT_EQ(data.width, 0);
        EXPECT_EQ(data.height, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MacBitmap, BitmapFormat,
    testing::Values(FormatCase{"EPS", 200, 200, 0, 0, 42},
                    FormatCase{"first indexed", 226, kPlainKind, 0, 0, -3},
                    FormatCase{"eight bit indexed", 237, kPlainKind, 0, 0, -10},
                    FormatCase{"first direct", 238, kPlainKind, 0, 0, 43},
                    FormatCase{"importer kind unserved", 239, 239, 0, 7, 43},
                    FormatCase{"PICT unserved", 244, kPictKind, 0, 7, 43},
                    FormatCase{"PNG", 246, kPlainKind, 0, 0, 43},
                    FormatCase{"last", 252, kPlainKind, 0, 0, 43},
                    FormatCase{"block shorter than a header", 246, kPlainKind, 60, 7, 43}),
    DescribedCaseName());

} // namespace
