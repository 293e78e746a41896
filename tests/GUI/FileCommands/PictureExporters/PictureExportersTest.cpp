// The picture exporters: the world a drawer is rendered into, cleared to the background, its
// failures logged with their codes; the Quartz image of the world; and the file a save makes.

#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr Rect kBounds = {0, 0, 4, 8};
constexpr RGBColor kColour = {0x1234, 0x5678, 0x9ABC};
constexpr RGBColor kRed = {0xFFFF, 0, 0};

// A drawer of 32-bit pictures of the bounds that runs the drawing given and notes the port it
// drew into.
class TestDrawer : public SExportDrawer {
public:
    explicit TestDrawer(std::function<void()> draw = {}, Rect bounds = kBounds)
        : mDraw(std::move(draw)), mBounds(bounds) {}
    SInt16 GetDepth() const override { return 32; }
    CTabHandle GetColorTable() const override { return nullptr; }
    void GetBounds(Rect& bounds) const override { bounds = mBounds; }
    HORef<MCMProfileRef> GetProfile() const override { return nullptr; }
    void Draw() override {
        ++draws;
        GetPort(&port);
        if (mDraw) mDraw();
    }

    int draws = 0;
    GrafPtr port = nullptr;

private:
    std::function<void()> mDraw;
    Rect mBounds;
};

// A red rectangle from (2, 1) to (6, 3) through QuickDraw.
void PaintRed() {
    RGBForeColor(&kRed);
    const Rect r = {1, 2, 3, 6};
    PaintRect(&r);
}

// The world's pixels as the words stored, alpha included.
std::vector<UInt32> WordsOf(LGWorld& world) {
    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    std::vector<UInt32> words;
    for (SInt16 v = 0; v < kBounds.bottom; ++v)
        for (SInt16 h = 0; h < kBounds.right; ++h)
            words.push_back(reinterpret_cast<const UInt32*>(
                base + size_t(v) * size_t(GetPixRowBytes(pixels)))[h]);
    return words;
}

struct BackgroundCase {
    const char* name;
    std::optional<RGBColor> colour;
    UInt32 word; // every cleared pixel, 0xAARRGGBB
};

class CreateWorld : public testing::TestWithParam<BackgroundCase> {};

// The drawer draws once, into the new world, which is cleared first; the port current before
// is current again afterwards.
TEST_P(CreateWorld, ClearsEveryPixelToTheBackgroundBeforeTheDrawerDraws) {
    const BackgroundCase& c = GetParam();
    TestWorld outer(kBounds);
    std::vector<UInt32> seenByDrawer;
    TestDrawer drawer;
    std::unique_ptr<LGWorld> world(
        SGWorldExporter::CreateWorld(drawer, c.colour ? &*c.colour : nullptr));
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(drawer.draws, 1);
    EXPECT_EQ(drawer.port, world->GetMacGWorld());
    GrafPtr current = nullptr;
    GetPort(&current);
    EXPECT_EQ(current, outer.get());
    EXPECT_EQ(Edges(world->GetBounds()), Edges(kBounds));
    EXPECT_EQ(WordsOf(*world), std::vector<UInt32>(32, c.word));
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, CreateWorld,
    testing::Values(BackgroundCase{"none_is_transparent_black", std::nullopt, 0x00000000},
                    BackgroundCase{"colour_opaque", kColour, 0xFF12569A},
                    BackgroundCase{"white", RGBColor{0xFFFF, 0xFFFF, 0xFFFF}, 0xFFFFFFFF}),
    DescribedCaseName());

struct FailureCase {
    const char* name;
    std::function<void()> draw;
    Rect bounds;
    int logged;
};

class ExporterFailure : public testing::TestWithParam<FailureCase> {};

// No world and no image; the failure's code is logged and the port current before is current
// again.
TEST_P(ExporterFailure, GivesNoPictureAndLogsTheCode) {
    const FailureCase& c = GetParam();
    ErrorLogInTemporaryHome log;
    TestWorld outer(kBounds);
    TestDrawer drawer(c.draw, c.bounds);
    EXPECT_EQ(SGWorldExporter::CreateWorld(drawer, &kColour), nullptr);
    GrafPtr current = nullptr;
    GetPort(&current);
    EXPECT_EQ(current, outer.get());
    const SCGImageExporter exporter(drawer);
    EXPECT_EQ(exporter.Render(), nullptr);
    const std::string text = log.Text();
    EXPECT_NE(text.find("SGWorldExporter, Line " + std::to_string(c.logged) + ":"),
              std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ExporterFailure,
    testing::Values(
        FailureCase{"framework_exception", [] { LException::Throw(1234); }, kBounds, 1234},
        FailureCase{"error_number", [] { throw long(77); }, kBounds, 77},
        FailureCase{"other_exception", [] { throw std::runtime_error("x"); }, kBounds, 132},
        FailureCase{"empty_bounds", {}, Rect{0, 0, 0, 8}, 82}),
    DescribedCaseName());

struct ImageCase {
    const char* name;
    bool oneArgument;
    const RGBColor* colour;
    UInt32 untouched; // premultiplied 0xAARRGGBB
};

class CGImageExporter : public testing::TestWithParam<ImageCase> {};

// The image has the world's size and pixels: the drawing opaque, the rest the background; it is
// the caller's and outlives the exporter, and each render is an image of its own.
TEST_P(CGImageExporter, RendersTheWorldOnItsBackground) {
    const ImageCase& c = GetParam();
    TestDrawer drawer(PaintRed);
    CGImageRef first = nullptr;
    CGImageRef second = nullptr;
    {
        const auto exporter = c.oneArgument ? std::make_unique<SCGImageExporter>(drawer)
                                            : std::make_unique<SCGImageExporter>(drawer, c.colour);
        first = exporter->Render();
        second = exporter->Render();
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(CGImageGetWidth(first), 8u);
    EXPECT_EQ(CGImageGetHeight(first), 4u);
    std::vector<UInt32> expected(32, c.untouched);
    for (int v = 1; v < 3; ++v)
        for (int h = 2; h < 6; ++h)
            expected[size_t(v * 8 + h)] = 0xFFFF0000;
    EXPECT_EQ(PixelsOf(first), expected);
    EXPECT_EQ(PixelsOf(second), expected);
    CGImageRelease(first);
    CGImageRelease(second);
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, CGImageExporter,
    testing::Values(ImageCase{"white_by_default", true, nullptr, 0xFFFFFFFF},
                    ImageCase{"transparent_without_a_colour", false, nullptr, 0x00000000},
                    ImageCase{"the_colour_given", false, &kColour, 0xFF12569A}),
    DescribedCaseName());

class ExporterSave : public ToolboxFileTest::FileTest {};

// The image exporter writes nothing into the file its save makes: a file that was there is
// replaced by an empty one of the creator and type.
TEST_F(ExporterSave, ReplacesTheFileByAnEmptyOneOfTheTypeAndCreator) {
    ToolboxFileTest::WriteFile(Work() / "picture", "old bytes");
    TestDrawer drawer;
    const MFileSpec file = In(Work(), "picture");
    SCGImageExporter(drawer).Save(file, FourCC("ogle"), FourCC("PICT"));
    EXPECT_EQ(ToolboxFileTest::ReadFile(Work() / "picture"), "");
    FInfo info = {};
    file.GetFinderInfo(info);
    EXPECT_EQ(info.fdType, FourCC("PICT"));
    EXPECT_EQ(info.fdCreator, FourCC("ogle"));
}

} // namespace
