// A window's standard bounds on the screen that holds it, zooming to them and back, and the
// cursor over its content.

#include "Platform/Framework/Panes/LWindow.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two screens side by side; in memory a titled window has a title bar of 20 above its content.
constexpr QDScreenFacts kScreens[] = {{{0, 0, 768, 1024}, 32}, {{0, 1024, 600, 1824}, 32}};

// Rects here are written top, left, bottom, right, while a standardSize is width, then height. A
// size of {0, 0} leaves the window to fill its screen.
struct ZoomCase {
    const char* name;
    Rect bounds;
    SDimension16 standardSize;
    Rect standard;
};

class WindowZoom : public ::testing::TestWithParam<ZoomCase> {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        QDSetScreens(kScreens, 2);
    }
    // The window list and the screens are shared by the whole process, so they are put back for
    // the tests that follow.
    void TearDown() override {
        WindowsReset();
        QDResetScreens();
    }
    LCommander mApp{nullptr};
};

// Puts left before top, unlike the initialisers of a Rect: {100, 1000, 300, 1400} reads
// "1000,100,1400,300".
std::string Text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

TEST_P(WindowZoom, TheStandardBoundsAreOnTheScreenHoldingMostOfTheWindow) {
    const ZoomCase& c = GetParam();
    auto* window = new LWindow(&mApp, c.bounds, nullptr, zoomDocProc, windAttr_Zoomable);
    window->SetStandardSize(c.standardSize);
    Rect standard;
    const bool atThem = window->CalcStandardBounds(standard);
    EXPECT_EQ(Text(standard), Text(c.standard));
    // The result says whether the window already stands at its standard bounds, which holds in the
    // AlreadyThere case alone.
    EXPECT_EQ(atThem, EqualRect(&c.bounds, &c.standard));
    window->DoSetZoom(true);
    Rect now;
    window->GetGlobalBounds(now);
    EXPECT_EQ(Text(now), Text(c.standard));
    EXPECT_TRUE(window->IsZoomed());
    // Zooming back must give the bounds the window had before DoSetZoom(true), so those have to be
    // kept across the zoom.
    window->DoSetZoom(false);
    window->GetGlobalBounds(now);
    EXPECT_EQ(Text(now), Text(c.bounds)) << "back at the user's bounds";
    delete window;
}

// The second window spans columns 1000 to 1400: 24 of them lie on the first screen and 376 on the
// second, which therefore counts. Its top of 20 leaves room for the title bar. A size of {500,
// 300} at left 100, top 100 ends at right 600, bottom 400.
INSTANTIATE_TEST_SUITE_P(
    WindowZoom, WindowZoom,
    ::testing::Values(
        ZoomCase{"AsLargeAsTheMainScreen", {100, 100, 300, 400}, {0, 0}, {20, 0, 768, 1024}},
        ZoomCase{"OnTheSecondScreen", {100, 1000, 300, 1400}, {0, 0}, {20, 1024, 600, 1824}},
        ZoomCase{"OfItsStandardSize", {100, 100, 300, 400}, {500, 300}, {100, 100, 400, 600}},
        ZoomCase{"AlreadyThere", {100, 100, 300, 400}, {300, 200}, {100, 100, 300, 400}}),
    DescribedCaseName());

class CursorPane : public LPane {
public:
    explicit CursorPane(const SPaneInfo& info) : LPane(info) {}
    void AdjustMouseSelf(Point inPortPt, const EventRecord&, RgnHandle) override {
        adjusted = std::to_string(inPortPt.h) + "," + std::to_string(inPortPt.v);
    }
    std::string adjusted;
};

TEST(WindowContent, ThePaneUnderTheMouseSetsTheCursor) {
    WindowsReset();
    LCommander app{nullptr};
    const Rect bounds{100, 100, 300, 400};
    auto* window = new LWindow(&app, bounds, nullptr, documentProc, 0);
    // The pane is 50 wide and 40 high at left 20, top 30 of the content, so it covers columns 20
    // to 70 and rows 30 to 70.
    auto* pane = new CursorPane(
        SPaneInfo{1, 50, 40, true, true, {false, false, false, false}, 20, 30, 0, 0});
    pane->PutInside(window);
    window->Show();
    EventRecord event{};
    RgnHandle region = NewRgn();
    // A Point is written v first, so this is column 25, row 35, inside the pane. The region comes
    // back global: 100 + 20 and 100 + 30 give the corner 120, 130.
    window->AdjustContentMouse({35, 25}, event, region);
    EXPECT_EQ(pane->adjusted, "25,35");
    Rect revealed;
    GetRegionBounds(region, &revealed);
    EXPECT_EQ(Text(revealed), "120,130,170,170") << "the pane's frame, global";
    pane->adjusted.clear();
    window->AdjustContentMouse({150, 200}, event, region);
    EXPECT_EQ(pane->adjusted, "") << "another part of the content";
    DisposeRgn(region);
    delete window;
    WindowsReset();
}

} // namespace
