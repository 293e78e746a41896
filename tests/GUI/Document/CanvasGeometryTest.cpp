// The canvas pane's geometry, headless: where the document lies in the image, zooming and the
// zoom factor it reports, keeping the view's centre, fitting each face of a folded card, the
// insertion geometry and the positions it reports.

#include "CanvasTestSupport.h"

#include "Support/CaseNames.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace CanvasTest;

namespace {

// Works out expected sizes independently, mostly with Fitted, and holds them against what the pane
// gives back. One relation runs through the tests: the document is fitted into a third of the
// image and centred, so an image size is three times the document's room. SetZoomRect, ZoomToFit
// and ZoomToScale change the image; the tests then read GetImageSize and GetDocRect, or the values
// that arrive in mReports. The arithmetic is in whole numbers, so where positions are scaled a
// small error is allowed.
SInt32 W(const Rect& r) {
    return r.right - r.left;
}
SInt32 H(const Rect& r) {
    return r.bottom - r.top;
}

// The largest size of the source's proportions in the room, width first.
std::pair<SInt32, SInt32> Fitted(SInt32 roomW, SInt32 roomH, const Rect& source) {
    // Tries the full width and falls back on the full height if that is too tall. A 1088 by 1408
    // source in a room of 300 by 200 gives a height of 388 first, then 154 by 200; divisions cut
    // off the fraction.
    SInt32 w = roomW;
    SInt32 h = H(source) * w / W(source);
    if (h > roomH) {
        h = roomH;
        w = W(source) * h / H(source);
    }
    return {w, h};
}

Rect MapOf(SQuilloryPane& pane) {
    Rect map;
    Rotangle rotangle;
    pane.Model()->Panel()->GetRotangleMap(map, rotangle);
    return map;
}

class CanvasGeometry : public CanvasFixture {};

TEST_F(CanvasGeometry, TheDocumentIsAThirdOfTheImageInItsMiddle) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    struct Case {
        const char* name;
        // Top, left, bottom, right, so {0, 0, 600, 900} is 900 wide and 600 high, and its document
        // has a room of 300 by 200.
        Rect zoom;
        SInt32 imageW, imageH;
    } cases[] = {
        {"larger than the view", {0, 0, 600, 900}, 900, 600},
        // The image never becomes smaller than what the view shows; the document is a third
        // of the image.
        {"smaller than the view", {0, 0, 60, 90}, kWidth, kHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane.SetZoomRect(c.zoom);
        SDimension32 image;
        pane.GetImageSize(image);
        EXPECT_EQ(image.width, c.imageW);
        EXPECT_EQ(image.height, c.imageH);
        const auto [w, h] = Fitted(c.imageW / 3, c.imageH / 3, MapOf(pane));
        const MRect& doc = pane.GetDocRect();
        EXPECT_EQ(W(doc), w);
        EXPECT_EQ(H(doc), h);
        EXPECT_EQ(doc.left, (c.imageW - w) / 2);
        EXPECT_EQ(doc.top, (c.imageH - h) / 2);
        // The panel is drawn into the document rectangle.
        Rect map;
        Rotangle rotangle;
        pane.Model()->Panel()->GetRotangleMap(map, rotangle);
        EXPECT_EQ(MRect(rotangle.rect), doc);
    }
}

TEST_F(CanvasGeometry, ZoomingKeepsThePointAtTheViewsCentreInProportion) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.ZoomToFit();
    EXPECT_TRUE(pane.IsZoomedToFit());
    const MRect fit = pane.GetDocRect();
    // The centre counts from the document's top left, in pixels: a quarter across and a third
    // down, away from the middle, so the view no longer counts as fitted.
    pane.SetViewCenter({SInt16(W(fit) / 4), SInt16(H(fit) / 3)});
    EXPECT_FALSE(pane.IsZoomedToFit());
    auto expectKept = [&](const char* step) {
        SCOPED_TRACE(step);
        const APoint center = pane.GetViewCenter();
        const MRect& doc = pane.GetDocRect();
        // Two pixels at the fitted size, since the starting centre was cut to whole pixels there
        // and zooming in carries that error along.
        EXPECT_NEAR(double(center.x) / W(doc), 0.25, 2.0 / W(fit));
        EXPECT_NEAR(double(center.y) / H(doc), 1.0 / 3, 2.0 / H(fit));
    };
    const SInt32 actual = pane.CalcZoom100Size();
    pane.SetZoomRect(Rect{0, 0, SInt16(actual), SInt16(actual)});
    expectKept("100%");
    pane.ZoomToScale(4, 1);
    expectKept("400%");
    pane.SetZoomRect(Rect{0, 0, SInt16(actual), SInt16(actual)});
    expectKept("back to 100%");
    pane.ZoomToFit();
    EXPECT_TRUE(pane.IsZoomedToFit());
    EXPECT_EQ(pane.GetDocRect(), fit);
}

TEST_F(CanvasGeometry, ZoomToScaleMultipliesTheDocumentAndStopsAt32767) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.ZoomToFit();
    const MRect fit = pane.GetDocRect();
    pane.ZoomToScale(2, 1);
    EXPECT_NEAR(W(pane.GetDocRect()), 2 * W(fit), 1);
    EXPECT_NEAR(H(pane.GetDocRect()), 2 * H(fit), 1);
    // A hundredfold would pass what a signed 16-bit coordinate holds; the longer side stops
    // exactly at 32767.
    pane.ZoomToScale(100, 1);
    SDimension32 image;
    pane.GetImageSize(image);
    EXPECT_EQ(std::max(image.width, image.height), 32767);
    EXPECT_LE(std::min(image.width, image.height), 32767);
}

// Actual size shows the panel at 72 pixels per inch: a 4.25 by 5.5 inch card is 306 by 396
// pixels at 100%, which the zoom factor reports as 1.0.
TEST_F(CanvasGeometry, ActualSizeIsSeventyTwoPixelsAnInch) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    Panel record = pane.Model()->Panel()->GetPanel();
    record.layoutWidth = 1088; // 4.25 inches of 256 units
    record.layoutHeight = 1408;
    HORef<SPanel> card = new SPanel(record, SiteList());
    card->SetSourceMap(pane.Model()->GetDocMargin());
    pane.Model()->SetPanel(0, card);
    ASSERT_EQ(pane.Model()->GetDocMargin(), 0);
    const SInt32 actual = pane.CalcZoom100Size();
    // The longer side of the image: 1408 / 256 = 5.5 inches, 396 pixels at 72 an inch, times
    // three.
    EXPECT_EQ(actual, 3 * 396);
    // A third of the 1188 square is 396: the card's 1408 units fill that height, and the width is
    // 1088 * 396 / 1408 = 306.
    pane.SetZoomRect(Rect{0, 0, SInt16(actual), SInt16(actual)});
    EXPECT_EQ(W(pane.GetDocRect()), 306);
    EXPECT_EQ(H(pane.GetDocRect()), 396);
    EXPECT_DOUBLE_EQ(mReports.zoom, 1.0);
    pane.ZoomToScale(2, 1);
    EXPECT_DOUBLE_EQ(mReports.zoom, 2.0);
}

TEST_F(CanvasGeometry, ADocumentOfNoHeightReportsAFactorOfOne) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    Panel record = pane.Model()->Panel()->GetPanel();
    record.layoutHeight = 0;
    HORef<SPanel> flat = new SPanel(record, SiteList());
    flat->SetSourceMap(0);
    pane.Model()->SetPanel(0, flat);
    // Cleared so that the 1.0 below can only come from this SetZoomRect; a height of 0 gives no
    // ratio to work out.
    mReports.zoom = 0;
    pane.SetZoomRect(Rect{0, 0, 600, 900});
    EXPECT_EQ(H(pane.GetDocRect()), 0);
    EXPECT_DOUBLE_EQ(mReports.zoom, 1.0);
}

struct FoldCase {
    std::string name;
    SModelType::CardType card;
    UInt32 face;
    // Pixels taken off the view for the fold, one of the two being 20 and the other 0.
    SInt32 lessWidth, lessHeight;
};

std::vector<FoldCase> EveryFoldAndFace() {
    std::vector<FoldCase> cases;
    for (SModelType::CardType card = 0; card <= 5; ++card)
        for (UInt32 face = 0; face < 4; ++face) {
            // Faces 0 and 3 count as outside and even card types as upright. When both or neither
            // hold, the height loses 20, otherwise the width: type 0 loses height on face 0 and
            // width on face 1, type 1 the other way round.
            const bool outside = face == 0 || face == 3;
            const bool upright = card % 2 == 0;
            const SInt32 fold = 20;
            cases.push_back({"card type " + std::to_string(card) + " face " + std::to_string(face),
                             card, face, outside != upright ? fold : 0,
                             outside == upright ? fold : 0});
        }
    return cases;
}

class FoldFit : public CanvasFixture, public ::testing::WithParamInterface<FoldCase> {};

// A four-face card keeps 20 pixels free for its fold, across or down by the card type and the
// face, and every fit 10 more.
TEST_P(FoldFit, KeepsRoomForTheFoldThenFitsThePanel) {
    const FoldCase& c = GetParam();
    SQuilloryPane& pane = MakeCanvas(sGreetingCard, c.card);
    ASSERT_TRUE(pane.Model()->SetCardFace(c.face));
    // Values no fit can give, so an untouched result is caught.
    SInt32 w = -1;
    SInt32 h = -1;
    pane.CalcZoomFitSize(w, h);
    const auto [fw, fh] =
        Fitted(kWidth - c.lessWidth - 10, kHeight - c.lessHeight - 10, MapOf(pane));
    // CalcZoomFitSize gives the image's size, three times the fitted panel.
    EXPECT_EQ(w, 3 * fw);
    EXPECT_EQ(h, 3 * fh);
}

INSTANTIATE_TEST_SUITE_P(GreetingCards, FoldFit, ::testing::ValuesIn(EveryFoldAndFace()),
                         DescribedCaseName());

TEST_F(CanvasGeometry, WithoutAPanelFittingLeavesEverythingAsItIs) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.SetZoomRect(Rect{0, 0, 600, 900});
    pane.Model()->SetPanel(0, nullptr);
    SInt32 w = 7;
    SInt32 h = 9;
    pane.CalcZoomFitSize(w, h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 9);
    EXPECT_FALSE(pane.IsZoomedToFit());
    pane.ZoomToFit();
    SDimension32 image;
    pane.GetImageSize(image);
    EXPECT_EQ(image.width, 900);
    EXPECT_EQ(pane.CalcZoom100Size(), 0);
}

TEST_F(CanvasGeometry, ARectangleMeetingTheDocumentIsInsideIt) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.ZoomToFit();
    const MRect& doc = pane.GetDocRect();
    // Meeting is enough: this one lies across the top left corner, while the next ends 10 pixels
    // short of it.
    EXPECT_TRUE(pane.RectInsideDoc(Rect{SInt16(doc.top - 5), SInt16(doc.left - 5),
                                        SInt16(doc.top + 5), SInt16(doc.left + 5)}));
    EXPECT_FALSE(pane.RectInsideDoc(Rect{SInt16(doc.top - 20), SInt16(doc.left - 20),
                                         SInt16(doc.top - 10), SInt16(doc.left - 10)}));
}

TEST_F(CanvasGeometry, NewObjectsGoToTheViewsMiddleAtHalfItsSize) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.ZoomToFit();
    const Rect map = MapOf(pane);
    const MRect doc = pane.GetDocRect();
    // Layout units per screen pixel; the pane works in whole pixels, so results may be off by
    // about one such step.
    const double perPixelX = double(W(map)) / W(doc);
    const double perPixelY = double(H(map)) / H(doc);
    // The whole document shows: half the panel's size, at its centre.
    const APoint size = pane.GetInsertSize();
    EXPECT_NEAR(size.x, W(map) / 2, 2);
    EXPECT_NEAR(size.y, H(map) / 2, 2);
    APoint pivot = pane.GetInsertPivot();
    EXPECT_NEAR(pivot.x, 0, perPixelX + 1);
    EXPECT_NEAR(pivot.y, 0, perPixelY + 1);
    // The view moves 20 pixels to the right over the document, and the pivot follows by the same
    // distance in layout units.
    pane.ScrollImageBy(20, 0, false);
    pivot = pane.GetInsertPivot();
    EXPECT_NEAR(pivot.x, 20 * perPixelX, perPixelX + 1);

    // From a rectangle: its centre and its whole size; an empty one takes the insert size.
    const Point mid = doc.MidPoint();
    // A quarter of the document to each side of its middle, so half its width and height, centred
    // on 0,0.
    const MRect quarter(SInt16(mid.v - H(doc) / 4), SInt16(mid.h - W(doc) / 4),
                        SInt16(mid.v + H(doc) / 4), SInt16(mid.h + W(doc) / 4));
    APoint from{};
    APoint sized{};
    pane.GetInsertFromRect(from, sized, quarter);
    EXPECT_NEAR(from.x, 0, perPixelX + 1);
    EXPECT_NEAR(from.y, 0, perPixelY + 1);
    EXPECT_NEAR(sized.x, W(map) / 2, 2 * perPixelX);
    EXPECT_NEAR(sized.y, H(map) / 2, 2 * perPixelY);
    pane.GetInsertFromRect(from, sized, MRect());
    EXPECT_EQ(sized.x, pane.GetInsertSize().x);
    EXPECT_EQ(sized.y, pane.GetInsertSize().y);
}

// Positions go out in 1/256 inch from the map's top left, whatever the layout scale.
TEST_F(CanvasGeometry, PositionsAreReportedIn256thsOfAnInch) {
    struct Case {
        const char* name;
        const SModelType* type;
        SModelType::CardType card;
    } cases[] = {{"sign, scale 1", &sSign, 0}, {"quarter-fold card, scale 2", &sGreetingCard, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SQuilloryPane& pane = MakeCanvas(*c.type, c.card);
        const SInt32 scale = pane.Model()->GetLayoutScale();
        const Rect map = MapOf(pane);
        // 512 / 256 = 2 inches right and 1 inch down. At scale 2 that is 1024 and 512 layout
        // units, yet 512 and 256 are reported.
        const APoint at = {SInt16(map.left + 512 * scale), SInt16(map.top + 256 * scale)};
        pane.ReportPosition(&at);
        ASSERT_TRUE(mReports.position.has_value());
        EXPECT_EQ(mReports.position->x, 512);
        EXPECT_EQ(mReports.position->y, 256);
        pane.ReportPosition(nullptr);
        EXPECT_FALSE(mReports.position.has_value());
    }
}

} // namespace
