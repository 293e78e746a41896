// Drawing one site: what the draw flags and the selection decide, what a failure or an abort
// leaves behind, the empty look, pictures fitted to their proportions while they are replaced,
// and the placement and attribute edits of sites.

#include "GUI/Sites/SSite.h"

#include "GUI/Sites/SVexStruct.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_placement.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "Platform/Core/LException.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

using placed_drawings::kCanvas;
using SitesTest::Block;

// An opaque white image of w x h pixels.
CGImageAutoRef NewImage(int w, int h) {
    // The provider gets no release callback and refers to these bytes directly, so they have to
    // outlive every image; hence the static buffer. It has room for a million pixels, the upper
    // limit for w x h: 400 x 300 uses 480,000 of its 4,000,000 bytes.
    static std::vector<UInt8> white(size_t(1000 * 1000 * 4), 0xFF);
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, white.data(), size_t(w) * size_t(h) * 4, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image =
        CGImageCreate(size_t(w), size_t(h), 8, 32, size_t(w) * 4, rgb, kCGImageAlphaFirst, provider,
                      nullptr, false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    // The image keeps its own references to the colour space and the provider, so the local ones
    // are given up here.
    CGDataProviderRelease(provider);
    // With false the wrapper takes over the reference that creating the image returned and adds
    // none. The paste tests count on it when they expect a count of 1 at the end.
    return CGImageAutoRef(image, false);
}

// What the stand-in structure does when it is built and drawn.
enum class Behaviour {
    kDraws,
    kMustNotDraw,  // the structure says there is nothing to draw
    kNoStructure,  // none can be built
    kFailsNumber,  // drawing throws error number 5
    kFailsFramed,  // drawing throws a framework exception 5
    kAbortsNumber, // drawing throws the abort's number 1
    kAbortsFramed, // drawing throws a framework exception 1
};

// A structure that draws nothing itself and records what the site asked of it. Drawing writes a
// do-level of 3 into the site first, as the library writes its progress back.
class ScriptedStructure : public SVexStruct {
public:
    ScriptedStructure(Site* site, UInt16 options) : SVexStruct(site, options, 0) {
        // The site builds the structure itself and the test does not get hold of it, so what it
        // was asked is recorded in statics.
        sOptions = options;
        ++sBuilt;
        // This status bit is how a structure tells the site that it has nothing to draw.
        if (sBehaviour == Behaviour::kMustNotDraw) mDrawStatus = 0x04;
    }
    void GetBoundingRect(Rect& bounds) override { bounds = Rect{0, 0, 0, 0}; }
    void MapBoundingRect(Rect& bounds, const Mapping&) override { bounds = Rect{0, 0, 0, 0}; }
    void Update(const MergeFieldList*) override {}
    void Draw(Handle, const Mapping&) override {
        ++sDrawn;
        // Written before anything is thrown, so that the level found afterwards tells what the
        // site did: 3 means it was left, 0 that it was cleared, and the starting value that it was
        // put back.
        mSite->doLevel = 3;
        // Hands the site a cropped image in the middle of the drawing, for the cases in which none
        // was there before.
        if (sCropMadeByDrawing.Get() != nullptr) mSite->cropImage = sCropMadeByDrawing;
        switch (sBehaviour) {
        case Behaviour::kFailsNumber:
            // The type matters: a handler for long does not catch an int, so a bare 5 would take
            // another path.
            throw long(5);
        case Behaviour::kFailsFramed:
            // Throw does not return, so the next case is not reached from here.
            LException::Throw(5);
        case Behaviour::kAbortsNumber:
            throw long(1);
        case Behaviour::kAbortsFramed:
            LException::Throw(1, "stopped");
        default:
            break;
        }
    }

    static SVexStruct* Make(Site* site, const MergeFieldList*, UInt16 options, VexoutType,
                            const CGImageAutoRef&, Handle) {
        // sBuilt is counted in the constructor, so it stays 0 when no structure is made.
        if (sBehaviour == Behaviour::kNoStructure) return nullptr;
        return new ScriptedStructure(site, options);
    }

    // These are shared by every structure and outlast a test, so SetUp resets them. sOptions is
    // the exception: it holds something of the current test only once sBuilt is no longer 0.
    static inline Behaviour sBehaviour = Behaviour::kDraws;
    static inline int sBuilt = 0;
    static inline int sDrawn = 0;
    static inline UInt16 sOptions = 0;
    static inline CGImageAutoRef sCropMadeByDrawing;
};

// Opens a small offscreen canvas and replaces the structures of the sites with scripted ones. As
// these draw nothing, any mark on the canvas was made by the site itself.
class SiteDrawing : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        for (UInt16 kind : kKinds)
            SVexStruct::InstallMaker(kind, ScriptedStructure::Make);
        ScriptedStructure::sBehaviour = Behaviour::kDraws;
        ScriptedStructure::sBuilt = ScriptedStructure::sDrawn = 0;
        ScriptedStructure::sCropMadeByDrawing = CGImageAutoRef();
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    }
    void TearDown() override {
        // The static would otherwise hold on to its image after the test.
        ScriptedStructure::sCropMadeByDrawing = CGImageAutoRef();
        // The makers are global. Installing null takes the scripted one away, and the built-in way
        // of making a structure applies again.
        for (UInt16 kind : kKinds)
            SVexStruct::InstallMaker(kind, nullptr);
        ScreenDeviceTest::TearDown();
    }

    // Source and destination are the same rectangle and there is no turn, so site coordinates are
    // pixel coordinates. A site at (80, 50) of 100 x 60 covers (30, 20) to (130, 80).
    static Mapping Unmapped() { return Mapping{kCanvas, Rotangle{kCanvas, 0, 0}}; }
    int MarkedPixels() {
        int marked = 0;
        for (SInt16 y = kCanvas.top; y < kCanvas.bottom; ++y)
            for (SInt16 x = kCanvas.left; x < kCanvas.right; ++x)
                if (mWorld->At(x, y) != 0xFFFFFF) ++marked;
        return marked;
    }

    // A blue pixel within a pixel of (x, y).
    bool BlueNear(SInt16 x, SInt16 y) {
        // Looks at the 3 x 3 pixels around the point, as a line may land one pixel off. The point
        // has to lie at least one pixel inside the canvas.
        for (SInt16 dy = -1; dy <= 1; ++dy)
            for (SInt16 dx = -1; dx <= 1; ++dx) {
                const UInt32 p = mWorld->At(SInt16(x + dx), SInt16(y + dy));
                // Blue has to exceed red by more than 0x40. Greys have equal channels and drop out
                // whatever their darkness: 0x0000FF passes, 0x808080 does not.
                if (Darkness(p) > 0.1 && (p & 0xFF) > ((p >> 16) & 0xFF) + 0x40) return true;
            }
        return false;
    }

    // Shapes are not listed, yet a shape site gets the scripted structure as well, which the draw
    // flag cases rely on.
    static constexpr UInt16 kKinds[] = {kSymbolSite, kTextSite, kGraphicSite};
};

// One row per combination of flags, selection and behaviour. Drawn and the empty look can both be
// true: the structure was asked, failed, and the site put its frame there instead.
struct DrawFlagCase {
    const char* name;
    UInt16 internal; // internal status bits of the site
    UInt16 status;   // selection bits
    UInt8 drawOption;
    UInt16 drawFlags;
    Behaviour behaviour;
    bool drawn;        // the structure was asked to draw
    bool emptyLook;    // the blue frame is left on the canvas
    int thrown;        // the framework exception's code, 0 for none
    UInt16 doLevelEnd; // the site starts at 0xFFFE
};

class DrawFlags : public SiteDrawing, public testing::WithParamInterface<DrawFlagCase> {};

TEST_P(DrawFlags, DecideWhatIsDrawnAndWhatAFailureLeaves) {
    const DrawFlagCase& c = GetParam();
    ScriptedStructure::sBehaviour = c.behaviour;
    SSite site(kShapeSite, 0, APoint{80, 50}, 100, 60, 1, nullptr);
    site.SetInternalStatusFlag(c.internal);
    site.SetStatusFlag(c.status);
    // The starting level is neither 0 nor 3, so a cleared, a left and a restored level can be told
    // apart.
    site.SetDoLevel(kRedoData);
    std::optional<LException> failure;
    // Only the framework exception is caught. A bare number that got out of Draw would fail the
    // test, so the site has to turn it into an exception with the same code before passing it on.
    try {
        site.Draw(nullptr, 0, Unmapped(), c.drawFlags, c.drawOption, nullptr, nullptr);
    } catch (const LException& e) {
        failure = e;
    }
    EXPECT_EQ(ScriptedStructure::sDrawn, c.drawn ? 1 : 0);
    // Hidden sites and those without a structure build none, and then the recorded options would
    // be left over from another test. Otherwise the site passes the draw flags on with 0x20 added.
    if (ScriptedStructure::sBuilt != 0) {
        EXPECT_EQ(ScriptedStructure::sOptions, c.drawFlags | 0x20);
    }
    EXPECT_EQ(MarkedPixels() > 0, c.emptyLook);
    EXPECT_EQ(failure ? failure->GetErrorCode() : 0, c.thrown);
    if (c.behaviour == Behaviour::kAbortsFramed && failure) {
        EXPECT_EQ(failure->GetErrorMessage(), "stopped"); // passed on as it came
    }
    EXPECT_EQ(site.DoLevel(), c.doLevelEnd);
    // Looks at the row where the site was drawn successfully with only the keep bit set. A quiet
    // failure ends at level 3 and is left out, as the site still keeps its level then.
    if (c.thrown == 0 && c.internal == kSiteKeepDoLevel && c.doLevelEnd == 0) {
        EXPECT_FALSE(site.HasInternalStatus(kSiteKeepDoLevel));
    }
}

constexpr UInt16 kHidden = kSiteHidden;
constexpr UInt16 kKeep = kSiteKeepDoLevel;
using B = Behaviour;

// The rows follow a few rules. With 0x100 an unselected site and a failure leave no frame, but a
// missing structure still does. With 0x300 a failure is passed on and the level stays at 3. Code 1
// is an abort: it is passed on with or without 0x100, leaves no frame and restores the starting
// level, while a swallowed failure clears the level unless the site asks to keep it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFlags,
    testing::Values(
        DrawFlagCase{"plain site is drawn", 0, 0, 0, 0, B::kDraws, true, false, 0, 0},
        DrawFlagCase{"hidden shows nothing", kHidden, 0, 0, 0, B::kDraws, false, false, 0, 0},
        DrawFlagCase{"hidden with 0x100", kHidden, 0, 0, 0x100, B::kDraws, false, false, 0, 0},
        DrawFlagCase{"unselected when selected only are full", 0, 0, 1, 0, B::kDraws, false, true,
                     0, 0},
        DrawFlagCase{"unselected with 0x100 shows nothing", 0, 0, 1, 0x100, B::kDraws, false, false,
                     0, 0},
        DrawFlagCase{"selected is drawn in full", 0, kSiteSelected, 1, 0, B::kDraws, true, false, 0,
                     0},
        DrawFlagCase{"sub-selected is drawn in full", 0, kSiteSubSelected, 1, 0, B::kDraws, true,
                     false, 0, 0},
        DrawFlagCase{"current is drawn in full", 0, kSiteCurrent, 1, 0, B::kDraws, true, false, 0,
                     0},
        DrawFlagCase{"0x2000 draws the unselected", 0, 0, 1, 0x2000, B::kDraws, true, false, 0, 0},
        DrawFlagCase{"0x4000 draws the unselected", 0, 0, 1, 0x4000, B::kDraws, true, false, 0, 0},
        DrawFlagCase{"no structure shows the empty look even with 0x100", 0, 0, 0, 0x100,
                     B::kNoStructure, false, true, 0, 0},
        DrawFlagCase{"nothing to draw shows the empty look", 0, 0, 0, 0, B::kMustNotDraw, false,
                     true, 0, 0},
        DrawFlagCase{"nothing to draw is drawn with 0x100", 0, 0, 0, 0x100, B::kMustNotDraw, true,
                     false, 0, 0},
        DrawFlagCase{"a failing number is swallowed with the empty look", 0, 0, 0, 0,
                     B::kFailsNumber, true, true, 0, 0},
        DrawFlagCase{"a failing exception is swallowed with the empty look", 0, 0, 0, 0,
                     B::kFailsFramed, true, true, 0, 0},
        DrawFlagCase{"a failure with 0x100 is swallowed quietly", 0, 0, 0, 0x100, B::kFailsNumber,
                     true, false, 0, 0},
        DrawFlagCase{"a failing number with 0x300 is passed on", 0, 0, 0, 0x300, B::kFailsNumber,
                     true, false, 5, 3},
        DrawFlagCase{"a failing exception with 0x300 is passed on", 0, 0, 0, 0x300, B::kFailsFramed,
                     true, false, 5, 3},
        DrawFlagCase{"an abort number puts the level back", 0, 0, 0, 0, B::kAbortsNumber, true,
                     false, 1, kRedoData},
        DrawFlagCase{"an abort exception puts the level back", 0, 0, 0, 0x100, B::kAbortsFramed,
                     true, false, 1, kRedoData},
        DrawFlagCase{"a drawn site clears the keep bit and its level", kKeep, 0, 0, 0, B::kDraws,
                     true, false, 0, 0},
        DrawFlagCase{"a quiet failure keeps the level the site asks to keep", kKeep, 0, 0, 0x100,
                     B::kFailsNumber, true, false, 0, 3}),
    DescribedCaseName());

// The sizes a picture being replaced takes, from its proportions within a 200 x 200 frame.
struct ReplacingCase {
    const char* name;
    // The frame takes the largest size with the picture's proportions that fits in it: 400 x 300
    // in 200 x 200 is halved to 200 x 150. Where there is a crop its size counts instead, so 100 x
    // 400 gives 50 x 200 whatever the whole image measures.
    int imageWidth, imageHeight;
    int cropWidth, cropHeight; // 0: no crop
    bool cropKnown;            // the cropped image is there before the drawing
    bool replacing;
    UInt16 length, breadth;
};

class ReplacedPictures : public SiteDrawing, public testing::WithParamInterface<ReplacingCase> {};

TEST_P(ReplacedPictures, TakeTheirImagesProportionsOnce) {
    const ReplacingCase& c = GetParam();
    SSite site(kGraphicSite, 0, APoint{80, 50}, 200, 200, 1, nullptr);
    site.GetSite().cgImage = NewImage(c.imageWidth, c.imageHeight);
    if (c.cropWidth != 0) {
        // Any crop that is not all zero would do here; the proportions come from the cropped image
        // and not from these numbers.
        site.SetCrop(Unrectangle{0x1000, 0, 0, 0});
        const CGImageAutoRef crop = NewImage(c.cropWidth, c.cropHeight);
        // Either the site has the cropped image from the start, or the structure supplies it while
        // drawing. The second case works only if the frame is fitted after the drawing.
        if (c.cropKnown)
            site.GetSite().cropImage = crop;
        else
            ScriptedStructure::sCropMadeByDrawing = crop;
    }
    site.SetIsReplacing(c.replacing);
    site.Draw(nullptr, 0, Unmapped(), 0, 0, nullptr, nullptr);
    EXPECT_EQ(site.GetPlacement().length, c.length);
    EXPECT_EQ(site.GetPlacement().breadth, c.breadth);
    // The mark is cleared by the drawing, so a later one does not fit the frame again.
    EXPECT_FALSE(site.IsReplacing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacedPictures,
    testing::Values(
        ReplacingCase{"wide picture", 400, 300, 0, 0, false, true, 200, 150},
        ReplacingCase{"tall picture", 300, 400, 0, 0, false, true, 150, 200},
        ReplacingCase{"not replacing keeps the frame", 400, 300, 0, 0, false, false, 200, 200},
        ReplacingCase{"the cropped image made by the drawing", 400, 300, 100, 400, false, true, 50,
                      200},
        ReplacingCase{"the cropped image already made", 400, 300, 400, 100, true, true, 200, 50}),
    DescribedCaseName());

TEST(ImageAspect, ANullImageGivesNothing) {
    SSite site(kGraphicSite, 0, APoint{80, 50}, 200, 100, 1, nullptr);
    // No measurement gives -7, so finding it afterwards shows that neither result was written.
    long height = -7, width = -7;
    site.RecalcPlacementFromImageAspect(nullptr, &height, &width);
    EXPECT_EQ(height, -7);
    EXPECT_EQ(width, -7);
}

// The empty look: the frame in blue for every kind that has one, and a cross for graphics.
struct EmptyLookCase {
    const char* name;
    UInt16 kind;
    UInt16 internal;
    UInt16 doLevel;
    // Expects the blue frame on the canvas. Where it is false the site must leave the canvas blank
    // and its level untouched.
    bool frame;
    bool cross;
};

class EmptyLooks : public SiteDrawing,
                   public testing::WithParamInterface<std::tuple<EmptyLookCase, bool>> {};

TEST_P(EmptyLooks, AreABlueFrameWithACrossForGraphics) {
    const auto& [c, quartz] = GetParam();
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    // Replaces the world SetUp opened, as half of the cases draw through Quartz. The pixel helpers
    // read whichever world is open now.
    Open(kOffscreenDevice, kCanvas, quartz ? DeviceWorld::kQuartz : DeviceWorld::kQuickDraw,
         &flags);
    SSite site(c.kind, c.internal, APoint{80, 50}, 100, 60, 1, nullptr);
    site.SetDoLevel(c.doLevel);
    site.DrawEmpty(nullptr, 0, Unmapped());
    // Drawing the empty look counts as having drawn the site, so the level goes to 0. A hidden
    // site, a group and a site with nothing to redo keep theirs.
    EXPECT_EQ(site.DoLevel(), c.frame ? 0 : c.doLevel);
    // The frame runs from (30, 20) to (130, 80); the cross meets at its centre.
    const bool framed = Darkness(mWorld->At(30, 50)) > 0.1 || Darkness(mWorld->At(31, 50)) > 0.1;
    // The left edge may fall on column 30 or 31, depending on how the device places its line, so
    // either is accepted.
    EXPECT_EQ(framed, c.frame);
    // Counts over the whole canvas, so a case without a frame may not leave a mark anywhere else
    // either.
    EXPECT_EQ(MarkedPixels() > 0, c.frame);
    // A quarter of the way along each diagonal.
    EXPECT_EQ(BlueNear(55, 35), c.cross);
    // A quarter of 100 x 60 is 25 x 15, which gives (55, 35) on one diagonal and (105, 35) on the
    // other. Both are tested, so a single stroke does not pass for a cross.
    EXPECT_EQ(BlueNear(105, 35), c.cross);
    // At this height the diagonals are 25 pixels away on either side, so the point is white even
    // in a crossed frame unless the inside was filled.
    EXPECT_LT(Darkness(mWorld->At(80, 35)), 0.02) << "the frame is not filled";
}

// Every look is drawn on both devices, which makes 7 x 2 = 14 tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyLooks,
    testing::Combine(
        testing::Values(EmptyLookCase{"graphic", kGraphicSite, 0, kRedoAll, true, true},
                        EmptyLookCase{"text", kTextSite, 0, kRedoAll, true, false},
                        EmptyLookCase{"shape", kShapeSite, 0, kRedoAll, true, false},
                        EmptyLookCase{"symbol", kSymbolSite, 0, kRedoAll, true, false},
                        EmptyLookCase{"hidden", kGraphicSite, kSiteHidden, kRedoAll, false, false},
                        EmptyLookCase{"group", kGroupSite, 0, kRedoAll, false, false},
                        EmptyLookCase{"nothing to redo", kGraphicSite, 0, 0, false, false}),
        testing::Bool()),
    [](const auto& info) {
        // The device is part of the name because each look appears twice and test names have to be
        // unique within a suite.
        return CaseNames::FromDescription(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_Quartz" : "_QuickDraw");
    });

// Without a structure maker of its own a graphic whose graphic is not found has nothing to draw
// and shows the empty look.
TEST_F(SiteDrawing, AGraphicThatIsNotFoundShowsTheCrossedFrame) {
    // SetUp installed the scripted maker for graphics. Without it the site goes through the
    // built-in search for the graphic's name.
    SVexStruct::InstallMaker(kGraphicSite, nullptr);
    SSite site(kGraphicSite, 0, APoint{80, 50}, 100, 60, 1, nullptr);
    std::strcpy(site.GetSite().kind.miscGraphicName, "missing");
    site.Draw(nullptr, 0, Unmapped(), 0, 0, nullptr, nullptr);
    EXPECT_TRUE(BlueNear(55, 35));
    EXPECT_GT(Darkness(mWorld->At(30, 50)), 0.1);
    EXPECT_EQ(site.DoLevel(), 0);
}

TEST(SitePlacement, ChangingTheTypeNeverLeavesASideOfZero) {
    for (UInt8 type : {RectFrame, ClockwiseArc, WiddershinsArc}) {
        // Starts with both sides at 0, so the change of type itself has to raise them to at least
        // 1, for the straight frame as well as for both arcs.
        SSite site(kShapeSite, 0, APoint{80, 50}, 0, 0, 1, nullptr);
        site.ChangePlacementType(type);
        // The cast makes the type print as a number; a UInt8 would be written as a character.
        EXPECT_GE(site.GetPlacement().length, 1) << int(type);
        EXPECT_GE(site.GetPlacement().breadth, 1) << int(type);
    }
}

TEST(SitePlacement, MaximizingFillsTheRectangleCentred) {
    SSite site(kGraphicSite, 0, APoint{80, 50}, 10, 10, 1, nullptr);
    // A turned frame to start with, so that the angle of 0 below shows that Maximize straightens
    // it.
    site.GetSite().placement.baselineAngle = 0x4000;
    site.Maximize(Rect{0, 0, 100, 300});
    EXPECT_EQ(site.GetSite().alignment, 0x54);
    // The rectangle lists top, left, bottom and right, so it is 100 high and 300 wide: the length
    // takes the width and the breadth the height.
    EXPECT_EQ(site.GetPlacement().length, 300);
    EXPECT_EQ(site.GetPlacement().breadth, 100);
    EXPECT_EQ(site.GetPlacement().baselineAngle, 0);
    EXPECT_EQ(site.GetPlacement().stretch, 4096);
}

TEST(SitePlacement, EditsFollowTheirFrames) {
    SSite text(kTextSite, 0, APoint{100, 100}, 40, 20, 1, nullptr);
    text.SetMiscPointSize(1440);
    Placement before = text.GetPlacement();
    Placement after = before;
    after.pivot.x += 10;
    // The site takes over the change between the two placements: its pivot moves from 100 by the
    // same 10.
    text.LikewiseEditPlacement(before, after);
    EXPECT_EQ(text.Pivot().x, 110);

    // A group's frame doubled about its pivot: the member follows, its point size is only a
    // working value.
    Placement oldFrame = text.GetPlacement();
    Placement newFrame = oldFrame;
    // Doubles the frame from 40 x 20 to 80 x 40. The casts are needed because the product is an
    // int.
    newFrame.length = UInt16(oldFrame.length * 2);
    newFrame.breadth = UInt16(oldFrame.breadth * 2);
    text.GroupEditPlacement(oldFrame, newFrame, 1);
    EXPECT_EQ(text.GetPlacement().length, 80);
    // The point size stays at 1440 although the frame has doubled.
    EXPECT_EQ(text.MiscPointSize(), 1440);

    SSite shape(kShapeSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    // The rectangle is 50 high and 80 wide, and 0 is the result of a fit that worked.
    EXPECT_EQ(shape.FitPlacement(Rect{0, 0, 50, 80}), 0);
    Rect bounds;
    BoundPlacement(&bounds, shape.GetPlacement());
    EXPECT_LE(bounds.right - bounds.left, 80);
    EXPECT_LE(bounds.bottom - bounds.top, 50);
    // Staying inside is not enough, as the original 10 x 10 frame would too. One side has to
    // touch, which shows that the site was enlarged as far as it goes.
    EXPECT_TRUE(bounds.right - bounds.left == 80 || bounds.bottom - bounds.top == 50);
}

TEST(SitePlacement, FitsATinyQuartzPictureAsAtLeastFourUnitsASide) {
    // Static because the lookup functions are plain function pointers: their lambdas can capture
    // nothing, but may use a static local.
    static const CGImageAutoRef picture = NewImage(2, 1);
    static constexpr SVexStruct::GraphicLookup lookup = {
        [](Site*) -> Handle { return nullptr; }, [](Site*) { return picture; },
        [](Handle, const Site*) { return true; }, nullptr, nullptr};
    // The table is installed by address and for the whole program, so it has to live as long as it
    // is in use and is taken out again before the test ends.
    SVexStruct::InstallGraphicLookup(&lookup);
    SSite site(kGraphicSite, 0, APoint{80, 50}, 120, 30, 1, nullptr);
    site.SetMiscGraphicCategory(242);
    site.GetSite().miscGraphicAutoRotate = 0;
    // False does not mean that nothing happened: the frame was 120 x 30 before the call and has
    // equal sides after it.
    EXPECT_FALSE(site.FitFrameToGraphic());
    SVexStruct::InstallGraphicLookup(nullptr);
    // The picture is 2 x 1, and with its proportions alone the sides would differ. Raising each to
    // the minimum of four makes them equal.
    EXPECT_EQ(site.GetPlacement().length, site.GetPlacement().breadth);
}

TEST(SitePlacement, TextSizingCallsLeaveOtherKindsAlone) {
    SSite graphic(kGraphicSite, 0, APoint{80, 50}, 120, 30, 1, nullptr);
    // The name shares its storage with the sizes of a text, so a sizing call that wrote to this
    // site would damage it. That is why the name is checked along with the placement.
    std::strcpy(graphic.GetSite().kind.miscGraphicName, "not a text");
    const Placement before = graphic.GetPlacement();
    EXPECT_EQ(graphic.CalcPrechartPointSize(nullptr), 0);
    graphic.PrechartPointSize(nullptr);
    graphic.FitFrameToText(nullptr);
    EXPECT_EQ(std::memcmp(&graphic.GetPlacement(), &before, sizeof before), 0);
    EXPECT_STREQ(graphic.MiscGraphicName(), "not a text");
}

struct KindSwitchCase {
    const char* name;
    UInt16 kind;
    bool toGraphic;
    UInt16 kindAfter;
    bool surfaceReset;
};

class KindSwitches : public testing::TestWithParam<KindSwitchCase> {};

TEST_P(KindSwitches, TurnGraphicsAndSymbolsIntoEachOther) {
    const KindSwitchCase& c = GetParam();
    SSite site(c.kind, 0, APoint{80, 50}, 100, 60, 1, nullptr);
    // A surface that is set beforehand shows whether the kind really changed: a switch resets it
    // to 0x7FFF, and a call that changes nothing leaves 3.
    site.SetCurrentSurface(3);
    if (c.toGraphic)
        site.SetGraphicSite();
    else
        site.SetSymbolSite();
    EXPECT_EQ(site.SiteType(), c.kindAfter);
    EXPECT_EQ(site.GetSite().currentSurface, c.surfaceReset ? 0x7FFF : 3);
}

// Only graphics and symbols turn into each other. Asking for the kind a site already has, or
// asking it of a text or a shape, has no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindSwitches,
    testing::Values(KindSwitchCase{"symbol to graphic", kSymbolSite, true, kGraphicSite, true},
                    KindSwitchCase{"graphic to symbol", kGraphicSite, false, kSymbolSite, true},
                    KindSwitchCase{"graphic stays", kGraphicSite, true, kGraphicSite, false},
                    KindSwitchCase{"symbol stays", kSymbolSite, false, kSymbolSite, false},
                    KindSwitchCase{"text is left alone", kTextSite, true, kTextSite, false},
                    KindSwitchCase{"shape is left alone", kShapeSite, false, kShapeSite, false}),
    DescribedCaseName());

TEST(SiteCalendarDisk, TakesTheLookAndTheTextSizes) {
    SSite source(kTextSite, 0, APoint{80, 50}, 100, 60, 1, nullptr);
    source.GetSite().modifier = 0x0410;
    source.SetEffectCode(0x7006);
    source.SetForeShape(3);
    source.GetSite().alignment = 0x23;
    source.SetColor(4, 99);
    source.SetMiscPointSize(2000);
    source.SetMiscCharWidth(900);
    SSite text(kTextSite, 0, APoint{10, 10}, 10, 10, 1, nullptr);
    // Takes over the modifier, effect, shape, alignment, colours and text sizes. The position is
    // not part of the look, so the pivot stays at 10.
    text.SetCalendarDiskInfo(source);
    EXPECT_EQ(text.GetSite().modifier, 0x0410);
    EXPECT_EQ(text.EffectCode(), 0x7006);
    EXPECT_EQ(text.ForeShape(), 3);
    EXPECT_EQ(text.GetSite().alignment, 0x23);
    EXPECT_EQ(text.Color(4), 99);
    EXPECT_EQ(text.MiscPointSize(), 2000);
    EXPECT_EQ(text.MiscCharWidth(), 900);
    EXPECT_EQ(text.Pivot().x, 10);

    // A graphic keeps its name where a text keeps its sizes.
    SSite graphic(kGraphicSite, 0, APoint{10, 10}, 10, 10, 1, nullptr);
    std::strcpy(graphic.GetSite().kind.miscGraphicName, "Star");
    // Across kinds only the common look is taken. The text sizes have to be skipped, as they would
    // overwrite the graphic's name.
    graphic.SetCalendarDiskInfo(source);
    EXPECT_EQ(graphic.EffectCode(), 0x7006);
    EXPECT_STREQ(graphic.MiscGraphicName(), "Star");
}

// Pasting one site into another, each holding blocks of its own and sharing an image: the
// pasted-into site frees what it held and owns copies of its own, so disposing of both sites
// frees every block once (the sanitizer's part).
struct PasteCase {
    const char* name;
    UInt16 target;
    UInt16 source;
};

class PastedBlocks : public testing::TestWithParam<PasteCase> {};

// Each site starts with an offscreen block of its own and a counted reference to the same image.
// The source is disposed of first, so anything the target still shared with it would show up
// afterwards.
TEST_P(PastedBlocks, AreOwnedOnceAfterThePaste) {
    const PasteCase& c = GetParam();
    const CGImageAutoRef image = NewImage(4, 4);
    auto target = std::make_unique<SSite>(c.target, 0, APoint{10, 20}, 30, 40, 1, nullptr);
    auto source = std::make_unique<SSite>(c.source, 0, APoint{100, 200}, 300, 400, 1, nullptr);
    for (SSite* site : {target.get(), source.get()}) {
        site->GetSite().offscreen = Block("offscreen");
        site->GetSite().cgImage = image;
        // Only a text has a chart. In a graphic the same storage holds the name, so writing a
        // handle there would spoil it.
        if (site->SiteType() == kTextSite) site->GetSite().kind.text.chart = Block("chart");
    }
    source->SetCurrentText("pasted");
    source->SetEffectCode(0x7006);
    target->SetSelected();

    target->DoPasteInto(*source);
    // The kind and the look come from the source, the position and the selection stay with the
    // target.
    EXPECT_EQ(target->SiteType(), c.source);
    EXPECT_EQ(target->Pivot().x, 10);
    EXPECT_TRUE(target->Selected());
    EXPECT_EQ(target->EffectCode(), 0x7006);
    // The offscreen block is not copied. The target starts without one, after freeing its own.
    EXPECT_EQ(target->GetSite().offscreen, nullptr);
    EXPECT_EQ(target->GetCGImageRef(), image);
    if (c.source == kTextSite) {
        EXPECT_EQ(target->GetSite().kind.text.chart, nullptr);
        // The handles have to differ: a shared one would be freed twice when both sites go.
        EXPECT_NE(target->MiscMessage(), source->MiscMessage());
        // The length of 7 takes in the closing zero byte after the six letters, which a string
        // made from the literal alone would leave out.
        EXPECT_EQ(SitesTest::Bytes(target->MiscMessage()), std::string("pasted\0", 7));
    }
    // One reference each for the local variable, the target and the source. Had the target not
    // given up the one it held before the paste, the count would be 4.
    EXPECT_EQ(image.GetRefCount(), 3);
    source.reset();
    if (c.source == kTextSite) {
        // The text is read once more after the source is gone, which works only with a copy of its
        // own.
        EXPECT_EQ(SitesTest::Bytes(target->MiscMessage()), std::string("pasted\0", 7));
    }
    target.reset();
    EXPECT_EQ(image.GetRefCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PastedBlocks,
                         testing::Values(PasteCase{"text into text", kTextSite, kTextSite},
                                         PasteCase{"graphic into text", kTextSite, kGraphicSite},
                                         PasteCase{"text into graphic", kGraphicSite, kTextSite},
                                         PasteCase{"graphic into graphic", kGraphicSite,
                                                   kGraphicSite}),
                         DescribedCaseName());

TEST(SiteGraphicAttributes, AreTakenOverFromAnotherGraphic) {
    const CGImageAutoRef image = NewImage(4, 4);
    SSite source(kGraphicSite, 0, APoint{100, 200}, 300, 400, 1, nullptr);
    source.SetMiscGraphicName("Photo");
    source.SetMiscGraphicFile(":Pictures:Photo");
    source.SetMiscGraphicCategory(242);
    source.SetBitmap();
    source.SetCurrent();
    source.SetSelected();
    source.SetColor(5, 77);
    source.GetSite().monoSetColors[6] = 66;
    source.SetMiscGraphicColor(0x8003);
    source.GetSite().modifier = 0x0041;
    source.SetEffectCode(0x1234);
    source.GetSite().miscGraphicAutoRotate = 1;
    source.SetCurrentSurface(4);
    source.GetSite().gradient.angle = 90;
    source.GetSite().cgImage = image;
    source.GetSite().alignment = 0x3F; // its own horizontal, the canned vertical

    SSite target(kGraphicSite, 0, APoint{10, 20}, 30, 40, 1, nullptr);
    target.SetMiscGraphicName("Old");
    target.SetMiscGraphicFile(":Old");
    // The target starts with values that differ from the source's, so that each check below shows
    // a real change.
    target.GetSite().alignment = 0x22;
    target.SetNotDefaultColor();
    target.GetSite().placement.placementType = ClockwiseArc;
    target.CopyGraphicAttributes(source);

    EXPECT_FALSE(target.Current()); // it was not current
    // The selection is taken over from the source, although the target was not selected before.
    // Being current is not.
    EXPECT_TRUE(target.Selected());
    // The first digit comes from the source's 0x3F. The F is not taken: the second digit is 2.
    EXPECT_EQ(target.GetSite().alignment, 0x32);
    EXPECT_TRUE(target.Bitmap());
    // The arc gives way to the straight frame, while the target's own position stays.
    EXPECT_EQ(target.GetPlacement().placementType, RectFrame);
    EXPECT_EQ(target.Pivot().x, 10);
    EXPECT_EQ(target.MiscGraphicCategory(), 242);
    // The target is marked for its data to be redone, as it now shows another graphic.
    EXPECT_EQ(target.DoLevel(), kRedoData);
    EXPECT_STREQ(target.MiscGraphicName(), "Photo");
    EXPECT_STREQ(target.MiscGraphicFile(), ":Pictures:Photo");
    EXPECT_TRUE(target.DefaultColor());
    EXPECT_EQ(target.Color(5), 77);
    EXPECT_EQ(target.GetMonoSetColors()[6], 66);
    EXPECT_EQ(target.MiscGraphicColor(), 0x8003);
    EXPECT_EQ(target.GetSite().modifier, 0x0041);
    EXPECT_EQ(target.EffectCode(), 0x1234);
    EXPECT_EQ(target.GetSite().miscGraphicAutoRotate, 1);
    EXPECT_EQ(target.GetSite().currentSurface, 4);
    EXPECT_EQ(target.GetGradientData().angle, 90);
    EXPECT_EQ(target.GetCGImageRef(), image);

    // A background keeps the framed alignment; a plain graphic loses the bitmap bit.
    SSite plain(kGraphicSite, 0, APoint{0, 0}, 30, 40, 1, nullptr);
    // Has the bitmap bit set while the plain graphic does not, so copying has to clear bits as
    // well as set them. The alignment ends at 0x54, the value Maximize gives.
    SSite background(kGraphicSite, kSiteBackground, APoint{0, 0}, 30, 40, 1, nullptr);
    background.SetBitmap();
    background.CopyGraphicAttributes(plain);
    EXPECT_EQ(background.GetSite().alignment, 0x54);
    EXPECT_FALSE(background.Bitmap());
}

// A text keeps its blocks where a graphic keeps its name: neither takes over the other's look.
TEST(SiteGraphicAttributes, AreNotTakenAcrossTextAndGraphics) {
    SSite text(kTextSite, 0, APoint{10, 20}, 30, 40, 1, nullptr);
    text.SetCurrentText("kept");
    SSite graphic(kGraphicSite, 0, APoint{10, 20}, 30, 40, 1, nullptr);
    graphic.SetMiscGraphicName("Star");
    // Both directions are tried on the same pair. Taking over the name would overwrite the text's
    // handles, and taking over the handles would destroy the name, so each site has to keep its
    // kind and its contents.
    text.CopyGraphicAttributes(graphic);
    graphic.CopyGraphicAttributes(text);
    EXPECT_EQ(text.SiteType(), kTextSite);
    EXPECT_EQ(SitesTest::Bytes(text.MiscMessage()), std::string("kept\0", 5));
    EXPECT_EQ(graphic.SiteType(), kGraphicSite);
    EXPECT_STREQ(graphic.MiscGraphicName(), "Star");
}

} // namespace
