// The canvas pane's drawing, headless, with boxes for sites: what a window update paints (the
// grey workspace, the paper, its border, the sites on the paper clipped inside it and those
// wholly off it), which sites an invalidation redraws, queued regions, an aborted update made
// up at idle time, and a failure in the middle of a drawing.

#include "CanvasSites.h"
#include "CanvasTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/d_device.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Toolbox/MNewRegion.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <set>
#include <string>
#include <vector>

using namespace CanvasTest;

namespace {

// Checks drawing in two ways: by the window's pixels and by the order in which the boxes are
// entered in BoxStructure::sDrawn. The fixture lays out four boxes, fits the view, draws once,
// keeps that image in mDrawnWhole and clears the record. A test then invalidates something, lets
// UpdatePort draw it, and compares the record with the sites expected or the window with the kept
// image. Invalidating only marks an area; queued regions and what an aborted update left wait for
// SpendTime, which marks them for the next UpdatePort.
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kBlack = 0x000000;
// BoxSite's last argument picks the colour: 0 this red, 1 the green, 2 the blue, 3 0xFF8000.
constexpr UInt32 kRed = 0xFF0000;
constexpr UInt32 kGreen = 0x008000;
constexpr UInt32 kBlue = 0x0000FF;

// Equal channels from 0xE0 to 0xE8 count: 0xE4E4E4 does, the paper's 0xFFFFFF does not.
bool Greyish(UInt32 pixel) {
    const int r = int(pixel >> 16), g = int((pixel >> 8) & 0xFF), b = int(pixel & 0xFF);
    return r == g && g == b && r >= 0xE0 && r <= 0xE8;
}

class CanvasDrawing : public CanvasFixture {
protected:
    static constexpr SInt16 kSide = 400;

    void SetUp() override {
        CanvasFixture::SetUp();
        mBoxes = std::make_unique<WithBoxes>();
        SQuilloryPane& pane = MakeCanvas(sSign, 0, kSide, kSide);
        mWindow->Show();
        // On the paper: A and B; C wholly to the right of it; D across its right edge.
        mA = BoxSite({-500, -700}, 600, 600, 0);
        mB = BoxSite({500, 700}, 600, 600, 1);
        mC = BoxSite({1350, 0}, 300, 300, 2);
        // Boxes are placed by centre and size: D spans 888 to 1288 across and C 1200 to 1500. The
        // tests find D on the paper at 980 and the bare workspace at 1200.
        mD = BoxSite({1088, -700}, 400, 400, 3);
        for (const HORef<SSite>& site : {mA, mB, mC, mD})
            Sites().push_back(site);
        pane.ZoomToFit();
        // This first drawing gives the image that later partial redraws must restore; the record
        // is cleared after it so that tests see only their own drawing.
        pane.UpdatePort();
        mDrawnWhole = Pixels();
        BoxStructure::sDrawn.clear();
    }
    void TearDown() override {
        mA = mB = mC = mD = nullptr;
        CanvasFixture::TearDown();
        mBoxes.reset();
    }

    SiteList& Sites() { return mPane->Model()->Panel()->GetSiteList(); }
    SiteList::iterator Find(const HORef<SSite>& site) {
        return std::find(Sites().begin(), Sites().end(), site);
    }

    // The window's pixel at a point of the pane's image.
    UInt32 At(SInt16 h, SInt16 v) {
        Point p = {v, h};
        mPane->LocalToPortPoint(p);
        return WindowTestSupport::PixelAt(mWindow->GetMacWindow(), p.h, p.v);
    }
    // The pixel at the centre of a layout point.
    UInt32 AtLayout(APoint layout) {
        const APoint local = ToLocal(*mPane, layout);
        return At(local.x, local.y);
    }
    std::vector<UInt32> Pixels() {
        std::vector<UInt32> pixels;
        for (SInt16 v = 0; v < kSide; ++v)
            for (SInt16 h = 0; h < kSide; ++h)
                pixels.push_back(WindowTestSupport::PixelAt(mWindow->GetMacWindow(), h, v));
        return pixels;
    }
    // Reports ten pixels at most. Rows are kSide long, so index 1203 is pixel 3,3.
    void ExpectSamePixels(const std::vector<UInt32>& expected) {
        const std::vector<UInt32> actual = Pixels();
        ASSERT_EQ(actual.size(), expected.size());
        int shown = 0;
        for (size_t i = 0; i < actual.size() && shown < 10; ++i)
            if (actual[i] != expected[i]) {
                ADD_FAILURE() << "pixel " << i % kSide << "," << i / kSide << ": " << std::hex
                              << actual[i] << " not " << expected[i];
                ++shown;
            }
    }
    // A set drops order and repeats; tests to which the order matters compare sDrawn itself.
    std::set<Site*> Drawn() const {
        return std::set<Site*>(BoxStructure::sDrawn.begin(), BoxStructure::sDrawn.end());
    }
    RgnHandle PendingUpdate() {
        RgnHandle pending = NewRgn();
        GetWindowUpdateRegion(mWindow->GetMacWindow(), pending);
        return pending;
    }

    std::unique_ptr<WithBoxes> mBoxes;
    HORef<SSite> mA = nullptr, mB = nullptr, mC = nullptr, mD = nullptr;
    std::vector<UInt32> mDrawnWhole;
};

TEST_F(CanvasDrawing, AnUpdatePaintsTheWorkspaceThePaperItsBorderAndTheSites) {
    const MRect doc = mPane->GetDocRect();
    const SInt16 middle = SInt16((doc.top + doc.bottom) / 2);
    EXPECT_TRUE(Greyish(At(SInt16(doc.left - 20), middle)))
        << std::hex << At(doc.left - 20, middle);
    EXPECT_EQ(At(doc.left, middle), kBlack) << "the border";
    EXPECT_EQ(At(SInt16(doc.left + 5), SInt16(doc.top + 5)), kWhite) << "the paper";
    EXPECT_EQ(AtLayout({-500, -700}), kRed);
    EXPECT_EQ(AtLayout({500, 700}), kGreen);
    EXPECT_EQ(AtLayout({1350, 0}), kBlue) << "a site wholly off the paper";
    // A site across the paper's edge shows on the paper only, inside the border.
    EXPECT_EQ(AtLayout({980, -700}), 0xFF8000u);
    EXPECT_TRUE(Greyish(AtLayout({1200, -700}))) << std::hex << AtLayout({1200, -700});
    const APoint edge = ToLocal(*mPane, {1088, -700});
    // At D's height, so D would cover the border here if it were clipped to the paper's edge and
    // not inside the border.
    EXPECT_EQ(At(SInt16(doc.right - 2), edge.y), kBlack) << "the border stays whole";
}

TEST_F(CanvasDrawing, InvalidatingASiteDrawsTheSitesThatMeetIt) {
    // E lies over A.
    HORef<SSite> e = BoxSite({-400, -600}, 200, 200, 1);
    Sites().push_back(e);
    // E went straight into the list, so its bounds are worked out and one whole update is drawn
    // before the record is cleared.
    mPane->Model()->Panel()->RecalcAllSiteBounds(nullptr);
    mPane->InvalidateAllSites();
    mPane->UpdatePort();
    BoxStructure::sDrawn.clear();
    mPane->InvalidateSite(mPane->Model()->Panel(), Find(mA), true, nullptr);
    mPane->UpdatePort();
    // Order counts: A first, then E above it, as they stand in the list, and each once.
    EXPECT_EQ(BoxStructure::sDrawn, (std::vector<Site*>{&mA->GetSite(), &e->GetSite()}));
    // A site's level is back at 0 once it is drawn; the aborted update below leaves it non-zero on
    // the sites it did not reach.
    for (const HORef<SSite>& site : Sites())
        EXPECT_EQ(site->DoLevel(), 0);
}

TEST_F(CanvasDrawing, AnUpdateOnTheWorkspaceDrawsOnlySitesWhollyOffThePaper) {
    const MRect doc = mPane->GetDocRect();
    // Right of the paper, down its whole height: C, and D's part off the paper.
    const Rect workspace = {doc.top, SInt16(doc.right + 1), doc.bottom, SInt16(doc.right + 120)};
    // The rectangle meets D as well, but D touches the paper and is drawn only there, so C alone
    // is recorded.
    mPane->InvalidateDocRect(workspace, false, nullptr);
    mPane->UpdatePort();
    EXPECT_EQ(Drawn(), std::set<Site*>{&mC->GetSite()});
    ExpectSamePixels(mDrawnWhole);
}

TEST_F(CanvasDrawing, TwoQueuedRegionsAreInvalidatedOnceAsTheirUnion) {
    const MRect doc = mPane->GetDocRect();
    HORef<MRegion> first = new MNewRegion(NewRgn());
    HORef<MRegion> second = new MNewRegion(NewRgn());
    *first = MRect(doc.top, doc.left, SInt16(doc.top + 20), SInt16(doc.left + 20));
    *second = MRect(SInt16(doc.top + 40), SInt16(doc.left + 40), SInt16(doc.top + 60),
                    SInt16(doc.left + 60));
    mPane->EnqueueDocUpdateRgn(first);
    mPane->EnqueueDocUpdateRgn(second);
    EXPECT_TRUE(mPane->IsRepeating());
    MNewRegion pending(PendingUpdate());
    EXPECT_TRUE(EmptyRgn(pending)) << "nothing before idle time";
    mPane->SpendTime(EventRecord{});
    EXPECT_FALSE(mPane->IsRepeating());
    MNewRegion expected(NewRgn());
    // Two separate 20-pixel squares, not the 60-pixel square around them, which EqualRgn would
    // tell apart.
    UnionRgn(*first, *second, expected);
    Point origin = {0, 0};
    mPane->LocalToPortPoint(origin);
    // The queue holds the pane's image coordinates, the window's region port coordinates; the
    // shift is where the image's 0,0 falls in the port.
    OffsetRgn(expected, origin.h, origin.v);
    MNewRegion queued(PendingUpdate());
    EXPECT_TRUE(EqualRgn(queued, expected));
    mPane->UpdatePort();
    mPane->SpendTime(EventRecord{});
    MNewRegion after(PendingUpdate());
    EXPECT_TRUE(EmptyRgn(after)) << "the queue was emptied";
}

// Asks for an abort once two boxes are drawn.
UInt8 AbortAfterTwo() {
    return BoxStructure::sDrawn.size() >= 2 ? 1 : 0;
}

TEST_F(CanvasDrawing, AnAbortedUpdateIsMadeUpAtIdleTime) {
    BoxStructure::sAskAbort = true;
    mPane->InvalidateAllSites();
    {
        // The hook lasts until the block ends, so the update made up later runs to its end.
        SVexStruct::StAbortProc abort(&AbortAfterTwo);
        mPane->UpdatePort();
    }
    EXPECT_EQ(BoxStructure::sDrawn, (std::vector<Site*>{&mA->GetSite(), &mB->GetSite()}));
    ASSERT_NE(mPane->GetInterruptRegion(), nullptr);
    EXPECT_FALSE(mPane->GetInterruptRegion()->Empty());
    EXPECT_NE(mC->DoLevel(), 0);
    EXPECT_NE(mD->DoLevel(), 0);

    BoxStructure::sDrawn.clear();
    // Turns the interrupt region into an ordinary pending update and drops it; the drawing itself
    // comes with UpdatePort.
    mPane->SpendTime(EventRecord{});
    EXPECT_EQ(mPane->GetInterruptRegion(), nullptr);
    mPane->UpdatePort();
    EXPECT_EQ(Drawn(), (std::set<Site*>{&mC->GetSite(), &mD->GetSite()}));
    ExpectSamePixels(mDrawnWhole);
}

// Fails the drawing once the panel has drawn, as the library's device would.
UInt8 FailAfterThePanel() {
    LException::Throw(-50);
    return 0;
}

TEST_F(CanvasDrawing, AFailureInADrawingIsLoggedAndLeavesClipAndDeviceAsTheyWere) {
    ErrorLogInTemporaryHome log;
    CGrafPtr port = GetWindowPort(mWindow->GetMacWindow());
    MNewRegion clipBefore(GetPortClipRegion(port, NewRgn()));
    mPane->InvalidateAllSites();
    {
        SVexStruct::StAbortProc failing(&FailAfterThePanel);
        mPane->UpdatePort();
    }
    // The throw does not leave UpdatePort; its code, -50, stands after "Line" in the entry.
    EXPECT_NE(log.Text().find("GUI/Document/SQuilloryPane, Line -50"), std::string::npos)
        << log.Text();
    MNewRegion clipAfter(GetPortClipRegion(port, NewRgn()));
    EXPECT_TRUE(EqualRgn(clipBefore, clipAfter));
    EXPECT_EQ(theMainDevice.deviceIndex, -1) << "the device is closed";

    // A whole update after the failure shows that nothing it left behind hinders drawing.
    mPane->InvalidateAllSites();
    mPane->UpdatePort();
    ExpectSamePixels(mDrawnWhole);
}

} // namespace
