// A window of panes on the virtual display: a click synthesised on the screen reaches the pane
// under it, and the panes' drawing is what the window shows.

#include "PanesTestSupport.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Panes/LDragAndDrop.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

using namespace PanesTest;

namespace {

// Records the drawing as its base does, then fills its frame with the pen's black so that the
// screen's pixels show where it drew.
class BlackPane : public TestPane {
public:
    using TestPane::TestPane;
    void DrawSelf() override {
        TestPane::DrawSelf();
        Rect frame;
        CalcLocalFrameRect(frame);
        PaintRect(&frame);
    }
};

TEST(PanesOnDisplay, AClickOnTheScreenReachesThePaneAndThePanesDrawingIsShown) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    WindowsReset();
    EventsReset();
    gRecord = {};
    LCommander app(nullptr);
    const Rect bounds{100, 120, 300, 420};
    // The erase attribute matters to the white pixel checked below: nothing but the window itself
    // paints outside the black pane.
    auto* window = new LWindow(&app, bounds, nullptr, documentProc,
                               windAttr_Enabled | windAttr_Targetable | windAttr_EraseOnUpdate);
    LPane::SetDefaultView(window);
    new BlackPane(PaneInfo(FourCC("blak"), 40, 30, 50, 60));
    LPane::SetDefaultView(nullptr);
    LDragAndDrop dropArea(window->GetMacWindow(), window); // a drop target on the screen
    window->Select();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));

    EventRecord e{};
    // The update is awaited before drawing, as the update event comes from the display and may
    // take several turns of the loop.
    ASSERT_TRUE(DisplayTestSupport::PumpUntil(
        [&] { return WaitNextEvent(updateMask, &e, 0, nullptr) && e.what == updateEvt; }));
    window->UpdatePort();
    // PixelAt takes h, then v. The pane spans h 50 to 90 and v 60 to 90, so (60, 70) lies in it
    // and (45, 70) just left of it.
    EXPECT_EQ(WindowTestSupport::PixelAt(window->GetMacWindow(), 60, 70), 0x000000u);
    EXPECT_EQ(WindowTestSupport::PixelAt(window->GetMacWindow(), 45, 70), 0xFFFFFFu);

    // Drops the drawing recorded by the update, so that the click is the one event expected below.
    gRecord.events.clear();
    // A Point is written vertical first: this is h 65, v 75, which the pane records as "65,75".
    DisplayTestSupport::SendButton(window->GetMacWindow(), {75, 65}, 1, true);
    ASSERT_TRUE(DisplayTestSupport::PumpUntil(
        [&] { return WaitNextEvent(mDownMask, &e, 0, nullptr) && e.what == mouseDown; }));
    WindowRef hit = nullptr;
    ASSERT_EQ(FindWindow(e.where, &hit), inContent);
    ASSERT_EQ(LWindow::FetchWindowObject(hit), window);
    // The release is sent before the click is handled, so that any tracking of the button in
    // HandleClick can come to an end.
    DisplayTestSupport::SendButton(window->GetMacWindow(), {75, 65}, 1, false);
    window->HandleClick(e, inContent);
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"click blak at 65,75"});
    delete window;
    WindowsReset();
    EventsReset();
}

} // namespace
