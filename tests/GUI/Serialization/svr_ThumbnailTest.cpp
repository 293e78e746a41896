// Thumbnails of container entries: a panel render scaled to the thumbnail sizes, compressed into
// 'THMB' items and read back; the scaling arithmetic; damaged items refused with their logged
// numbers.

#include "GUI/Serialization/svr_Thumbnail.h"

#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/ImagePixels.h"
#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UInt32 kTHMB = SVexResourceModelData::kCompressedThumbnailTag;

// An image over xRGB pixels (the top row first), which it copies.
CGImageRef ImageOf(const std::vector<UInt32>& pixels, size_t width, size_t height) {
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size() * 4, nullptr);
    // Eight bits a channel in 32-bit pixels, with rows of width * 4 bytes and no padding. Skipping
    // the first byte in host order makes a UInt32 written as 0xRRGGBB come out as that colour on
    // either kind of processor.
    CGImageRef image = CGImageCreate(width, height, 8, 32, width * 4, rgb,
                                     kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, true, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(rgb);
    // The image keeps its own references to the provider and the colour space, which is why both
    // can be released above. The caller owns the image and must release it.
    return image;
}

// Picks one channel: shift 16 is red, 8 green, 0 blue, so Channel(0x00FF00, 8) is 255. The result
// is a signed int because callers subtract channels from each other.
int Channel(UInt32 pixel, int shift) {
    return int((pixel >> shift) & 0xFF);
}

// Four quadrants: red, green / blue, white from the top.
std::vector<UInt32> Quadrants(size_t width, size_t height) {
    std::vector<UInt32> pixels(width * height);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            // The halves are split by integer division, so with an odd size the right or bottom
            // part is the larger: of 3 rows, row 0 is top and rows 1 and 2 are bottom.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            pixels[y * width + x] =
                bottom ? (right ? 0xFFFFFF : 0x0000FF) : (right ? 0x00FF00 : 0xFF0000);
        }
    return pixels;
}

// Copies by the handle's size rather than up to a terminator, since the items hold zero bytes. The
// handle stays the caller's.
std::string BytesOf(Handle h) {
    return std::string(*h, size_t(GetHandleSize(h)));
}

// Makes a handle the caller must dispose of. An empty string gives a handle of size 0, and the
// copy is skipped for it.
Handle HandleOf(const std::string& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

// Each byte passes through UInt8 before it is widened, or a byte of 0x80 and above would be
// sign-extended and spill ones over the higher bytes. The bytes 00 00 01 02 give 258. At least
// four bytes must follow at.
UInt32 BigAt(const std::string& bytes, size_t at) {
    return UInt32(UInt8(bytes[at])) << 24 | UInt32(UInt8(bytes[at + 1])) << 16 |
           UInt32(UInt8(bytes[at + 2])) << 8 | UInt8(bytes[at + 3]);
}

// The inverse of BigAt. The result is four characters long even when some of them are zero, so it
// can be spliced over a field of the head.
std::string Big(UInt32 value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The source's size and the side asked for, then the size the scaled image must have.
struct ResizeCase {
    const char* name;
    size_t width, height, side;
    size_t newWidth, newHeight;
};

class ResizeImage : public testing::TestWithParam<ResizeCase> {};

// The longer side becomes the side asked for, the other in proportion (truncated), and the
// picture is scaled, not cut or flipped.
TEST_P(ResizeImage, ScalesTheLongerSideToTheSide) {
    const ResizeCase& c = GetParam();
    CGImageRef source = ImageOf(Quadrants(c.width, c.height), c.width, c.height);
    CGImageRef scaled = svr_Thumbnail::ResizeImage(source, c.side);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(CGImageGetWidth(scaled), c.newWidth);
    EXPECT_EQ(CGImageGetHeight(scaled), c.newHeight);
    // Colours are sampled where both sides have at least 8 pixels. In the 128 by 1 result there is
    // no upper and lower half left to tell apart.
    if (c.newWidth >= 8 && c.newHeight >= 8) {
        const std::vector<UInt32> pixels = PixelsOf(scaled);
        auto at = [&](size_t x, size_t y) { return pixels[y * c.newWidth + x]; };
        // The samples lie in the middle of each quadrant, away from the edges that scaling blends.
        // For 512 by 384 they are columns 128 and 384 and rows 96 and 288. A flipped or cropped
        // picture would put another colour there.
        const size_t left = c.newWidth / 4, right = 3 * c.newWidth / 4;
        const size_t top = c.newHeight / 4, bottom = 3 * c.newHeight / 4;
        EXPECT_TRUE(NearInColour(at(left, top), 0xFF0000, 4)) << std::hex << at(left, top);
        EXPECT_TRUE(NearInColour(at(right, top), 0x00FF00, 4)) << std::hex << at(right, top);
        EXPECT_TRUE(NearInColour(at(left, bottom), 0x0000FF, 4)) << std::hex << at(left, bottom);
        EXPECT_TRUE(NearInColour(at(right, bottom), 0xFFFFFF, 4)) << std::hex << at(right, bottom);
    }
    CGImageRelease(scaled);
    CGImageRelease(source);
}

// The side that is not the longer one is truncated: 300 x 128 / 1000 is 38.4 and gives 38. The
// case of 100 by 50 shows that a small image is enlarged to the side, not left as it is.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeImage,
    testing::Values(ResizeCase{"landscape_halved", 1024, 768, 512, 512, 384},
                    ResizeCase{"portrait_side_truncated", 300, 1000, 128, 38, 128},
                    ResizeCase{"small_image_enlarged", 100, 50, 512, 512, 256},
                    ResizeCase{"square", 500, 500, 256, 256, 256},
                    // 128 x 3 / 1000 truncates to 0: the thumbnail keeps one row.
                    ResizeCase{"thin_image_keeps_a_row", 1000, 3, 128, 128, 1}),
    DescribedCaseName());

TEST(ResizeImageFailures, AreLoggedAndGiveNoImage) {
    // The log must be in place before the failing calls, as its text is what the test reads
    // afterwards.
    ErrorLogInTemporaryHome log;
    EXPECT_EQ(svr_Thumbnail::ResizeImage(nullptr, 128), nullptr);
    CGImageRef source = ImageOf(Quadrants(4, 4), 4, 4);
    EXPECT_EQ(svr_Thumbnail::ResizeImage(source, 0), nullptr);
    EXPECT_EQ(svr_Thumbnail::ResizeImage(source, 40000), nullptr); // beyond a bitmap's size
    CGImageRelease(source);
    const std::string text = log.Text();
    // Three calls fail and two numbers are looked for, so the test does not tie a number to one
    // particular call.
    EXPECT_NE(text.find("svr_Thumbnail, Line 503"), std::string::npos) << text;
    EXPECT_NE(text.find("svr_Thumbnail, Line 545"), std::string::npos) << text;
}

// A shape's drawing structure that paints a blue square in the top left of the port, in place
// of the drawing library's.
class BlueSquare : public SVexStruct {
public:
    explicit BlueSquare(Site* site) : SVexStruct(site, 0, 0) {}
    void GetBoundingRect(Rect& bounds) override { bounds = {0, 0, 100, 100}; }
    void MapBoundingRect(Rect& bounds, const Mapping&) override { bounds = {0, 0, 100, 100}; }
    void Update(const MergeFieldList*) override {}
    // The mapping is ignored, so the square stays in the port's corner whatever map the panel is
    // given.
    void Draw(Handle, const Mapping&) override {
        CGContextSetRGBFillColor(theContext, 0, 0, 1, 1);
        // Quartz counts y upwards from the bottom: in a port 500 high, y from 400 to 500 is the
        // top hundred rows.
        CGContextFillRect(theContext, CGRectMake(0, 400, 100, 100));
    }
    static SVexStruct* Make(Site* site, const MergeFieldList*, UInt16, VexoutType,
                            const CGImageAutoRef&, Handle) {
        return new BlueSquare(site);
    }
};

// The render of a disc label's panel as the save draws it for its thumbnails: its one site (a
// blue square in the top left) and the guide circles (red) on a white page.
class PanelThumbnails : public ScreenDeviceTest,
                        public testing::WithParamInterface<THUMBNAIL_FORMAT> {
protected:
    static constexpr Rect kPort = {0, 0, 500, 500};
    // Must equal the sides of kPort, since Render and AreaMean index the pixels by it.
    static constexpr size_t kSide = 500;

    PanelThumbnails() : mModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0) {}

    void SetUp() override {
        ScreenDeviceTest::SetUp();
        // The maker is installed for the whole program, not for this fixture, so TearDown has to
        // take it out again or later tests would draw blue squares.
        SVexStruct::InstallMaker(kSymbolSite, &BlueSquare::Make); // shapes share it
        mModel.SetOverlay(true);
        // A pure red guide has no green or blue, which lets the test find it by comparing
        // channels.
        mModel.SetGuideColor({0xFFFF, 0, 0});
        mPanel.SetModelPtr(&mModel);
        mPanel.SetRotangleMap(kPort, 0, 0, 0);
        // The 500-pixel square maps onto one of 450, a scale of 0.9. A circle reaching the panel's
        // edge, 250 from the centre, is then drawn 225 from it, which puts its right end at column
        // 475.
        mPanel.SetDestMap({25, 25, 475, 475}, 0, 0);
        mPanel.SetIsThumbnail(true);
        HORef<SSite> site = new SSite(kShapeSite, 0, APoint{0, 0}, 40, 20, 1, nullptr);
        site->SetDoLevel(0xFFFC);
        mPanel.GetSiteList().push_back(site);
    }
    void TearDown() override {
        SVexStruct::InstallMaker(kSymbolSite, nullptr);
        ScreenDeviceTest::TearDown();
    }

    CGImageRef Render() {
        ScreenDeviceFlags flags = {0, 0, 0, 32};
        DeviceWorld& world = Open(kOffscreenDevice, kPort, DeviceWorld::kQuartz, &flags);
        mPanel.Draw(nullptr, 1, 0, 0, 0, 0, nullptr, nullptr);
        std::vector<UInt32> pixels;
        // Rows are collected from the top and each from the left, the order ImageOf expects.
        for (SInt16 v = 0; v < SInt16(kSide); ++v)
            for (SInt16 h = 0; h < SInt16(kSide); ++h)
                pixels.push_back(world.At(h, v));
        return ImageOf(pixels, kSide, kSide);
    }

    // The source's mean over the area that thumbnail pixel (x, y) of a side covers.
    static UInt32 AreaMean(const std::vector<UInt32>& source, size_t side, size_t x, size_t y) {
        // With side 128, pixel 0 covers source columns 0 to 2, as 500 / 128 is 3. With side 512
        // the range could come out empty, 0 to 500 / 512 = 0, so max widens it to one column and n
        // below is never 0.
        const size_t x0 = x * kSide / side, x1 = std::max(x0 + 1, (x + 1) * kSide / side);
        const size_t y0 = y * kSide / side, y1 = std::max(y0 + 1, (y + 1) * kSide / side);
        UInt32 sum[3] = {};
        for (size_t v = y0; v < y1; ++v)
            for (size_t h = x0; h < x1; ++h)
                for (int i = 0; i < 3; ++i)
                    sum[i] += UInt32(Channel(source[v * kSide + h], 16 - 8 * i));
        const UInt32 n = UInt32((x1 - x0) * (y1 - y0));
        return (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n;
    }

    // The panel holds a pointer to the model, so the model is declared first and is destroyed
    // last.
    SQuilloryModel mModel;
    SPanel mPanel{0, SPanel::kFirstBlankPanel, 0};
};

// One entry carries the three sizes of thumbnail, each item as stored ('THMB', its side as id,
// a big-endian head before the picture), each read back at its size close to the render.
TEST_P(PanelThumbnails, StoreEachSizeAndReadBackCloseToTheRender) {
    const THUMBNAIL_FORMAT format = GetParam();
    CGImageRef render = Render();
    const std::vector<UInt32> source = PixelsOf(render);
    // Checks the render itself first; if the square were missing, the comparisons below would fail
    // without telling why. The top byte is no colour and is masked off.
    ASSERT_EQ(source[50 * kSide + 50] & 0xFFFFFF, 0x0000FFu) << "the blue patch";

    SVexResourceModelData entry;
    // All three sizes are stored before any is read back, so an item that overwrote another would
    // be noticed.
    for (SInt32 side : {512, 256, 128}) {
        CGImageRef scaled = svr_Thumbnail::ResizeImage(render, size_t(side));
        ASSERT_NE(scaled, nullptr);
        entry.SetCGThumbnail(side, scaled, format);
        CGImageRelease(scaled);
    }
    ASSERT_EQ(entry.ExtraData().Count(), 3);
    ExternalTool::Scratch scratch("Thumbnails");
    for (SInt32 side : {512, 256, 128}) {
        SCOPED_TRACE(side);
        Handle item = entry.ExtraData().DataHandle(kTHMB, side);
        ASSERT_NE(item, nullptr);
        const std::string bytes = BytesOf(item);
        ASSERT_GT(bytes.size(), 8u);
        // The head is two big-endian words: the format, then the number of picture bytes. The
        // picture therefore starts at byte 8.
        EXPECT_EQ(BigAt(bytes, 0), UInt32(format));
        EXPECT_EQ(BigAt(bytes, 4), bytes.size() - 8);

        // An independent reader sees a picture of the side.
        TestFiles::WriteFile(scratch / "picture", bytes.substr(8));
        // The netpbm tools decode the picture without this program's own code, so an error made
        // alike in writing and reading would still be found. The run is limited to 30 seconds.
        ASSERT_TRUE(ExternalTool::RunProgram(
            {format == kThumbnailJPEG ? "jpegtopnm" : "pngtopnm", (scratch / "picture").string()},
            std::chrono::seconds(30), scratch / "picture.ppm"));
        const std::string ppm = TestFiles::ReadFile(scratch / "picture.ppm");
        // Searching backwards from position 0 can match only at the start of the text. For side
        // 128 the file must begin with P6 and a line reading 128 128.
        EXPECT_EQ(ppm.rfind("P6\n" + std::to_string(side) + " " + std::to_string(side) + "\n", 0),
                  0u)
            << ppm.substr(0, 16);

        CGImageRef image = entry.GetCGThumbnail(side);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(CGImageGetWidth(image), size_t(side));
        ASSERT_EQ(CGImageGetHeight(image), size_t(side));
        const std::vector<UInt32> pixels = PixelsOf(image);
        double difference = 0;
        for (size_t y = 0; y < size_t(side); ++y)
            for (size_t x = 0; x < size_t(side); ++x) {
                const UInt32 p = pixels[y * size_t(side) + x];
                const UInt32 e = AreaMean(source, size_t(side), x, y);
                for (int shift : {16, 8, 0})
                    difference += std::abs(Channel(p, shift) - Channel(e, shift));
            }
        // The mean difference per channel, on a scale of 0 to 255: side 128 divides the sum by
        // 49152. JPEG is lossy and gets twice the allowance of PNG.
        EXPECT_LT(difference / double(side * side * 3), format == kThumbnailJPEG ? 4.0 : 2.0);
        // The thumbnail's pixel over the render's (x, y).
        auto at = [&](size_t x, size_t y) {
            // Goes from left to right and truncates before the row is multiplied out: for (50, 50)
            // at side 128, 50 x 128 / 500 is 12, so the index is 12 x 128 + 12. Regrouping the
            // factors would land in the wrong row.
            return pixels[y * size_t(side) / kSide * size_t(side) + x * size_t(side) / kSide];
        };
        EXPECT_TRUE(NearInColour(at(50, 50), 0x0000FF, 12)) << std::hex << at(50, 50);
        EXPECT_TRUE(NearInColour(at(400, 100), 0xFFFFFF, 12)) << std::hex << at(400, 100);
        // The outer guide's first dash crosses the row above the centre 225 pixels right of it,
        // a thin red line that shows at every size (JPEG keeps less of its colour).
        int darkest = 0, reddest = 0;
        // A few columns around 475 are searched because the thin line may fall in a neighbouring
        // pixel after scaling. At side 128 the range shrinks to columns 120 to 122.
        for (size_t x = 470; x <= 480; ++x) {
            const UInt32 p = at(x, 247);
            // A red line on white lowers green and leaves red high. The drop in green shows that
            // something was drawn, and red minus green shows it is red, since grey would give 0.
            darkest = std::max(darkest, 255 - Channel(p, 8));
            reddest = std::max(reddest, Channel(p, 16) - Channel(p, 8));
        }
        EXPECT_GT(darkest, 40);
        EXPECT_GT(reddest, format == kThumbnailJPEG ? 8 : 40);
        CGImageRelease(image);
    }
    CGImageRelease(render);
}

INSTANTIATE_TEST_SUITE_P(Formats, PanelThumbnails, testing::Values(kThumbnailJPEG, kThumbnailPNG),
                         [](const testing::TestParamInfo<THUMBNAIL_FORMAT>& info) {
                             return std::string(info.param == kThumbnailJPEG ? "JPEG" : "PNG");
                         });

// A whole JPEG thumbnail item of a small picture, as the entries store it.
std::string JPEGItem() {
    // Width and height differ, so the test that reads the item back can tell a swapped pair.
    CGImageRef source = ImageOf(Quadrants(16, 12), 16, 12);
    Handle item = svr_Thumbnail::CompressThumbnail(kThumbnailJPEG, kThumbnailNormalQuality, source);
    std::string bytes = BytesOf(item);
    // The item belongs to this function once CompressThumbnail returns it; its bytes are copied
    // out before it goes.
    DisposeHandle(item);
    CGImageRelease(source);
    return bytes;
}

// The item function makes the damaged bytes out of a whole item, so every case starts from the
// same valid picture.
struct DamageCase {
    const char* name;
    std::string (*item)(const std::string& whole);
    int logged; // the number logged, or 0 for an item that reads
};

// The count sits in bytes 4 to 7 and is right at size - 8, so size - 7 reaches one byte too far.
// 0xFFFFFFFF plus the head's 8 wraps to 7 in 32 bits, which a check by plain addition would let
// through. Bad counts log 201, an unknown format 233, and data that gives no picture 236.
const DamageCase kDamages[] = {
    {"empty_item", [](const std::string&) { return std::string(); }, 194},
    {"shorter_than_its_head", [](const std::string& w) { return w.substr(0, 7); }, 201},
    {"count_one_past_the_end",
     [](const std::string& w) { return w.substr(0, 4) + Big(UInt32(w.size() - 7)) + w.substr(8); },
     201},
    {"count_of_four_gigabytes",
     [](const std::string& w) { return w.substr(0, 4) + Big(0xFFFFFFFF) + w.substr(8); }, 201},
    {"head_alone", [](const std::string& w) { return w.substr(0, 4) + Big(0); }, 236},
    {"unknown_format", [](const std::string& w) { return "GIFf" + w.substr(4); }, 233},
    {"JPEG_data_called_PNG", [](const std::string& w) { return "PNGf" + w.substr(4); }, 236},
    {"picture_cut_with_its_count",
     [](const std::string& w) {
         // Takes 20 bytes off the count and off the data alike: 8 + (size - 28) bytes remain with
         // a count of size - 28. The head agrees with the length, so the failure has to come from
         // decoding.
         return w.substr(0, 4) + Big(UInt32(w.size() - 8 - 20)) + w.substr(8, w.size() - 28);
     },
     236},
    {"count_short_of_the_picture",
     [](const std::string& w) {
         // Here the whole picture is still present and only the count is short. The item must fail
         // all the same, so decoding has to stop at the count and not at the end of the handle.
         return w.substr(0, 4) + Big(UInt32(w.size() - 8 - 20)) + w.substr(8);
     },
     236},
    {"bytes_after_the_picture", [](const std::string& w) { return w + std::string(5, 'x'); }, 0},
};

class DamagedThumbnail : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedThumbnail, IsRefusedWithItsNumberLogged) {
    const DamageCase& c = GetParam();
    const std::string whole = JPEGItem();
    // The cases cut up to 28 bytes away, so a shorter item would not give the damage they
    // describe.
    ASSERT_GT(whole.size(), 40u);
    ErrorLogInTemporaryHome log;
    Handle item = HandleOf(c.item(whole));
    CGImageRef image = svr_Thumbnail::ExtractThumbnail(item);
    // The item goes before the image is looked at, so the image must not need the item's memory.
    DisposeHandle(item);
    const std::string text = log.Text();
    if (c.logged == 0) {
        ASSERT_NE(image, nullptr) << text;
        EXPECT_EQ(CGImageGetWidth(image), 16u);
        EXPECT_EQ(CGImageGetHeight(image), 12u);
    } else {
        EXPECT_EQ(image, nullptr);
        EXPECT_NE(text.find("svr_Thumbnail, Line " + std::to_string(c.logged)), std::string::npos)
            << text;
    }
    // CGImageRelease accepts null, so the refused cases need no branch here.
    CGImageRelease(image);
}

INSTANTIATE_TEST_SUITE_P(Items, DamagedThumbnail, testing::ValuesIn(kDamages), DescribedCaseName());

TEST(EntryThumbnails, FailuresAreLoggedAndLeaveTheEntryAsItWas) {
    ErrorLogInTemporaryHome log;
    SVexResourceModelData entry;
    EXPECT_EQ(entry.GetCGThumbnail(128), nullptr); // no such item
    EXPECT_EQ(svr_Thumbnail::ExtractThumbnail(nullptr), nullptr);
    entry.SetCGThumbnail(128, nullptr, kThumbnailJPEG);
    CGImageRef source = ImageOf(Quadrants(8, 8), 8, 8);
    entry.SetCGThumbnail(128, source, THUMBNAIL_FORMAT(FourCC("GIFf")));
    // Neither the missing image nor the unknown format may leave an item behind, not even an empty
    // one.
    EXPECT_EQ(entry.ExtraData().Count(), 0);
    // A thumbnail set again with the same id replaces the first.
    entry.SetCGThumbnail(128, source, kThumbnailJPEG);
    entry.SetCGThumbnail(128, source, kThumbnailPNG);
    ASSERT_EQ(entry.ExtraData().Count(), 1);
    // The count of 1 alone would also hold if the second call had been ignored; the PNG format in
    // the head shows that the later thumbnail won.
    EXPECT_EQ(BigAt(BytesOf(entry.ExtraData().DataHandle(kTHMB, 128)), 0), UInt32(kThumbnailPNG));
    CGImageRelease(source);
    const std::string text = log.Text();
    // The colon after the number keeps 61 from matching a longer number such as 610. The order of
    // the entries is not checked.
    for (int number : {61, 186, 310, 97, 353})
        EXPECT_NE(text.find("svr_Thumbnail, Line " + std::to_string(number) + ":"),
                  std::string::npos)
            << number << "\n"
            << text;
}

} // namespace
