// Window bounds on the display, under a stand-in window manager that gives the screen a work
// area: 30 pixels of panel at the top and 40 at the bottom of the 1280 by 1024 screen.

#include "Platform/Windows/WindowBounds.h"

#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Last: Xlib's macros (None, Bool) would break the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using namespace DisplayTestSupport;

constexpr Rect kWorkArea = {30, 0, 984, 1280};

// What a window manager tells of itself on the root window, set before GDK looks: the window
// that proves it runs and the work area it keeps free. Its connection stays open for the run.
class StandInWindowManager : public ::testing::Environment {
public:
    void SetUp() override {
        mDisplay = XOpenDisplay(std::getenv("DISPLAY"));
        Display* x = mDisplay;
        ASSERT_NE(x, nullptr);
        const Window root = DefaultRootWindow(x);
        Window check = XCreateSimpleWindow(x, root, 0, 0, 1, 1, 0, 0, 0);
        const Atom supporting = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        Atom workarea = XInternAtom(x, "_NET_WORKAREA", False);
        for (Window w : {root, check})
            XChangeProperty(x, w, supporting, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&check), 1);
        XChangeProperty(x, root, XInternAtom(x, "_NET_SUPPORTED", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&workarea), 1);
        long area[] = {kWorkArea.left, kWorkArea.top, kWorkArea.right - kWorkArea.left,
                       kWorkArea.bottom - kWorkArea.top};
        XChangeProperty(x, root, workarea, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(area), 4);
        XSync(x, False);
    }
    void TearDown() override {
        if (mDisplay != nullptr) XCloseDisplay(mDisplay);
    }

private:
    Display* mDisplay = nullptr;
};

const auto* const kStandIn = ::testing::AddGlobalTestEnvironment(new StandInWindowManager);

class BoundsOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        WindowsReset();
    }
    void TearDown() override { WindowsReset(); }
    WindowRef Make(const Rect& bounds, bool visible) {
        return NewCWindow(nullptr, &bounds, nullptr, visible, documentProc, kWindowInFront, true,
                          0);
    }
};

TEST_F(BoundsOnDisplay, WindowsArePlacedInTheWorkArea) {
    EXPECT_EQ(GetMBarHeight(), 0);
    Rect r;
    ASSERT_EQ(GetAvailableWindowPositioningBounds(GetMainDevice(), &r), noErr);
    EXPECT_TRUE(EqualRect(&r, &kWorkArea)) << r.top << " " << r.bottom;
}

// Without a window manager's frame the title bar has no height: the structure reaches past
// the content only by what stands above it in the window (here a strip of 24 pixels), shown or
// not yet shown.
TEST_F(BoundsOnDisplay, TheStructureIsTheContentWithWhatStandsAboveIt) {
    for (bool visible : {false, true}) {
        WindowRef window = Make({100, 100, 300, 400}, false);
        GtkWidget* strip = gtk_label_new("strip");
        gtk_widget_set_size_request(strip, -1, 24);
        gtk_box_pack_start(GetWindowGtkTopBox(window), strip, FALSE, FALSE, 0);
        gtk_widget_show(strip);
        if (visible) {
            ShowWindow(window);
            ASSERT_TRUE(WaitShown(window));
            PumpUntil([] { return false; }, 200);
        }
        Rect content, structure;
        GetWindowBounds(window, kWindowContentRgn, &content);
        GetWindowBounds(window, kWindowStructureRgn, &structure);
        EXPECT_EQ(content.top - structure.top, 24) << "shown " << visible;
        EXPECT_EQ(structure.left, content.left);
        EXPECT_EQ(structure.bottom, content.bottom);
        DisposeWindow(window);
    }
}

struct SizingCase {
    const char* name;
    Rect bounds;
    SInt16 width, height;
    SInt16 keptWidth, keptHeight;
};

class Sizing : public BoundsOnDisplay, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(Sizing, AWindowSizedPastTheWorkAreaStaysInIt) {
    const SizingCase& c = GetParam();
    WindowRef window = Make(c.bounds, true);
    ASSERT_TRUE(WaitShown(window));
    SizeWindow(window, c.width, c.height, true);
    Rect content;
    GetWindowContentBounds(window, &content);
    EXPECT_EQ(content.right - content.left, c.keptWidth);
    EXPECT_EQ(content.bottom - content.top, c.keptHeight);
    EXPECT_TRUE(PumpUntil([&] {
        const GtkWidget* area = GetWindowGtkContent(window);
        return gtk_widget_get_allocated_width(const_cast<GtkWidget*>(area)) == c.keptWidth &&
               gtk_widget_get_allocated_height(const_cast<GtkWidget*>(area)) == c.keptHeight;
    })) << "the screen shows the size kept";
}

INSTANTIATE_TEST_SUITE_P(
    BoundsOnDisplay, Sizing,
    ::testing::Values(SizingCase{"Within", {100, 100, 300, 400}, 500, 400, 500, 400},
                      SizingCase{"WidenedPastTheRight", {100, 1000, 300, 1200}, 500, 200, 280, 200},
                      SizingCase{"TallerThanTheBottom", {700, 100, 900, 400}, 300, 400, 300, 284},
                      SizingCase{"StartingOutside", {10, 100, 110, 200}, 100, 1000, 100, 1000}),
    DescribedCaseName());

} // namespace
