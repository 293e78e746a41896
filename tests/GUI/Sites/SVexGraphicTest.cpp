// The graphic structure of graphic and group sites: what it borrows and gives back, the record
// it fills, the Quartz path of bitmaps (cut, turned, fitted) and its reference renders.

#include "GUI/Sites/SVexGraphic.h"

#include "GUI/Sites/SSite.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_typefunctions.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/ImagePixels.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using placed_drawings::kCanvas;

// The tests use the first format for stored vector data and the second for graphics drawn from an
// image.
constexpr UInt16 kOwnFormat = 253;
constexpr UInt16 kPictFormat = 244;
// Written as 0xRRGGBB, the form in which NewImage takes pixels and PixelOf returns them.
constexpr UInt32 kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// An image of w x h pixels 0xRRGGBB (opaque), the pixel of each column and row from the function.
template <typename Pixel> CGImageAutoRef NewImage(int w, int h, Pixel pixel) {
    std::vector<UInt8> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const UInt32 p = pixel(x, y);
            // The bytes go in the order alpha, red, green, blue, as kCGImageAlphaFirst with 32
            // bits a pixel expects. Rows run from the top down.
            bytes.insert(bytes.end(), {0xFF, UInt8(p >> 16), UInt8(p >> 8), UInt8(p)});
        }
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image =
        CGImageCreate(size_t(w), size_t(h), 8, 32, size_t(w) * 4, rgb, kCGImageAlphaFirst, provider,
                      nullptr, false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    // The wrapper takes over the reference that CGImageCreate returned without adding one, so the
    // reference counts checked later start from 1.
    return CGImageAutoRef(image, false);
}

// Quadrants: red top left, green top right, blue bottom left, yellow bottom right.
CGImageAutoRef Quadrants(int w, int h) {
    return NewImage(w, h, [w, h](int x, int y) {
        // Each half starts at w / 2 or h / 2: in an image of 20 x 10, column 10 is already green
        // and row 5 already blue or yellow.
        return y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kYellow);
    });
}

// The pixel 0xRRGGBB of an image, read back by drawing it into memory.
UInt32 PixelOf(CGImageRef image, int x, int y) {
    // The pixels lie row after row from the top left, and the mask drops the alpha byte.
    return PixelsOf(image)[size_t(y) * CGImageGetWidth(image) + size_t(x)] & 0xFFFFFF;
}

// The graphics that tests make known by name, as the graphic registry would give them.
struct Graphics {
    // These handles belong to the fixture, which disposes of them in TearDown. The structures just
    // borrow them.
    std::map<std::string, Handle> data;
    std::map<std::string, CGImageAutoRef> images;
    // Handles given back, in order. A handle listed twice, or missing, shows borrowing and
    // returning out of balance.
    std::vector<Handle> released;
};
// The lookup functions below capture nothing, so they reach the running test's graphics through
// this pointer. It is valid between SetUp and TearDown.
Graphics* sGraphics = nullptr;

// Stands in for the graphic registry with functions that find stored data, find an image and take
// data back.
const SVexStruct::GraphicLookup kLookup = {
    [](Site* site) -> Handle {
        const auto found = sGraphics->data.find(site->kind.miscGraphicName);
        // A name that is not known gives null, which leads the structure on to ask for an image.
        return found != sGraphics->data.end() ? found->second : nullptr;
    },
    [](Site* site) {
        const auto found = sGraphics->images.find(site->kind.miscGraphicName);
        return found != sGraphics->images.end() ? found->second : CGImageAutoRef();
    },
    [](Handle data, const Site*) {
        // Giving back is noted and nothing is disposed of, so a test can still examine the handle
        // afterwards.
        sGraphics->released.push_back(data);
        return true;
    },
    nullptr, nullptr};

// Joins a screen device with the library's graphic functions and the lookup above, so that a
// site's structure can be built and drawn without the real registry.
class GraphicStructure : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        InstallGraphicFunctions();
        sGraphics = &mGraphics;
        // Comes after sGraphics is set, because the installed functions dereference it without a
        // check.
        SVexStruct::InstallGraphicLookup(&kLookup);
    }
    void TearDown() override {
        // The lookup is removed before the pointer is cleared and the data disposed of, so nothing
        // can reach graphics that are gone.
        SVexStruct::InstallGraphicLookup(nullptr);
        sGraphics = nullptr;
        for (auto& entry : mGraphics.data)
            DisposeHandle(entry.second);
        installedTypeObjectFunctions = {};
        ScreenDeviceTest::TearDown();
    }

    // A graphic site of the name and format, framed w x h about (x, y) of the canvas.
    HORef<SSite> NewGraphicSite(const char* name, UInt16 format, UInt16 w = 150, UInt16 h = 90,
                                SInt16 x = 80, SInt16 y = 50, UInt16 kind = kGraphicSite) {
        HORef<SSite> site = new SSite(kind, 0, APoint{x, y}, w, h, 1, nullptr);
        Site& s = site->GetSite();
        std::strcpy(s.kind.miscGraphicName, name);
        s.miscGraphicCategory = format;
        // With this alignment the frame lies centred about the point: 150 x 90 about (80, 50) runs
        // from 5 to 155 across and from 5 to 95 down.
        s.alignment = 0x11;
        return site;
    }
    // Stores a copy of the bytes under a name that the lookup can find. Use a name once in a test,
    // since a second handle would replace the first in the map and the first would not be disposed
    // of.
    Handle AddData(const std::string& name, const std::vector<UInt8>& bytes) {
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        mGraphics.data[name] = h;
        return h;
    }
    // Source and destination are the same rectangle without a turn, so positions on the canvas
    // equal those in the site.
    static Mapping Identity(const Rect& r = kCanvas) { return Mapping{r, Rotangle{r, 0, 0}}; }
    // With no data given, the structure asks the lookup. Otherwise it uses the caller's handle.
    // The result owns the structure, and its end gives back what was borrowed.
    static std::unique_ptr<SVexStruct> Build(Site& site, UInt16 options = 0,
                                             Handle data = nullptr) {
        return std::unique_ptr<SVexStruct>(
            SVexStruct::BuildVexStructure(&site, nullptr, options, 1, CGImageAutoRef(), data));
    }
    // The reference points into the structure and must not outlive it. A structure of another
    // class makes the cast throw, which fails the test.
    static const VexGraphic& RecordOf(const std::unique_ptr<SVexStruct>& s) {
        return dynamic_cast<SVexGraphic&>(*s).Record();
    }

    Graphics mGraphics;
};

TEST_F(GraphicStructure, BorrowsStoredDataForItsLifeAndGivesItBackAsItWas) {
    Handle data = AddData("house", reference_graphics::ColouredGraphic());
    // Makes the handle purgeable first, so that both the protection during the loan and the return
    // to the old state show in its flags.
    HPurge(data);
    const UInt16 flags = GlobalFlags(data);
    HORef<SSite> site = NewGraphicSite("house", kOwnFormat);
    site->GetSite().miscGraphicColor = 0x0003;
    site->GetSite().miscGraphicMonoColor = 0x0005;
    {
        auto structure = Build(site->GetSite(), 0x4000);
        const VexGraphic& record = RecordOf(structure);
        EXPECT_EQ(record.graphicData, data);
        EXPECT_EQ(record.graphicFormat, kOwnFormat);
        EXPECT_EQ(record.image, nullptr);
        // The option 0x4000 turns into level -4 in the record, and after the structure has gone
        // the site holds the same level.
        EXPECT_EQ(record.doLevel, -4);
        EXPECT_EQ(record.colorSpecial, 0x0003);
        EXPECT_FALSE(structure->DontDraw());
        EXPECT_NE(GlobalFlags(data), flags); // kept from purging while borrowed
        EXPECT_TRUE(mGraphics.released.empty());
    }
    EXPECT_EQ(GlobalFlags(data), flags);
    // The data are given back exactly once, when the structure is destroyed.
    EXPECT_EQ(mGraphics.released, std::vector<Handle>{data});
    EXPECT_EQ(site->GetSite().doLevel, UInt16(-4));

    // Monochrome drawing takes the site's monochrome colour word.
    EXPECT_EQ(RecordOf(Build(site->GetSite(), 0x8000)).colorSpecial, 0x0005);
}

TEST_F(GraphicStructure, KeepsADataHandleTheCallerGave) {
    Handle given = AddData("given", reference_graphics::ColouredGraphic());
    // The lookup does not know this site's name, so the data can have come only from the handle
    // passed in.
    HORef<SSite> site = NewGraphicSite("other", kOwnFormat);
    const UInt16 flags = GlobalFlags(given);
    {
        auto structure = Build(site->GetSite(), 0x2000, given);
        EXPECT_EQ(RecordOf(structure).graphicData, given);
        EXPECT_EQ(RecordOf(structure).doLevel, -1);
        // An update's second structure shares the handle; neither gives it to the registry.
        structure->Update(nullptr);
    }
    // The caller still owns the handle: it is not reported as released, and its flags are as they
    // were before.
    EXPECT_TRUE(mGraphics.released.empty());
    EXPECT_EQ(GlobalFlags(given), flags);
}

TEST_F(GraphicStructure, TakesTheSiteImageWhenThereIsNoStoredData) {
    const CGImageAutoRef image = Quadrants(4, 4);
    // The name has an image but no stored data, so the lookup for data answers null and the image
    // is used.
    mGraphics.images["photo"] = image;
    HORef<SSite> site = NewGraphicSite("photo", kPictFormat);
    {
        auto structure = Build(site->GetSite());
        EXPECT_EQ(RecordOf(structure).graphicData, nullptr);
        EXPECT_EQ(RecordOf(structure).image, image.Get());
        EXPECT_EQ(image.GetRefCount(), 3); // the test's, the registry's and the structure's
    }
    // The structure's own reference has gone with it.
    EXPECT_EQ(image.GetRefCount(), 2);
}

TEST_F(GraphicStructure, HasNothingToDrawWithoutAGraphic) {
    HORef<SSite> unknown = NewGraphicSite("unknown", kOwnFormat);
    HORef<SSite> unnamed = NewGraphicSite("", kOwnFormat);
    EXPECT_TRUE(Build(unknown->GetSite())->DontDraw());
    auto structure = Build(unnamed->GetSite());
    EXPECT_TRUE(structure->DontDraw());
    // An empty name clears the format as well, although the site still says kOwnFormat.
    EXPECT_EQ(RecordOf(structure).graphicFormat, 0);
}

TEST_F(GraphicStructure, OfAGroupHoldsNoGraphicDrawsNothingAndIsBoundedByItsFrame) {
    AddData("house", reference_graphics::ColouredGraphic());
    // The group carries a name that the lookup does know, so an empty record proves that the kind
    // decides and not a failed search.
    HORef<SSite> group = NewGraphicSite("house", kOwnFormat, 150, 90, 80, 50, kGroupSite);
    DeviceWorld& world = OpenScreen(kCanvas);
    // Taken before anything is drawn, to show that drawing a group leaves every pixel alone.
    const std::string blank = world.Picture(kCanvas);
    auto structure = Build(group->GetSite(), 0x4000);
    const VexGraphic& record = RecordOf(structure);
    EXPECT_EQ(record.graphicData, nullptr);
    EXPECT_EQ(record.image, nullptr);
    EXPECT_EQ(record.graphicFormat, 0);
    EXPECT_EQ(record.doLevel, -1); // whatever the caller asked
    EXPECT_EQ(mGraphics.data.size(), 1u);
    structure->Draw(nullptr, Identity());
    EXPECT_EQ(world.Picture(kCanvas), blank);
    Rect bounds;
    structure->GetBoundingRect(bounds);
    // The frame 150 x 90 about (80, 50).
    EXPECT_EQ((std::vector<SInt16>{bounds.top, bounds.left, bounds.bottom, bounds.right}),
              (std::vector<SInt16>{5, 5, 95, 155}));
}

TEST_F(GraphicStructure, GivesBorrowedDataBackWhenItCannotBeMade) {
    Handle data = AddData("house", reference_graphics::ColouredGraphic());
    HORef<SSite> site = NewGraphicSite("house", kOwnFormat);
    // The invalid effect makes building fail after the data were borrowed. No structure exists
    // then whose end could return them, so the failed construction has to do it.
    site->GetSite().effectCode = 0xFFFF; // no such effect
    EXPECT_ANY_THROW(Build(site->GetSite()));
    EXPECT_EQ(mGraphics.released, std::vector<Handle>{data});
}

TEST_F(GraphicStructure, DrawsAVectorGraphicThroughTheLibrary) {
    AddData("house", reference_graphics::ColouredGraphic());
    HORef<SSite> site = NewGraphicSite("house", kOwnFormat);
    // The level has to ask for drawing. Once the graphic is drawn it is back at 0.
    site->GetSite().doLevel = kRedoAll;
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    DeviceWorld& world = Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    // The structure is a temporary that ends with this statement, so the level read next is the
    // one it left in the site.
    Build(site->GetSite())->Draw(nullptr, Identity());
    EXPECT_EQ(site->GetSite().doLevel, 0);
    reference_images::CompareWithReference(world, "sites_graphic");
}

// Both sites draw into the same world, the cropped one first. A crop that stayed set would cut the
// second site as well, and the same point tells the two apart.
TEST_F(GraphicStructure, LeavesNoCropBehindForTheNextSite) {
    AddData("house", reference_graphics::ColouredGraphic());
    HORef<SSite> cropped = NewGraphicSite("house", kOwnFormat);
    HORef<SSite> whole = NewGraphicSite("house", kOwnFormat);
    // Crop values are fractions of 0x10000, so 0x8000 takes half of the width off the left.
    cropped->GetSite().crop = Unrectangle{0x8000, 0, 0, 0}; // the right half only
    cropped->GetSite().hasCrop = 1;
    for (DeviceWorld::Mode mode : {DeviceWorld::kQuickDraw, DeviceWorld::kQuartz}) {
        // Drawing leaves the level at 0, so it must be raised again before the second mode or
        // nothing would be drawn there.
        for (HORef<SSite> site : {cropped, whole})
            site->GetSite().doLevel = kRedoAll;
        DeviceWorld& world = OpenScreen(kCanvas, mode);
        Build(cropped->GetSite())->Draw(nullptr, Identity());
        // The frame runs from 5 to 155, so the point at 18 lies in the left half that is cut away.
        EXPECT_EQ(world.At(18, 20) & 0xFFFFFF, 0xFFFFFFu) << mode; // cut away
        Build(whole->GetSite())->Draw(nullptr, Identity());
        EXPECT_EQ(world.At(18, 20) & 0xFFFFFF, kRed) << mode; // the second site is whole
    }
}

TEST_F(GraphicStructure, DrawsABitmapCutAndTurnedIntoTheQuartzContext) {
    mGraphics.images["photo"] = Quadrants(120, 80);
    HORef<SSite> site = NewGraphicSite("photo", kPictFormat, 120, 80, 80, 50);
    Site& s = site->GetSite();
    s.placement.baselineAngle = 0x0800;         // an eighth of a right angle
    s.crop = Unrectangle{0x4000, 0x4000, 0, 0}; // a quarter off the left and off the top
    s.hasCrop = 1;
    s.doLevel = kRedoAll;
    DeviceWorld& world = OpenScreen(kCanvas, DeviceWorld::kQuartz);
    Build(s)->Draw(nullptr, Identity());
    // Drawing stores the cut image in the site, where later drawing can find it.
    ASSERT_NE(s.cropImage.Get(), nullptr);
    // Cut by the crop of the turned bounds: less than the whole image.
    EXPECT_LT(CGImageGetWidth(s.cropImage.Get()), 120u);
    EXPECT_LT(CGImageGetHeight(s.cropImage.Get()), 80u);
    EXPECT_EQ(s.isReplacing, 1); // the site fits its frame to the cut image next
    reference_images::CompareWithReference(world, "sites_picture_cropped_turned");
}

TEST_F(GraphicStructure, CutsTheSitesImageToTheCropOnceAndKeepsIt) {
    // The image has two pixels for each unit of the frame in both directions, so a crop given in
    // frame units must be scaled by two.
    const CGImageAutoRef image = Quadrants(200, 40);
    HORef<SSite> site = NewGraphicSite("photo", kPictFormat, 100, 20, 50, 10);
    mGraphics.images["photo"] = image;
    OpenScreen(kCanvas, DeviceWorld::kQuartz);
    auto structure = Build(site->GetSite());
    auto& graphic = dynamic_cast<SVexGraphic&>(*structure);
    // A copy of the record is passed, so whatever the call changes in it leaves the structure's
    // own record alone.
    VexGraphic record = graphic.Record();
    // The right half of a frame 100 wide: 100 pixels of the image from pixel 100 on.
    const CGRect frame = CGRectMake(0, 80, 100, 20);
    // The crop is a global rectangle in the same coordinates as the frame. From 50 to 100 of the
    // frame is pixel 100 to 200 of the image, and the full height stays at 40.
    gCGCrop = CGRectMake(50, 80, 50, 20);
    CGImageRef cut = graphic.GetCroppedImage(&record, frame);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(CGImageGetWidth(cut), 100u);
    EXPECT_EQ(CGImageGetHeight(cut), 40u);
    // The right half has green at its top and yellow at its bottom, which proves both the side
    // taken and that the cut is not upside down.
    EXPECT_EQ(PixelOf(cut, 0, 0), kGreen);
    EXPECT_EQ(PixelOf(cut, 99, 39), kYellow);
    // A different crop is set on purpose. The same pointer must come back, so the kept image is
    // not cut again while the site has one.
    gCGCrop = CGRectMake(0, 80, 10, 10);
    EXPECT_EQ(graphic.GetCroppedImage(&record, frame), cut); // kept in the site
}

struct CutCase {
    const char* name;
    // Counted in image pixels from the top left corner. It may reach outside the image, and even
    // hold values that are no numbers.
    CGRect pixels;
    int width, height; // 0: no image
    UInt32 topLeft;
};

// Lets a failing case print its name instead of its raw bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageCut : public testing::TestWithParam<CutCase> {};

TEST_P(ImageCut, StaysWithinTheImage) {
    // Fractions are cut off towards zero: 10.7 and 3.9 give column 10 and a width of 3. A
    // rectangle past the far edges is shortened, so from (15, 8) just 5 x 2 of 20 x 10 remain. One
    // that starts before the image is moved to 0 and keeps its size, so 8 x 8 from (-5, -5) stays
    // 8 x 8.
    const CutCase& c = GetParam();
    ErrorLogInTemporaryHome log;
    const CGImageAutoRef image = Quadrants(20, 10);
    // The cut comes back with a reference that the caller owns, and the wrapper releases it.
    const CGImageAutoRef cut(SVexGraphic::GetCroppedImagePreTiger(image.Get(), c.pixels), false);
    if (c.width == 0) {
        EXPECT_EQ(cut.Get(), nullptr);
        // A refused rectangle is reported in the error log as well as answered with null, while a
        // successful cut must log nothing.
        EXPECT_NE(log.Text().find("SVexGraphic"), std::string::npos);
        return;
    }
    ASSERT_NE(cut.Get(), nullptr);
    EXPECT_EQ(int(CGImageGetWidth(cut.Get())), c.width);
    EXPECT_EQ(int(CGImageGetHeight(cut.Get())), c.height);
    EXPECT_EQ(PixelOf(cut.Get(), 0, 0), c.topLeft);
    EXPECT_EQ(log.Text().find("SVexGraphic"), std::string::npos);
}

// Each cut is released at the end of its case, and with it the pixel block as it was
// allocated, wherever in the block the cut starts.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, ImageCut,
    testing::Values(CutCase{"whole", CGRectMake(0, 0, 20, 10), 20, 10, kRed},
                    CutCase{"bottom right quadrant", CGRectMake(10, 5, 10, 5), 10, 5, kYellow},
                    CutCase{"fractions truncated", CGRectMake(10.7f, 0.9f, 3.9f, 2.2f), 3, 2,
                            kGreen},
                    CutCase{"past the right and bottom", CGRectMake(15, 8, 30, 30), 5, 2, kYellow},
                    CutCase{"before the left and top", CGRectMake(-5, -5, 8, 8), 8, 8, kRed},
                    CutCase{"outside", CGRectMake(25, 0, 5, 5), 0, 0, 0},
                    CutCase{"empty", CGRectMake(2, 2, 0, 4), 0, 0, 0},
                    CutCase{"not a number", CGRectMake(NAN, 0, INFINITY, 5), 0, 0, 0}),
    DescribedCaseName());

TEST_F(GraphicStructure, LeavesTheQuartzPathWhenItCannotTakeIt) {
    mGraphics.images["photo"] = Quadrants(4, 4);
    HORef<SSite> site = NewGraphicSite("photo", kPictFormat);
    auto structure = Build(site->GetSite());
    auto& graphic = dynamic_cast<SVexGraphic&>(*structure);
    VexGraphic record = graphic.Record();
    {
        ErrorLogInTemporaryHome log;
        // Without a Quartz context the image cannot be drawn, so the call logs 539 and answers
        // false.
        OpenScreen(kCanvas); // QuickDraw only
        EXPECT_FALSE(graphic.DrawCGImage(&record, nullptr));
        EXPECT_NE(log.Text().find("539"), std::string::npos);
    }
    record.doLevel = 0; // drawn already: the library's own bitmap drawing takes it
    OpenScreen(kCanvas, DeviceWorld::kQuartz);
    EXPECT_FALSE(graphic.DrawBitmapGraphic(&record, nullptr));
    // A level that asks for drawing sends the same record down the Quartz path again.
    record.doLevel = -1;
    EXPECT_TRUE(graphic.DrawBitmapGraphic(&record, nullptr));
}

TEST_F(GraphicStructure, FitsABeingReplacedImageIntoItsFrameWithItsProportions) {
    mGraphics.images["photo"] = NewImage(40, 40, [](int, int) { return kBlue; });
    HORef<SSite> site = NewGraphicSite("photo", kPictFormat, 120, 60, 80, 50);
    // This flag makes drawing keep the image's proportions rather than stretch it over the frame.
    site->GetSite().isReplacing = 1;
    DeviceWorld& world = OpenScreen(kCanvas, DeviceWorld::kQuartz);
    auto structure = Build(site->GetSite());
    auto& graphic = dynamic_cast<SVexGraphic&>(*structure);
    VexGraphic record = graphic.Record();
    // The smaller of the two scales wins: 120 / 40 is 3 and 60 / 40 is 1.5, so the image becomes
    // 60 x 60 and runs from 50 to 110 across. The points at 52 and at 47 and 113 lie just inside
    // and just outside of it.
    ASSERT_TRUE(graphic.DrawCGImage(&record, nullptr));
    // A square 60 x 60 in the middle of the frame from (20, 20) to (140, 80).
    EXPECT_EQ(world.At(80, 50) & 0xFFFFFF, kBlue);
    EXPECT_EQ(world.At(52, 22) & 0xFFFFFF, kBlue);
    EXPECT_EQ(world.At(47, 50) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(world.At(113, 50) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(GraphicRotation, TurnsAboutTheRectanglesCentre) {
    const CGRect r = CGRectMake(10, 20, 40, 20);
    // The rectangle's centre is (10 + 20, 20 + 10) = (30, 30), which the turn must leave in place.
    // The middle of the right edge, 20 to the right of it, ends up 20 above it at (30, 50).
    const CGAffineTransform t = SVexGraphic::GetRotationTransform(r, float(M_PI / 2));
    const CGPoint centre = CGPointApplyAffineTransform(CGPoint{30, 30}, t);
    const CGPoint corner = CGPointApplyAffineTransform(CGPoint{50, 30}, t);
    EXPECT_NEAR(centre.x, 30, 1e-4);
    EXPECT_NEAR(centre.y, 30, 1e-4);
    EXPECT_NEAR(corner.x, 30, 1e-4); // a quarter turn anticlockwise, y up
    EXPECT_NEAR(corner.y, 50, 1e-4);
    // A null context is accepted and answered with noErr.
    EXPECT_EQ(SVexGraphic::RotateContext(nullptr, r, 1.0f), noErr);
}

} // namespace
