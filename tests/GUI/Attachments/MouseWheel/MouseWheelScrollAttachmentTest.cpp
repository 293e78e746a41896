// Mouse-wheel scrolling of a window, headless: wheel events sent to the window's target scroll
// the view under the pointer by its scroll units, pinned to its image.

#include "GUI/Attachments/MouseWheel/SMouseWheelScrollAttachment.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Support/CaseNames.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr SInt32 kUnitH = 10, kUnitV = 20;

SPaneInfo At(PaneIDT id, SInt16 width, SInt16 height, SInt32 left, SInt32 top) {
    return SPaneInfo{id,     width,
                     height, true,
                     true,   {false, false, false, false},
                     left,   top,
                     0,      kEnclosingSuperView};
}

// A window of 400 by 300 at (100, 100): on the left a scroller whose scrolling view (1000 by
// 800, units 10 and 20) holds a plain pane; on the right a plain view of its own image.
class MouseWheel : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const Rect bounds{100, 100, 400, 500};
        mWindow = new LWindow(&mApp, bounds, nullptr, documentProc,
                              windAttr_Enabled | windAttr_Targetable);
        LPane::SetDefaultView(mWindow);
        mScroller =
            new LScrollerView(At('scrl', 200, 200, 0, 0), SViewInfo{{200, 200}, {0, 0}, {1, 1}, 0},
                              SScrollerInfo{0, 16, 0, 16, 'imag'});
        LPane::SetDefaultView(mScroller);
        mImage = new LView(At('imag', 184, 184, 0, 0),
                           SViewInfo{{1000, 800}, {0, 0}, {kUnitH, kUnitV}, 1});
        LPane::SetDefaultView(mImage);
        new LPane(At('pane', 50, 50, 10, 10));
        LPane::SetDefaultView(mWindow);
        mPlain = new LView(At('plan', 100, 100, 250, 0), SViewInfo{{300, 300}, {0, 0}, {3, 4}, 1});
        LPane::SetDefaultView(nullptr);
        mScroller->InstallView(mImage);
        // Panes of a hidden window are under no pointer.
        mWindow->Show();
        mWheel = new SMouseWheelScrollAttachment(mWindow);
        mWheel->InstallEventHandler();
    }
    void TearDown() override {
        delete mWindow;
        WindowsReset();
        EventsReset();
    }

    // One wheel event at the port point of the window; the handler's answer.
    OSStatus Wheel(EventMouseWheelAxis axis, SInt32 delta, Point port) {
        Rect content;
        mWindow->GetGlobalBounds(content);
        const Point where = {SInt16(content.top + port.v), SInt16(content.left + port.h)};
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &event);
        SetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, sizeof axis, &axis);
        SetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, sizeof delta, &delta);
        SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof where, &where);
        const OSStatus status =
            SendEventToEventTarget(event, GetWindowEventTarget(mWindow->GetMacWindow()));
        ReleaseEvent(event);
        return status;
    }
    static SPoint32 Position(const LView& view) {
        SPoint32 p;
        view.GetScrollPosition(p);
        return p;
    }

    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    LScrollerView* mScroller = nullptr;
    LView* mImage = nullptr;
    LView* mPlain = nullptr;
    SMouseWheelScrollAttachment* mWheel = nullptr;
};

struct WheelCase {
    const char* name;
    // Where the image is scrolled to first (image coordinates of the frame's top left).
    SPoint32 from;
    EventMouseWheelAxis axis;
    SInt32 delta;
    Point where;    // in the window's port, v before h
    bool plainView; // the view expected to scroll: the plain one, else the scroller's image
    SPoint32 to;
};

void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

class Steps : public MouseWheel, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(Steps, ScrollTheViewUnderThePointerByItsUnits) {
    const WheelCase& c = GetParam();
    mImage->ScrollImageTo(c.from.h, c.from.v, false);
    EXPECT_EQ(Wheel(c.axis, c.delta, c.where), noErr);
    const SPoint32 now = Position(c.plainView ? *mPlain : *mImage);
    EXPECT_EQ(now.h, c.to.h);
    EXPECT_EQ(now.v, c.to.v);
}

// Up (delta 1) scrolls towards the top; the image of the scroller is 1000 by 800 in a frame of
// 184 by 184, the plain view's 300 by 300 in 100 by 100.
INSTANTIATE_TEST_SUITE_P(
    MouseWheel, Steps,
    ::testing::Values(
        WheelCase{"OneStepDownOverAPaneInTheScroller",
                  {0, 100},
                  kEventMouseWheelAxisY,
                  -1,
                  {20, 20},
                  false,
                  {0, 100 + kUnitV}},
        WheelCase{"OneStepUpOverTheScrollingView",
                  {0, 100},
                  kEventMouseWheelAxisY,
                  1,
                  {150, 150},
                  false,
                  {0, 100 - kUnitV}},
        WheelCase{"UpPinnedAtTheTop", {0, 10}, kEventMouseWheelAxisY, 1, {150, 150}, false, {0, 0}},
        WheelCase{"DownPinnedAtTheBottom",
                  {0, 800 - 184 - 5},
                  kEventMouseWheelAxisY,
                  -1,
                  {150, 150},
                  false,
                  {0, 800 - 184}},
        WheelCase{"TwoStepsRight",
                  {100, 0},
                  kEventMouseWheelAxisX,
                  -2,
                  {150, 150},
                  false,
                  {100 + 2 * kUnitH, 0}},
        WheelCase{"OverAPlainViewItsOwnUnits",
                  {0, 0},
                  kEventMouseWheelAxisY,
                  -1,
                  {50, 300},
                  true,
                  {0, 4}}),
    DescribedCaseName());

TEST_F(MouseWheel, OverNoViewNothingScrollsAndTheEventIsHandled) {
    mImage->ScrollImageTo(0, 100, false);
    EXPECT_EQ(Wheel(kEventMouseWheelAxisY, -1, {250, 20}), noErr);
    EXPECT_EQ(Position(*mImage).v, 100);
    EXPECT_EQ(Position(*mPlain).v, 0);
}

TEST_F(MouseWheel, ASecondInstallationIsRefusedAndLoggedAndOneHandlerStays) {
    ErrorLogInTemporaryHome log;
    mWheel->InstallEventHandler();
    EXPECT_NE(log.Text().find("GUI/Attachments/SMouseWheelScrollAttachment"), std::string::npos);
    mImage->ScrollImageTo(0, 100, false);
    Wheel(kEventMouseWheelAxisY, -1, {20, 20});
    EXPECT_EQ(Position(*mImage).v, 100 + kUnitV);
}

TEST_F(MouseWheel, BehindAModalWindowTheWheelScrollsNothingAndIsHandled) {
    const Rect bounds{150, 150, 250, 350};
    auto* modal = new LWindow(&mApp, bounds, nullptr, movableDBoxProc,
                              windAttr_Modal | windAttr_Enabled | windAttr_Targetable);
    modal->Show();
    mImage->ScrollImageTo(0, 100, false);
    EXPECT_EQ(Wheel(kEventMouseWheelAxisY, -1, {20, 20}), noErr);
    EXPECT_EQ(Position(*mImage).v, 100);
    // Once the modal window has gone, the wheel scrolls again.
    delete modal;
    Wheel(kEventMouseWheelAxisY, -1, {20, 20});
    EXPECT_EQ(Position(*mImage).v, 100 + kUnitV);
}

TEST_F(MouseWheel, ARemovedHandlerLeavesTheEventToTheSystem) {
    delete mWheel;
    EXPECT_EQ(Wheel(kEventMouseWheelAxisY, -1, {20, 20}), eventNotHandledErr);
    EXPECT_EQ(Position(*mImage).v, 0);
}

} // namespace
