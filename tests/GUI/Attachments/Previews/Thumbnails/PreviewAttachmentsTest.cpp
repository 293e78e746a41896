// The panel and site previews drawn into a pane of an offscreen port: the panel fitted on
// white in its frame as the face export draws it, the sites left marked invalidated; a site's
// mapping, its preview bit kept or cleared, and its printing branch with the profile comment.

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/Attachments/Previews/Thumbnails/PreviewTestSupport.h"

#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/Quartz/OnePixelImage.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using namespace ExportTest;
using namespace PreviewTest;

constexpr RGBColor kWhiteColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr UInt32 kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF, kBlack = 0x000000;

// A panel twice as wide as high: red on its left half, green on its right.
HORef<SPanel> HalvesPanel() {
    return FacePanel(512, 256, {Box({-128, 0}, 256, 256, 0), Box({128, 0}, 256, 256, 1)});
}

class PanelPreview : public testing::Test {
protected:
    WithRecordingSession mSession;
    HORef<SPanel> mPanel = HalvesPanel();
    UInt16 mMask = SPanelPreviewAttachment::sUseMask;
    SInt16 mMargin = 0;
    // A pane of 102 by 52 pixels at (10, 10): the panel fills the 100 by 50 inside its frame.
    PreviewPort mPort{130, 80, {10, 10, 62, 112}};
};

TEST_F(PanelPreview, DrawsThePanelFittedOnWhiteInAFrameAsTheFaceExportDoes) {
    new SPanelPreviewAttachment(&mPort.Pane(), mPanel, nullptr, mMask, mMargin);
    mPort.Draw();
    EXPECT_EQ(mPort.Pixel(10, 10), kBlack) << "the frame";
    EXPECT_EQ(mPort.Pixel(111, 61), kBlack) << "the frame";
    EXPECT_EQ(mPort.Pixel(5, 5), kWhite) << "outside the pane";
    EXPECT_EQ(mPort.Pixel(36, 36), kRed);
    EXPECT_EQ(mPort.Pixel(86, 36), kGreen);
    EXPECT_GT(mSession.Library().screenDevices, 0);
    EXPECT_TRUE(mSession.Library().printingDevices.empty());

    // The same panel as the thumbnail of its face draws it at that size.
    const CGImageAutoRef face =
        SPanelPreviewAttachment::BuildCGThumbnail(100, HalvesPanel(), nullptr, 32, &kWhiteColour);
    ASSERT_NE(face.Get(), nullptr);
    ASSERT_EQ(CGImageGetWidth(face.Get()), 100u);
    ASSERT_EQ(CGImageGetHeight(face.Get()), 50u);
    const std::vector<UInt32> expected = PixelsOf(face.Get());
    int different = 0;
    for (int v = 0; v < 50; ++v)
        for (int h = 0; h < 100; ++h)
            if (!NearInColour(mPort.Pixel(11 + h, 11 + v), expected[size_t(v) * 100 + h], 8))
                ++different;
    EXPECT_EQ(different, 0);
}

TEST_F(PanelPreview, SpendTimeInvalidatesOnlyTheSitesLeftMarkedAndStops) {
    auto* preview = new SPanelPreviewAttachment(&mPort.Pane(), mPanel, nullptr, mMask, mMargin);
    mPort.Draw();
    HORef<SSite> marked = mPanel->GetSiteList().front();
    HORef<SSite> drawn = mPanel->GetSiteList().back();
    marked->SetDoLevel(0xFFFC);
    drawn->SetDoLevel(0);
    mPort.Pane().invalidated.clear();
    preview->StartRepeating();
    preview->SpendTime(EventRecord{});
    EXPECT_FALSE(preview->IsRepeating());
    ASSERT_EQ(mPort.Pane().invalidated.size(), 1u);
    // The view lies at the port's origin: the pane's local coordinates are the port's.
    const Rect& bounds = marked->Bounds();
    const Rect& got = mPort.Pane().invalidated.front();
    EXPECT_TRUE(got.left == bounds.left && got.top == bounds.top && got.right == bounds.right &&
                got.bottom == bounds.bottom);
}

TEST_F(PanelPreview, ThePanelsCornersBoundTheSitesMarkedForDrawing) {
    // A site wholly outside the panel is not marked by the preview's drawing area.
    mPanel->GetSiteList().push_back(Box({2000, 0}, 100, 100, 2));
    new SPanelPreviewAttachment(&mPort.Pane(), mPanel, nullptr, mMask, mMargin);
    mPort.Draw();
    EXPECT_EQ(mPort.Pixel(36, 36), kRed);
    EXPECT_LT(mPanel->GetSiteList().back()->DoLevel(), 0xFFFC);
}

// A text site whose structure reports the bounds of a text 400 by 200 layout units.
HORef<SSite> PointSizedText() {
    HORef<SSite> site = SitesTest::NewSite(kTextSite);
    site->SetMiscPointSize(24);
    SitesTest::RecordingStructure::sBounds = {-100, -200, 100, 200};
    return site;
}

struct RectCase {
    const char* name;
    Rect rect;
};

void PrintTo(const RectCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMapping : public testing::TestWithParam<RectCase> {
protected:
    SitesTest::WithRecordingStructures mStructures;
};

TEST_P(TextMapping, ShowsTheTextAt72Per256OfItsLayoutSizeCentred) {
    const Rect& r = GetParam().rect;
    HORef<SSite> site = PointSizedText();
    Mapping mapping{};
    SSitePreviewAttachment::MakeSiteMapping(mapping, site, r, nullptr);
    EXPECT_EQ(mapping.source.left, -200);
    EXPECT_EQ(mapping.source.top, -100);
    EXPECT_EQ(mapping.source.right, 200);
    EXPECT_EQ(mapping.source.bottom, 100);
    const Rect& d = mapping.rotangle.rect;
    EXPECT_EQ(d.right - d.left, 112); // 400 × 72 / 256, cut
    EXPECT_EQ(d.bottom - d.top, 56);  // 200 × 72 / 256, cut
    EXPECT_EQ(d.left - r.left, r.right - d.right);
    EXPECT_EQ(d.top - r.top, r.bottom - d.bottom);
    EXPECT_EQ(mapping.rotangle.rotation, 0);
    EXPECT_EQ(mapping.rotangle.mirror, 0);
    EXPECT_EQ(site->GetSite().placement.pivot.x, 0);
    EXPECT_EQ(site->GetSite().placement.pivot.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Rects, TextMapping,
                         testing::Values(RectCase{"small", {0, 0, 100, 160}},
                                         RectCase{"large_and_offset", {20, 40, 220, 340}}),
                         DescribedCaseName());

TEST(SiteMapping, FitsAnyOtherSiteIntoTheRectangleGrownByOne) {
    SitesTest::WithRecordingStructures structures;
    HORef<SSite> site = SitesTest::NewSite(kShapeSite);
    Mapping mapping{};
    SSitePreviewAttachment::MakeSiteMapping(mapping, site, {10, 20, 50, 80}, nullptr);
    EXPECT_EQ(mapping.source.right, 81);
    EXPECT_EQ(mapping.source.bottom, 51);
    EXPECT_EQ(mapping.rotangle.rect.left, mapping.source.left);
    EXPECT_EQ(mapping.rotangle.rect.bottom, mapping.source.bottom);
}

struct SiteCase {
    const char* name;
    bool hadModifier;
    UInt16 mask;
    bool profile;
    bool printing;
};

void PrintTo(const SiteCase& c, std::ostream* os) {
    *os << c.name;
}

class SitePreview : public testing::TestWithParam<SiteCase> {
protected:
    WithRecordingSession mSession;
    PreviewPort mPort{80, 80, {10, 10, 70, 70}};
};

TEST_P(SitePreview, DrawsTheSiteThroughTheDeviceItsMaskNames) {
    const SiteCase& c = GetParam();
    HORef<SSite> site = Box({0, 0}, 100, 100, 0);
    if (c.hadModifier) site->SetModifier(0x8000);
    HORef<MCMProfileRef> profile = c.profile ? new MCMProfileRef() : nullptr;
    UInt16 mask = c.mask;
    Handle text = nullptr;
    QDClearPicComments(mPort.World());
    new SSitePreviewAttachment(&mPort.Pane(), site, profile, nullptr, true, mask, 0, text, 300);
    mPort.Draw();

    EXPECT_EQ(mPort.Pixel(40, 40), kRed);
    EXPECT_EQ(site->HasModifier(0x8000), c.hadModifier);
    const auto& devices = mSession.Library().printingDevices;
    ASSERT_EQ(devices.size(), c.printing ? 1u : 0u);
    const auto& comments = QDGetPicComments(mPort.World());
    if (!c.printing) {
        EXPECT_TRUE(comments.empty());
        return;
    }
    EXPECT_EQ(devices[0].value, 300);
    EXPECT_EQ(devices[0].bounds.left, 10);
    EXPECT_EQ(devices[0].bounds.bottom, 70);
    if (!c.profile) {
        EXPECT_TRUE(comments.empty());
        return;
    }
    // The profile's comments, then the end of the profile.
    ASSERT_GE(comments.size(), 2u);
    EXPECT_EQ(comments.front().kind, cmComment);
    EXPECT_EQ(comments.back().kind, 221);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, SitePreview,
    testing::Values(SiteCase{"screen_bit_set_before", true, 0x2000, false, false},
                    SiteCase{"screen_bit_clear_before", false, 0x2000, false, false},
                    SiteCase{"screen_with_a_profile", false, 0x2000, true, false},
                    SiteCase{"printing_without_a_profile", false, 0x2100, false, true},
                    SiteCase{"printing_with_a_profile", true, 0x2100, true, true}),
    DescribedCaseName());

TEST(SitePreviewTime, SpendTimeRefreshesThePaneWhileTheSiteIsMarked) {
    WithRecordingSession session;
    PreviewPort port{80, 80, {10, 10, 70, 70}};
    HORef<SSite> site = Box({0, 0}, 100, 100, 0);
    UInt16 mask = SSitePreviewAttachment::sUseMask;
    Handle text = nullptr;
    auto* preview =
        new SSitePreviewAttachment(&port.Pane(), site, nullptr, nullptr, true, mask, 0, text, 0);
    port.Draw();
    for (UInt16 level : {UInt16(0), UInt16(0xFFFC)}) {
        site->SetDoLevel(level);
        port.Pane().invalidated.clear();
        preview->StartRepeating();
        preview->SpendTime(EventRecord{});
        EXPECT_FALSE(preview->IsRepeating());
        EXPECT_EQ(port.Pane().invalidated.size(), level == 0 ? 0u : 1u) << level;
    }
}

} // namespace

namespace {

// The QuickDraw thumbnails played back into a port.
class QuickDrawThumbnail : public testing::Test {
protected:
    // The picture, of the side given, drawn at its own size into the port's top left corner,
    // then disposed of.
    void Show(PicHandle picture, SInt16 size) {
        ASSERT_NE(picture, nullptr);
        Rect frame{};
        QDGetPictureBounds(picture, &frame);
        EXPECT_EQ(frame.right - frame.left, size);
        EXPECT_EQ(frame.bottom - frame.top, size);
        const Rect at{0, 0, size, size};
        DrawPicture(picture, &at);
        KillPicture(picture);
    }

    WithRecordingSession mSession;
    PreviewPort mPort{140, 140, {130, 130, 140, 140}};
};

TEST_F(QuickDrawThumbnail, APanelIsPreviewedInASquareOfTheSize) {
    HORef<SPanel> panel = HalvesPanel();
    Show(SPanelPreviewAttachment::BuildThumbnail(128, panel, nullptr, 32), 128);
    // 126 by 63 inside the frame, centred: rows 32 to 94.
    EXPECT_EQ(mPort.Pixel(33, 64), kRed);
    EXPECT_EQ(mPort.Pixel(95, 64), kGreen);
    EXPECT_EQ(mPort.Pixel(64, 31), kBlack) << "the frame";
    EXPECT_EQ(SVexLib::bDrawQD, 0);
}

TEST_F(QuickDrawThumbnail, ASiteIsFittedIntoTheSquare) {
    HORef<SSite> site = Box({0, 0}, 300, 300, 1);
    // The site's map reaches one pixel past the square on the right and at the bottom.
    Show(SSitePreviewAttachment::BuildThumbnail(64, site, 32), 65);
    EXPECT_EQ(mPort.Pixel(32, 32), kGreen);
}

} // namespace

namespace {

// The graphic registry's thumbnail of a site's graphic: the graphic categories 242 and 246 log
// a line when the registry has none; nothing is made where it has none.
struct GraphicThumbCase {
    const char* name;
    UInt16 category;
    bool registered;
    bool logged;
    bool drawn = false; // the collection draws and caches one when it has none yet
};

void PrintTo(const GraphicThumbCase& c, std::ostream* os) {
    *os << c.name;
}

class SiteGraphicThumbnail : public testing::TestWithParam<GraphicThumbCase> {};

TEST_P(SiteGraphicThumbnail, IsTheRegistrysOrEmpty) {
    const GraphicThumbCase& c = GetParam();
    SitesTest::WithRecordingStructures structures;
    ErrorLogInTemporaryHome log;
    auto* collection = new GraphicsTest::TestGraphicCollection;
    const CGImageAutoRef thumb(NewOnePixelImage(), false);
    if (c.registered) collection->AddThumb("Rose", thumb);
    const CGImageAutoRef drawn(NewOnePixelImage(), false);
    if (c.drawn) collection->AddCachedThumb("Rose", drawn);
    const SGraphicRegistry registry(collection);

    HORef<SSite> site = SitesTest::NewSite(kGraphicSite);
    std::strcpy(site->GetSite().kind.miscGraphicName, "Rose");
    site->SetMiscGraphicCategory(c.category);
    const CGImageAutoRef image = SSitePreviewAttachment::BuildCGThumbnail(64, site, 32);
    EXPECT_EQ(image.Get(), c.registered ? thumb.Get() : c.drawn ? drawn.Get() : nullptr);
    EXPECT_TRUE(site->GetSite().isThumbnail);
    // Drawn only when none was cached, under the mapping of the thumbnail's square.
    ASSERT_EQ(collection->cachedMappings.size(), c.registered ? 0u : 1u);
    if (!c.registered) {
        Mapping expected{};
        SSitePreviewAttachment::MakeSiteMapping(expected, site, {0, 0, 64, 64}, nullptr);
        EXPECT_EQ(std::memcmp(&collection->cachedMappings[0], &expected, sizeof expected), 0);
    }
    EXPECT_EQ(log.Text().find("SSitePreviewAttachment, Line 195:") != std::string::npos, c.logged)
        << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, SiteGraphicThumbnail,
    testing::Values(GraphicThumbCase{"clip_art_registered", 242, true, false},
                    GraphicThumbCase{"clip_art_not_registered", 242, false, true},
                    GraphicThumbCase{"photo_not_registered", 246, false, true},
                    GraphicThumbCase{"other_registered", 100, true, false},
                    GraphicThumbCase{"other_not_registered", 100, false, false},
                    GraphicThumbCase{"clip_art_drawn", 242, false, true, true},
                    GraphicThumbCase{"other_drawn", 100, false, false, true}),
    DescribedCaseName());

TEST(SiteGraphicThumbnailWithoutRegistry, IsEmptyAndLogged) {
    SitesTest::WithRecordingStructures structures;
    ErrorLogInTemporaryHome log;
    HORef<SSite> site = SitesTest::NewSite(kGraphicSite);
    EXPECT_EQ(SSitePreviewAttachment::BuildCGThumbnail(64, site, 32).Get(), nullptr);
    EXPECT_NE(log.Text().find("SSitePreviewAttachment"), std::string::npos) << log.Text();
}

} // namespace
