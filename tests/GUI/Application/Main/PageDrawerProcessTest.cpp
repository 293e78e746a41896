// The page drawer of a project opened by the built program, in a process of its own under the
// virtual display (no window manager), driven by synthesised input (XTest): the drawer opens
// beside a card's window, which it widens, with the front's row selected and no theme's
// selection behind it, and a click on the second row selects that one.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include <optional>
#include <string>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// The project window's content as placed: the layout's width, widened.
constexpr int kPlacedWidth = int(540 * 1.3);
constexpr int kRowHeight = 110;

// A greeting card of four faces.
HORef<SQuilloryModel> Card() {
    return new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, 0);
}

// The mean height, in the window, of the selected row's grey band right of the content: -1
// when there is none.
double BandHeight(Display* x, Window window) {
    GdkPixbuf* shot = WindowShots::Shot(x, window);
    if (shot == nullptr) return -1;
    const int width = gdk_pixbuf_get_width(shot);
    const int height = gdk_pixbuf_get_height(shot);
    long sum = 0, count = 0;
    for (int v = 0; v < height; ++v)
        for (int h = kPlacedWidth; h < width; ++h) {
            const guchar* p = gdk_pixbuf_get_pixels(shot) + v * gdk_pixbuf_get_rowstride(shot) +
                              h * gdk_pixbuf_get_n_channels(shot);
            if (std::abs(p[0] - 0xDF) <= 3 && p[0] == p[1] && p[1] == p[2]) {
                sum += v;
                ++count;
            }
        }
    g_object_unref(shot);
    return count > 200 ? double(sum) / double(count) : -1;
}

class PageDrawerProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        // The program's interface files, where it finds its drawer's.
        fs::copy(fs::path(BM_PROGRAM_DIR) / "Interface", mProgram->Dir() / "Interface",
                 fs::copy_options::recursive);
    }

    std::optional<Program> mProgram;
};

TEST_F(PageDrawerProcess, TheDrawerOpensBesideTheWindowAndARowClickedIsSelected) {
    const MFileSpec file = SaveProject("Card.psn", *Card());
    double first = -1, second = -1;
    int width = 0;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             // The inspector may come first: the project's window is the one of its name.
             XWindowAttributes shown{};
             ASSERT_TRUE(WaitFor([&] {
                 window = FindProgramWindowIf(
                     x, shown, [](const std::string& title) { return title == "Card.psn"; });
                 return window != 0;
             }));
             ASSERT_TRUE(WaitFor([&] { return (first = BandHeight(x, window)) > 0; }));
             width = GeometryOf(x, window).width;
             // The second row, well left of its label.
             const Geometry at = GeometryOf(x, window);
             XTestFakeMotionEvent(x, -1, at.x + kPlacedWidth + 60, at.y + int(first) + kRowHeight,
                                  CurrentTime);
             XTestFakeButtonEvent(x, 1, True, CurrentTime);
             XTestFakeButtonEvent(x, 1, False, CurrentTime);
             XSync(x, False);
             EXPECT_TRUE(WaitFor([&] {
                 second = BandHeight(x, window);
                 return second > first + kRowHeight / 2;
             }));
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
         }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GE(width, kPlacedWidth + 228);
    // One row further down: its height and the theme's room between rows.
    EXPECT_GE(second - first, kRowHeight);
    EXPECT_LT(second - first, kRowHeight + 20);
}

} // namespace
