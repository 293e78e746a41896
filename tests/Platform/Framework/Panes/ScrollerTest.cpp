// A scroller over a large image, without a display: the bars track the image, clicks on them
// scroll it by its units (a thumb's move through ThumbScroll), and scrolling moves the pixels
// and redraws only the revealed strip.

#include "PanesTestSupport.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace PanesTest;

namespace {

// The units are what one click on a bar's arrow scrolls by. The image holds 800 / 20 = 40 bands.
constexpr SInt32 kImageWidth = 1000, kImageHeight = 800, kUnitH = 10, kUnitV = 20;

// The colour of the band of image rows the row lies in (one band per vertical unit).
RGBColor BandColor(SInt32 imageRow) {
    // Integer division: rows 0 to 19 are band 0, rows 20 to 39 band 1.
    const UInt16 band = UInt16(imageRow / kUnitV);
    // Multiplying by 257 repeats an 8-bit value in both bytes of the 16-bit component (37 becomes
    // 0x2525), so BandPixel gets it back exactly with a shift by 8.
    return {UInt16((band * 37 % 256) * 257), UInt16((band * 91 % 256) * 257),
            UInt16((255 - band * 13 % 256) * 257)};
}

// The colour as PixelAt reports it, 0xRRGGBB. Band 1 has red 37, green 91 and blue 242, so it
// gives 0x255BF2.
UInt32 BandPixel(SInt32 imageRow) {
    const RGBColor c = BandColor(imageRow);
    return (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | UInt32(c.blue >> 8);
}

// Paints horizontal bands in image coordinates and records each drawing's clip.
class BandedView : public TestView {
public:
    using TestView::TestView;
    void DrawSelf() override {
        TestView::DrawSelf();
        Rect frame;
        CalcLocalFrameRect(frame);
        // Starts at the band that holds the frame's top, which may lie above it: a top of 50
        // starts at 40. Starting at the frame's top itself would shift the bands with the scroll
        // position.
        for (SInt32 top = frame.top - frame.top % kUnitV; top < frame.bottom; top += kUnitV) {
            const Rect band{SInt16(top), frame.left, SInt16(top + kUnitV), frame.right};
            const RGBColor color = BandColor(top);
            RGBForeColor(&color);
            PaintRect(&band);
        }
    }
};

// Notes the thumb moves it is told of, and scrolls as any scroller view.
class ThumbNotingScroller : public LScrollerView {
public:
    using LScrollerView::LScrollerView;
    std::vector<std::pair<LScrollBar*, SInt32>> thumbs;

protected:
    // The move is noted and then passed on, since it is the base's version that scrolls the image.
    void ThumbScroll(LScrollBar* bar, SInt32 value) override {
        thumbs.emplace_back(bar, value);
        LScrollerView::ThumbScroll(bar, value);
    }
};

class ScrollerTest : public ::testing::Test {
protected:
    // Builds a window holding a scroller holding an image, 284 by 184, which leaves 16 pixels at
    // the right and bottom for the bars. The bindings on all four edges make both views follow the
    // window when it is resized.
    void SetUp() override {
        EventsReset();
        WindowsReset();
        gRecord = {};
        const Rect bounds{100, 100, 300, 400}; // 300 by 200
        mWindow = new LWindow(&mApp, bounds, nullptr, documentProc,
                              windAttr_Enabled | windAttr_Targetable | windAttr_Resizable);
        LPane::SetDefaultView(mWindow);
        mScroller = new ThumbNotingScroller(
            PaneInfo(FourCC("scrl"), 300, 200, 0, 0, {true, true, true, true}),
            SViewInfo{{300, 200}, {0, 0}, {1, 1}, 0}, SScrollerInfo{0, 16, 0, 16, FourCC("imag")});
        LPane::SetDefaultView(mScroller);
        mImage =
            new BandedView(PaneInfo(FourCC("imag"), 284, 184, 0, 0, {true, true, true, true}),
                           SViewInfo{{kImageWidth, kImageHeight}, {0, 0}, {kUnitH, kUnitV}, 1});
        LPane::SetDefaultView(nullptr);
        // Called once the image exists, so that the bars can take their ranges from its size and
        // scroll unit.
        mScroller->InstallView(mImage);
        mWindow->Select();
        // Draws everything once and so empties the update region; what a test later finds pending
        // or recorded is its own doing.
        mWindow->UpdatePort();
        gRecord.events.clear();
    }
    void TearDown() override {
        // The window deletes the scroller and the image with it; the image is the recorded one, so
        // it is what the count checks.
        delete mWindow;
        EXPECT_EQ(gRecord.alive, 0);
        WindowsReset();
    }

    // Clicks the port point (the button goes up at once).
    void Click(SInt16 h, SInt16 v) {
        // HandleClick takes global points, so the port point is added to the content's corner on
        // the screen.
        Rect content;
        mWindow->GetGlobalBounds(content);
        EventRecord down{};
        down.what = mouseDown;
        down.where = {SInt16(content.top + v), SInt16(content.left + h)};
        down.when = TickCount();
        EventRecord up = down;
        up.what = mouseUp;
        // The release must already be queued when HandleClick runs, because tracking a bar's part
        // waits for it. With it waiting, a press acts once instead of repeating.
        EventsInject(up);
        mWindow->HandleClick(down, inContent);
        // Clears out the release if tracking did not take it, so that it cannot end the next
        // click.
        FlushEvents(everyEvent, 0);
    }
    SPoint32 Position() const {
        SPoint32 p;
        mImage->GetScrollPosition(p);
        return p;
    }
    // The update region's part inside the image view, as "left,top,right,bottom" (and whether
    // it is just that rectangle).
    std::string PendingInImage() const {
        RgnHandle pending = NewRgn(), frame = NewRgn();
        GetWindowUpdateRegion(mWindow->GetMacWindow(), pending);
        Rect r;
        mImage->CalcPortFrameRect(r);
        RectRgn(frame, &r);
        // Cuts off what is pending in the bars and elsewhere in the window, leaving only the
        // image's share.
        SectRgn(pending, frame, pending);
        Rect b;
        GetRegionBounds(pending, &b);
        // The frame region is reused for the bounding rectangle of what is pending; the two are
        // equal only if the pending part has no gaps or notches.
        RectRgn(frame, &b);
        const bool rectangular = EqualRgn(frame, pending);
        DisposeRgn(pending);
        DisposeRgn(frame);
        return std::to_string(b.left) + "," + std::to_string(b.top) + "," +
               std::to_string(b.right) + "," + std::to_string(b.bottom) +
               (rectangular ? "" : " (not a rectangle)");
    }
    // Every row of the image view above the port row shows the band of the image row it
    // stands for.
    void ExpectBandsShown(SInt16 rows = 184) {
        // Port row v shows image row top + v. Steps of 7 rows hit each full band of 20 at least
        // twice, and the three columns cover the left edge, the middle and the right edge. A
        // smaller row count leaves out a strip at the bottom that is not drawn yet.
        const SInt32 top = Position().v;
        for (SInt16 v = 0; v < rows; v += 7)
            for (SInt16 h : {SInt16(1), SInt16(150), SInt16(283)})
                ASSERT_EQ(WindowTestSupport::PixelAt(mWindow->GetMacWindow(), h, v),
                          BandPixel(top + v))
                    << "port point " << h << "," << v << " at scroll position " << top;
    }

    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    ThumbNotingScroller* mScroller = nullptr;
    BandedView* mImage = nullptr;
};

TEST_F(ScrollerTest, TheBarsTrackTheImageWhoeverScrollsIt) {
    LScrollBar* horizontal = mScroller->GetHorizontalBar();
    LScrollBar* vertical = mScroller->GetVerticalBar();
    ASSERT_TRUE(horizontal && vertical);
    EXPECT_TRUE(horizontal->IsHorizontal());
    EXPECT_FALSE(vertical->IsHorizontal());
    // Whole units over what the frame does not show: (1000 - 284) / 10 and (800 - 184) / 20.
    EXPECT_EQ(horizontal->GetMaxValue(), 72);
    EXPECT_EQ(vertical->GetMaxValue(), 31);
    EXPECT_EQ(vertical->GetValue(), 0);

    // The image is scrolled directly, not through the bars, which must follow: 100 / 10 = 10 and
    // 240 / 20 = 12.
    mImage->ScrollImageTo(100, 240, false);
    EXPECT_EQ(horizontal->GetValue(), 10);
    EXPECT_EQ(vertical->GetValue(), 12);
    // The range becomes (400 - 184) / 20 = 10.8, rounded up to 11. The position 240 is now past
    // the furthest possible, 400 - 184 = 216, so the image is moved back.
    mImage->ResizeImageTo(kImageWidth, 400, false);
    EXPECT_EQ(vertical->GetMaxValue(), 11);
    EXPECT_EQ(vertical->GetValue(), 11) << "the image was reconciled to the smaller image";

    // Growing the window: the bars stay at the edges and the ranges shrink.
    Rect bounds;
    mWindow->GetGlobalBounds(bounds);
    bounds.right = SInt16(bounds.right + 100);
    bounds.bottom = SInt16(bounds.bottom + 100);
    // The image's frame grows to 384 by 284, so the ranges are (1000 - 384) / 10 = 61.6, rounded
    // up to 62, and (400 - 284) / 20 = 5.8, rounded up to 6.
    mWindow->DoSetBounds(bounds);
    Rect bar;
    vertical->CalcPortFrameRect(bar);
    // The window is now 400 by 300 and a bar is 16 wide, so the vertical bar starts at 384 and
    // stops at 284, above the horizontal one.
    EXPECT_EQ(bar.left, 384);
    EXPECT_EQ(bar.bottom, 284);
    horizontal->CalcPortFrameRect(bar);
    EXPECT_EQ(bar.top, 284);
    EXPECT_EQ(bar.right, 384);
    EXPECT_EQ(horizontal->GetMaxValue(), 62);
    EXPECT_EQ(vertical->GetMaxValue(), 6);
}

TEST_F(ScrollerTest, ClicksOnTheBarsScrollByUnitsAndPages) {
    LScrollBar* vertical = mScroller->GetVerticalBar();
    Rect less, track, more, thumb;
    vertical->CalcPartRects(less, track, more, thumb);
    // The middle of the bar's width serves for all the clicks, as its parts are stacked
    // vertically.
    const SInt16 h = SInt16((more.left + more.right) / 2);
    Click(h, SInt16(more.top + 2));
    EXPECT_EQ(Position().v, kUnitV) << "one unit down";
    EXPECT_EQ(vertical->GetValue(), 1);
    // The thumb has moved with the value, so the parts are worked out again before aiming at the
    // track below it.
    vertical->CalcPartRects(less, track, more, thumb);
    Click(h, SInt16(track.bottom - 2));
    // The frame of 184 shows 9 whole units of 20, so a page is 8 units, or 160 pixels: from 20 to
    // 180, and the value from 1 to 9.
    EXPECT_EQ(Position().v, kUnitV + 8 * kUnitV) << "a page: the units the frame shows less one";
    EXPECT_EQ(vertical->GetValue(), 9);
    Click(h, SInt16(less.top + 2));
    EXPECT_EQ(Position().v, 8 * kUnitV);
    // The thumb is moved by calling the action directly with its new value. 31 units would be 620,
    // but the image stops at 800 - 184 = 616.
    vertical->DoTrackAction(kControlIndicatorPart, 31);
    EXPECT_EQ(Position().v, kImageHeight - 184) << "the thumb's value in units, kept in the image";
    EXPECT_EQ(vertical->GetValue(), 31);
    vertical->CalcPartRects(less, track, more, thumb);
    // The value is already at its maximum, so the arrow must leave both bar and image where they
    // are.
    Click(h, SInt16(more.top + 2));
    EXPECT_EQ(Position().v, kImageHeight - 184) << "no scrolling past the end";
    EXPECT_EQ(Position().h, 0);
}

TEST_F(ScrollerTest, OnlyThumbMovesGoThroughThumbScroll) {
    LScrollBar* vertical = mScroller->GetVerticalBar();
    LScrollBar* horizontal = mScroller->GetHorizontalBar();
    // The arrow and page parts scroll by themselves and must not be noted; the value passed with
    // them is 0.
    vertical->DoTrackAction(kControlDownButtonPart, 0);
    horizontal->DoTrackAction(kControlPageDownPart, 0);
    EXPECT_TRUE(mScroller->thumbs.empty());
    vertical->DoTrackAction(kControlIndicatorPart, 12);
    horizontal->DoTrackAction(kControlIndicatorPart, 7);
    ASSERT_EQ(mScroller->thumbs.size(), 2u);
    EXPECT_EQ(mScroller->thumbs[0], std::make_pair(vertical, SInt32(12)));
    EXPECT_EQ(mScroller->thumbs[1], std::make_pair(horizontal, SInt32(7)));
    // The thumb's value sets an absolute position, so the unit and the page scrolled before it
    // leave no trace: 12 * 20 = 240 and 7 * 10 = 70.
    EXPECT_EQ(Position().v, 12 * kUnitV);
    EXPECT_EQ(Position().h, 7 * kUnitH);
}

TEST_F(ScrollerTest, ScrollingMovesThePixelsAndRedrawsOnlyTheRevealedStrip) {
    // Shows that the bands were right before scrolling, so a mismatch afterwards is due to the
    // scroll.
    ExpectBandsShown();
    mImage->ScrollImageBy(0, kUnitV, true);
    // Moving up by 20 uncovers the last 20 of the 184 rows, 164 to 184, and nothing else may be
    // pending.
    EXPECT_EQ(PendingInImage(), "0,164,284,184");
    ExpectBandsShown(164); // the pixels moved; the strip is not drawn yet
}

TEST_F(ScrollerTest, AfterScrollingTheUpdateDrawsTheStripAndTheImageIsWhole) {
    mImage->ScrollImageBy(0, 2 * kUnitV, true);
    EXPECT_EQ(PendingInImage(), "0,144,284,184");
    mWindow->UpdatePort();
    // The view paints bands over its whole frame, but the clip recorded is only the strip of 40
    // rows, so the rest of the pixels are those that were moved.
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"draw imag in 0,144,284,184"});
    ExpectBandsShown();

    gRecord.events.clear();
    // The other direction: the image moves down and the strip uncovered is at the top, rows 0 to
    // 20.
    mImage->ScrollImageBy(0, -kUnitV, true);
    EXPECT_EQ(PendingInImage(), "0,0,284,20");
    mWindow->UpdatePort();
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"draw imag in 0,0,284,20"});
    ExpectBandsShown();

    // A jump farther than the frame redraws it all.
    gRecord.events.clear();
    // From 20 to 420, still within the limit of 616. The jump of 400 exceeds the frame's 184 rows,
    // so no old pixel can be kept.
    mImage->ScrollImageBy(0, 400, true);
    EXPECT_EQ(PendingInImage(), "0,0,284,184");
    mWindow->UpdatePort();
    ExpectBandsShown();
}

} // namespace
