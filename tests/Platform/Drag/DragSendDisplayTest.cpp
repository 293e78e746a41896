// A drag the program starts, carried through the toolkit's drag and drop on the virtual display
// with input synthesised at the X server, onto another program's window that takes URI lists
// only: the web address of a text item arrives as its URI, and afterwards the mouse is where
// the drag ended with the button up. A drag whose button was let go before it began drops
// nothing and ends at once.

#include "URIDropTarget.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Events/Events.h"
#include "Platform/Windows/Windows.h"

namespace {

TEST(DragSendOnDisplay, AWebAddressDroppedOnAnotherProgramArrivesAsItsURI) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    ASSERT_TRUE(URIDropTest::HasXTest()) << "needs XTest";
    const Rect bounds{100, 400, 300, 700};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window));
    URIDropTest::Target target;
    ASSERT_TRUE(target.WaitShown());

    Rect content;
    GetWindowContentBounds(window, &content);
    const Point where{SInt16(content.top + 50), SInt16(content.left + 50)};
    URIDropTest::PressAt(where.h, where.v);
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    const std::string address = "http://example.org/";
    ASSERT_EQ(AddDragItemFlavor(drag, 1, FourCC("TEXT"), address.data(), Size(address.size()), 0),
              noErr);
    EventRecord down{};
    down.what = mouseDown;
    down.where = where;
    int h = 0, v = 0;
    target.Middle(h, v);
    URIDropTest::Path path(where.h, where.v, h, v);
    EXPECT_EQ(TrackDrag(drag, &down, nullptr), noErr);
    // The toolkit's drag took the moves and the release from the window.
    EXPECT_FALSE(Button());
    Point mouse{0, 0};
    GetGlobalMouse(&mouse);
    EXPECT_EQ(mouse.h, h);
    EXPECT_EQ(mouse.v, v);
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] { return !target.uris.empty(); }));
    EXPECT_EQ(target.uris, std::vector<std::string>{address});

    DisposeDrag(drag);
    DisposeWindow(window);
    DisplayTestSupport::PumpUntil([] { return false; }, 50);
}

TEST(DragSendOnDisplay, ADragWhoseButtonIsUpAlreadyEndsAtOnceDroppingNothing) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    ASSERT_TRUE(URIDropTest::HasXTest()) << "needs XTest";
    const Rect bounds{100, 400, 300, 700};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window));
    URIDropTest::Target target;
    ASSERT_TRUE(target.WaitShown());
    Rect content;
    GetWindowContentBounds(window, &content);
    const Point where{SInt16(content.top + 50), SInt16(content.left + 50)};
    // Pressed and let go over the window: the drag comes after the release.
    URIDropTest::PressAt(where.h, where.v);
    XTestFakeButtonEvent(URIDropTest::XDisplay(), 1, False, CurrentTime);
    XFlush(URIDropTest::XDisplay());
    DisplayTestSupport::PumpUntil([] { return false; }, 100);

    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    const std::string address = "http://example.org/";
    ASSERT_EQ(AddDragItemFlavor(drag, 1, FourCC("TEXT"), address.data(), Size(address.size()), 0),
              noErr);
    EventRecord down{};
    down.what = mouseDown;
    down.where = where;
    EXPECT_EQ(TrackDrag(drag, &down, nullptr), userCanceledErr);
    // The mouse moved over the other window drops nothing there.
    int h = 0, v = 0;
    target.Middle(h, v);
    XTestFakeMotionEvent(URIDropTest::XDisplay(), -1, h, v, CurrentTime);
    XFlush(URIDropTest::XDisplay());
    DisplayTestSupport::PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(target.uris.empty());

    DisposeDrag(drag);
    DisposeWindow(window);
    DisplayTestSupport::PumpUntil([] { return false; }, 50);
}

} // namespace
