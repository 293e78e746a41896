// The project window and its overlay, headless: where windows are placed and how far they zoom,
// the overlay made afresh when the content moves, the guide's zoom factor, the guide events and
// the requests that send them, what a closed document leaves behind, highlights after the guide
// stopped for want of rulers, the guide's circles, and the window's handlers keeping the
// overlay and the canvas on the content.

#include "DocumentTestSupport.h"

#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "Support/CaseNames.h"

#include "Platform/HIView/EventTargets.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Windows/WindowBounds.h"
#include "Platform/Windows/WindowGroups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

constexpr RGBColor kGrey = {0x8000, 0x8000, 0x8000};
constexpr RGBColor kBlack = {0, 0, 0};
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
// The scroller's bars take this much of the content on the right and at the bottom.
constexpr SInt16 kBar = 16;
// The rulers above and left of the canvas.
constexpr SInt16 kRuler = 16;

bool Same(RGBColor a, RGBColor b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

std::string Text(const Rect& r) {
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) +
           "," + std::to_string(r.right);
}

Rect Bounds(WindowRef window, WindowRegionCode region) {
    Rect r = {0, 0, 0, 0};
    GetWindowBounds(window, region, &r);
    return r;
}

// A document whose guide and overlay the tests look into, and whose rulers may give a scale.
class GuideDoc : public SQuilloryDoc {
public:
    GuideDoc(LCommander* super, const HORef<SQuilloryModel>& model)
        : SQuilloryDoc(super, model, false, false) {}
    using SQuilloryDoc::mGuideCenterX;
    using SQuilloryDoc::mGuideCenterY;
    using SQuilloryDoc::mGuideColor;
    using SQuilloryDoc::mGuideInnerDiameter;
    using SQuilloryDoc::mGuideOuterDiameter;
    using SQuilloryDoc::mGuideOuterRadius;
    using SQuilloryDoc::mOverlayContext;
    using SQuilloryDoc::mOverlayGlobalBounds;
    using SQuilloryDoc::mOverlayScale;
    using SQuilloryDoc::mOverlayZoomRect;
    float mPixelsPerInch = 0;

protected:
    float GuidePixelsPerInch() const override { return mPixelsPerInch; }
};

class DocumentWindow : public DocumentFixture {
protected:
    void TearDown() override {
        DocumentFixture::TearDown();
        QDResetScreens();
    }

    // A sign whose guide is grey, 3 and 1 inches across, shown or not.
    static HORef<SQuilloryModel> GuideSign(bool shown) {
        HORef<SQuilloryModel> model = Sign(1);
        model->SetOverlay(shown);
        model->SetGuideColor(kGrey);
        model->SetGuideOuterDiameter(3);
        model->SetGuideInnerDiameter(1);
        return model;
    }
    GuideDoc& NewGuide(bool shown = false) { return *new GuideDoc(&mApp, GuideSign(shown)); }

    static WindowRef MacWindow(SQuilloryDoc& doc) { return doc.GetWindow()->GetMacWindow(); }
    static OSStatus SendWindowEvent(SQuilloryDoc& doc, UInt32 kind) {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassWindow, kind, 0, 0, &event);
        WindowRef window = MacWindow(doc);
        SetEventParameter(event, keyDirectObject, typeWindowRef, sizeof window, &window);
        const OSStatus status = SendEventToEventTarget(event, GetWindowEventTarget(window));
        ReleaseEvent(event);
        return status;
    }
    // The overlay's pixels that are not clear, near the port point when a distance is given.
    static int Drawn(WindowRef overlay, int h = 0, int v = 0, int within = -1) {
        PixMapHandle pm = GetPortPixMap(GetWindowPort(overlay));
        Rect bounds;
        GetPortBounds(GetWindowPort(overlay), &bounds);
        int drawn = 0;
        for (int y = 0; y < bounds.bottom - bounds.top; ++y) {
            const auto* row =
                reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                                                size_t(y) * GetPixRowBytes(pm));
            for (int x = 0; x < bounds.right - bounds.left; ++x)
                if (within < 0 || (std::abs(x - h) <= within && std::abs(y - v) <= within))
                    drawn += row[x] != 0 ? 1 : 0;
        }
        return drawn;
    }
};

struct PlacementCase {
    const char* name;
    SInt16 screenLeft;
    // The frame's distance from the screen's left edge, and so from its top.
    SInt16 gap;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class Placement : public DocumentWindow, public testing::WithParamInterface<PlacementCase> {};

// The layout puts the content 20 pixels from the left; without a display a window's frame is a
// title bar of 20 above the content.
TEST_P(Placement, TheFrameStandsAsFarBelowTheTopAsFromTheLeftEdge) {
    const PlacementCase& c = GetParam();
    const QDScreenFacts screen = {{0, c.screenLeft, 768, SInt16(c.screenLeft + 1024)}, 32};
    QDSetScreens(&screen, 1);
    SQuilloryDoc& doc = *New();
    const Rect frame = Bounds(MacWindow(doc), kWindowStructureRgn);
    const Rect content = Bounds(MacWindow(doc), kWindowContentRgn);
    EXPECT_EQ(frame.left - c.screenLeft, c.gap);
    EXPECT_EQ(frame.top, c.gap);
    EXPECT_EQ(content.bottom, 768 - 64);
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement,
                         testing::Values(PlacementCase{"AtTheScreensLeftEdge", 20, 0},
                                         PlacementCase{"TenPixelsOffTheLeftEdge", 10, 10},
                                         PlacementCase{"TwentyPixelsOff", 0, 20}),
                         DescribedCaseName());

TEST_F(DocumentWindow, TheTwentyFirstWindowCascadesLikeTheFirst) {
    std::vector<SQuilloryDoc*> docs;
    for (int i = 0; i < 21; ++i)
        docs.push_back(New());
    const Rect first = Bounds(MacWindow(*docs[0]), kWindowContentRgn);
    const Rect second = Bounds(MacWindow(*docs[1]), kWindowContentRgn);
    const Rect last = Bounds(MacWindow(*docs[20]), kWindowContentRgn);
    EXPECT_EQ(second.top - first.top, 7);
    EXPECT_EQ(Text(last), Text(first));
}

// Zoomed over two screens, a project window keeps to the one holding most of it.
TEST_F(DocumentWindow, TheZoomedWindowKeepsToItsScreen) {
    const QDScreenFacts screens[] = {{{0, 0, 768, 1024}, 32}, {{0, 1024, 768, 2048}, 32}};
    QDSetScreens(screens, 2);
    SQuilloryDoc& doc = *New();
    auto* window = dynamic_cast<SDocumentWindow*>(doc.GetWindow());
    ASSERT_NE(window, nullptr);
    Rect standard;
    window->CalcStandardBoundsForScreen({0, 0, 768, 1500}, standard);
    EXPECT_EQ(Text(standard), Text({0, 0, 768, 1024}));
}

struct RecreateCase {
    const char* name;
    int delta;
    bool remade;
    // How far below the window's bounds the overlay was made.
    SInt16 moved;
};

void PrintTo(const RecreateCase& c, std::ostream* os) {
    *os << c.name;
}

class Recreate : public DocumentWindow, public testing::WithParamInterface<RecreateCase> {};

// Made afresh, the overlay is still the layer the canvas draws on: on the window's content,
// its port the one the document hands out.
TEST_P(Recreate, TheOverlayStaysOnTheContent) {
    const RecreateCase& c = GetParam();
    GuideDoc& doc = NewGuide();
    ASSERT_TRUE(doc.CreateOverlay());
    const WindowRef before = doc.GetOverlayWindow();
    Rect window;
    doc.GetWindow()->GetGlobalBounds(window);
    EXPECT_TRUE(doc.RecreateOverlayWindow(c.delta, true));
    WindowRef overlay = doc.GetOverlayWindow();
    EXPECT_EQ(overlay != before, c.remade);
    EXPECT_EQ(doc.mOverlayGlobalBounds.top, window.top + c.moved);
    EXPECT_EQ(doc.mOverlayGlobalBounds.bottom, window.bottom + c.moved);
    EXPECT_EQ(GetOverlayParent(overlay), MacWindow(doc));
    EXPECT_EQ(Text(Bounds(overlay, kWindowContentRgn)),
              Text(Bounds(MacWindow(doc), kWindowContentRgn)));
    EXPECT_EQ(doc.GetOverlayPort(), GetWindowPort(overlay));
}

INSTANTIATE_TEST_SUITE_P(Overlay, Recreate,
                         testing::Values(RecreateCase{"ByNothing", 0, false, 0},
                                         RecreateCase{"ContentDownByTwenty", 20, true, -19},
                                         RecreateCase{"ContentUpByTwenty", -20, true, 19}),
                         DescribedCaseName());

struct ZoomCase {
    const char* name;
    // The zoom rectangle at open as a part of the canvas's height now (0: of no height).
    int part;
    bool answers;
    float scale;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoomFactor : public DocumentWindow, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomFactor, IsTheZoomRectanglesHeightAgainstItsHeightAtOpen) {
    const ZoomCase& c = GetParam();
    GuideDoc& doc = NewGuide();
    const MRect now = doc.GetPane()->GetZoomRect();
    doc.mOverlayZoomRect = c.part == 0 ? MRect(0, now.left, 0, now.right)
                                       : MRect(0, 0, SInt16((now.bottom - now.top) / c.part), 10);
    doc.mOverlayScale = 1;
    const std::string logged = mHome->ErrorLogText();
    EXPECT_EQ(doc.ZoomOverlay(1.0, {0, 0}), c.answers);
    EXPECT_FLOAT_EQ(doc.mOverlayScale, c.scale);
    EXPECT_EQ(mHome->ErrorLogText(), logged);
}

INSTANTIATE_TEST_SUITE_P(Overlay, ZoomFactor,
                         testing::Values(ZoomCase{"AtOpenOfNoHeight", 0, false, 1},
                                         ZoomCase{"TwiceTheHeightAtOpen", 2, true, 2}),
                         DescribedCaseName());

struct GuideEvent {
    UInt32 kind;
    float diameter;
};

struct GuideCase {
    const char* name;
    std::vector<GuideEvent> events;
    bool shown;
    RGBColor colour;
    float outer;
    float inner;
};

void PrintTo(const GuideCase& c, std::ostream* os) {
    *os << c.name;
}

class GuideEvents : public DocumentWindow, public testing::WithParamInterface<GuideCase> {};

// Sent to one project's window, the events act on the last activated project, in the document
// and in its model.
TEST_P(GuideEvents, ReachTheLastActivatedProject) {
    const GuideCase& c = GetParam();
    GuideDoc& other = NewGuide();
    GuideDoc& last = NewGuide();
    ASSERT_EQ(SQuilloryPane::m_pDocLastActivated, &last);
    for (const GuideEvent& e : c.events) {
        EventRef event = nullptr;
        ASSERT_EQ(CreateEvent(nullptr, SQuilloryDoc::kEventClassGuide, e.kind, 0, 0, &event),
                  noErr);
        SetEventParameter(event, e.kind, SQuilloryDoc::kGuideDiameterType, sizeof e.diameter,
                          &e.diameter);
        EXPECT_EQ(SendEventToEventTarget(event, GetWindowEventTarget(MacWindow(other))), noErr);
        ReleaseEvent(event);
    }
    const SQuilloryModel& model = *last.GetPane()->Model();
    EXPECT_EQ(last.HasCDGuide(), c.shown);
    EXPECT_EQ(model.GetOverlay(), c.shown);
    EXPECT_TRUE(Same(last.mGuideColor, c.colour));
    EXPECT_TRUE(Same(model.GetGuideColor(), c.colour));
    EXPECT_FLOAT_EQ(last.mGuideOuterDiameter, c.outer);
    EXPECT_FLOAT_EQ(model.GetGuideOuterDiameter(), c.outer);
    EXPECT_FLOAT_EQ(last.mGuideInnerDiameter, c.inner);
    EXPECT_FLOAT_EQ(model.GetGuideInnerDiameter(), c.inner);
    const SQuilloryModel& untouched = *other.GetPane()->Model();
    EXPECT_FALSE(other.HasCDGuide());
    EXPECT_TRUE(Same(untouched.GetGuideColor(), kGrey));
    EXPECT_FLOAT_EQ(untouched.GetGuideOuterDiameter(), 3);
    EXPECT_FLOAT_EQ(untouched.GetGuideInnerDiameter(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Guide, GuideEvents,
    testing::Values(
        GuideCase{"Show", {{SQuilloryDoc::kEventGuideShow, 0}}, true, kGrey, 3, 1},
        GuideCase{"HideAfterShow",
                  {{SQuilloryDoc::kEventGuideShow, 0}, {SQuilloryDoc::kEventGuideHide, 0}},
                  false,
                  kGrey,
                  3,
                  1},
        GuideCase{"Black", {{SQuilloryDoc::kEventGuideBlack, 0}}, false, kBlack, 3, 1},
        GuideCase{"White", {{SQuilloryDoc::kEventGuideWhite, 0}}, false, kWhite, 3, 1},
        GuideCase{
            "OuterDiameter", {{SQuilloryDoc::kEventGuideOuterDiameter, 4.5}}, false, kGrey, 4.5, 1},
        GuideCase{"InnerDiameter",
                  {{SQuilloryDoc::kEventGuideInnerDiameter, 1.5}},
                  false,
                  kGrey,
                  3,
                  1.5}),
    DescribedCaseName());

std::vector<UInt32> gSent;

OSStatus NoteGuideEvent(EventHandlerCallRef, EventRef event, void*) {
    gSent.push_back(GetEventKind(event));
    return eventNotHandledErr;
}

struct RequestCase {
    const char* name;
    bool show;
    long colour;
    std::vector<UInt32> sent;
    bool shown;
    RGBColor shownColour;
    float outer;
    float inner;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class GuideRequests : public DocumentWindow, public testing::WithParamInterface<RequestCase> {};

TEST_P(GuideRequests, SendTheEventsTheyAskFor) {
    const RequestCase& c = GetParam();
    GuideDoc& doc = NewGuide(true);
    static constexpr EventTypeSpec kGuide[] = {
        {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideShow},
        {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideHide},
        {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideBlack},
        {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideWhite},
        {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideOuterDiameter},
        {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideInnerDiameter}};
    EventHandlerRef noting = nullptr;
    ASSERT_EQ(InstallEventHandler(GetApplicationEventTarget(), NoteGuideEvent, 6, kGuide, nullptr,
                                  &noting),
              noErr);
    gSent.clear();
    EXPECT_TRUE(doc.SetGuide(c.show, c.colour, 4.5f, 1.5f));
    RemoveEventHandler(noting);
    EXPECT_EQ(gSent, c.sent);
    const SQuilloryModel& model = *doc.GetPane()->Model();
    EXPECT_EQ(doc.HasCDGuide(), c.shown);
    EXPECT_EQ(model.GetOverlay(), c.shown);
    EXPECT_TRUE(Same(model.GetGuideColor(), c.shownColour));
    EXPECT_FLOAT_EQ(model.GetGuideOuterDiameter(), c.outer);
    EXPECT_FLOAT_EQ(model.GetGuideInnerDiameter(), c.inner);
}

INSTANTIATE_TEST_SUITE_P(
    Guide, GuideRequests,
    testing::Values(
        RequestCase{"ShowInBlack",
                    true,
                    long(FourCC("blac")),
                    {SQuilloryDoc::kEventGuideBlack, SQuilloryDoc::kEventGuideOuterDiameter,
                     SQuilloryDoc::kEventGuideInnerDiameter, SQuilloryDoc::kEventGuideShow},
                    true,
                    kBlack,
                    4.5,
                    1.5},
        RequestCase{"ShowInAnyOtherColourIsWhite",
                    true,
                    long(FourCC("red ")),
                    {SQuilloryDoc::kEventGuideWhite, SQuilloryDoc::kEventGuideOuterDiameter,
                     SQuilloryDoc::kEventGuideInnerDiameter, SQuilloryDoc::kEventGuideShow},
                    true,
                    kWhite,
                    4.5,
                    1.5},
        RequestCase{"HideOnlyHidesLeavingColourAndDiameters",
                    false,
                    long(FourCC("blac")),
                    {SQuilloryDoc::kEventGuideHide},
                    false,
                    kGrey,
                    3,
                    1}),
    DescribedCaseName());

// A closed project's handler is gone with it, and it is no longer the project the events act
// on (the sanitizer would see any use of it).
TEST_F(DocumentWindow, AGuideEventAfterACloseDoesNothing) {
    delete &NewGuide();
    ASSERT_NE(SQuilloryDoc::m_eventRefGuideShow, nullptr);
    EXPECT_EQ(
        SendEventToEventTarget(SQuilloryDoc::m_eventRefGuideShow, GetApplicationEventTarget()),
        eventNotHandledErr);

    GuideDoc& other = NewGuide();
    delete &NewGuide();
    EXPECT_EQ(
        SendEventToEventTarget(SQuilloryDoc::m_eventRefGuideShow, GetApplicationEventTarget()),
        noErr);
    EXPECT_FALSE(other.HasCDGuide());
    EXPECT_FALSE(other.GetPane()->Model()->GetOverlay());
}

// Without rulers the guide stops after beginning its drawing; the context is ended, so the
// handles of a selection still show in the overlay.
TEST_F(DocumentWindow, AHighlightAfterTheGuideStoppedForWantOfRulersIsDrawn) {
    GuideDoc& doc = NewGuide(true);
    EXPECT_NE(mHome->ErrorLogText().find("GUI/Document/SQuilloryDocOverlay"), std::string::npos);
    WindowRef overlay = doc.GetOverlayWindow();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(doc.mOverlayContext, nullptr);
    EXPECT_EQ(Drawn(overlay), 0);
    Shape(doc)->SetSelected();
    doc.GetPane()->HiliteGrabs();
    EXPECT_GT(Drawn(overlay), 0);
}

// With 100 pixels to the inch, guides of 2 and 1 inches are circles of radius 100 and 50 round
// the page's middle; each dash starts where its circle crosses the x axis on the right.
TEST_F(DocumentWindow, WithRulersTheGuideIsTwoCirclesRoundThePagesMiddle) {
    HORef<SQuilloryModel> model = GuideSign(true);
    model->SetGuideOuterDiameter(2);
    model->SetGuideInnerDiameter(1);
    GuideDoc& doc = *new GuideDoc(&mApp, model);
    doc.mPixelsPerInch = 100;
    ASSERT_TRUE(doc.DrawCDCircles());
    EXPECT_FLOAT_EQ(doc.mGuideOuterRadius, 100);
    WindowRef overlay = doc.GetOverlayWindow();
    const Rect bounds = doc.GetOverlayBounds();
    const int h = int(doc.mGuideCenterX);
    const int v = bounds.bottom - bounds.top - int(doc.mGuideCenterY);
    EXPECT_GT(Drawn(overlay, h + 100, v, 2), 0);
    EXPECT_GT(Drawn(overlay, h + 50, v, 2), 0);
    EXPECT_EQ(Drawn(overlay, h + 75, v, 2), 0);
    EXPECT_EQ(Drawn(overlay, h, v, 2), 0);
    // The middle of the page is the middle of the canvas's document rectangle, in the port.
    const MRect page = doc.GetPane()->GetDocRect();
    SPoint32 image;
    doc.GetPane()->GetImageLocation(image);
    EXPECT_NEAR(h, (page.left + page.right) / 2 + image.h, 1);
}

struct HandlerCase {
    const char* name;
    std::function<void(LWindow&, const std::function<void(UInt32)>&)> change;
};

void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowHandler : public DocumentWindow, public testing::WithParamInterface<HandlerCase> {};

// Resized or zoomed as the screen tells it, the window keeps the overlay on its content and
// the canvas filling its scroller, and the view's middle across where it was.
TEST_P(WindowHandler, KeepsTheOverlayAndTheCanvasOnTheContent) {
    GuideDoc& doc = NewGuide();
    ASSERT_TRUE(doc.CreateOverlay());
    SQuilloryPane& canvas = *doc.GetPane();
    const APoint middle = canvas.GetViewCenter();
    GetParam().change(*doc.GetWindow(), [&](UInt32 kind) {
        EXPECT_EQ(SendWindowEvent(doc, kind), eventNotHandledErr);
    });
    const Rect content = Bounds(MacWindow(doc), kWindowContentRgn);
    EXPECT_EQ(Text(Bounds(doc.GetOverlayWindow(), kWindowContentRgn)), Text(content));
    SDimension16 frame;
    canvas.GetFrameSize(frame);
    EXPECT_EQ(frame.width, content.right - content.left - kRuler - kBar);
    EXPECT_EQ(frame.height, content.bottom - content.top - kRuler - kBar);
    EXPECT_NEAR(canvas.GetViewCenter().x, middle.x, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowHandler,
    testing::Values(HandlerCase{"Resized",
                                [](LWindow& window, const std::function<void(UInt32)>& tell) {
                                    tell(kEventWindowResizeStarted);
                                    Rect bounds;
                                    window.GetGlobalBounds(bounds);
                                    bounds.right = SInt16(bounds.right + 100);
                                    window.DoSetBounds(bounds);
                                    tell(kEventWindowBoundsChanged);
                                    tell(kEventWindowResizeCompleted);
                                }},
                    HandlerCase{"Zoomed",
                                [](LWindow& window, const std::function<void(UInt32)>& tell) {
                                    tell(kEventWindowZoom);
                                    window.DoSetZoom(true);
                                    tell(kEventWindowBoundsChanged);
                                }}),
    DescribedCaseName());

// The window's handler brings the wheel: a step over the canvas scrolls it one unit.
TEST_F(DocumentWindow, AWheelStepOverTheCanvasScrollsItOneUnit) {
    SQuilloryDoc& doc = *New();
    doc.GetWindow()->Show();
    SQuilloryPane& canvas = *doc.GetPane();
    SPoint32 unit, before, after;
    canvas.GetScrollUnit(unit);
    canvas.GetScrollPosition(before);
    const Rect content = Bounds(MacWindow(doc), kWindowContentRgn);
    const Point where = {SInt16(content.top + 50), SInt16(content.left + 50)};
    const EventMouseWheelAxis axis = kEventMouseWheelAxisY;
    const SInt32 down = -1;
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &event);
    SetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, sizeof axis, &axis);
    SetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, sizeof down, &down);
    SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof where, &where);
    EXPECT_EQ(SendEventToEventTarget(event, GetWindowEventTarget(MacWindow(doc))), noErr);
    ReleaseEvent(event);
    canvas.GetScrollPosition(after);
    EXPECT_EQ(after.v - before.v, unit.v);
    EXPECT_EQ(after.h, before.h);
}

} // namespace
