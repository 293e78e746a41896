// The thumbnail viewer from the built program, run as a process of its own under the virtual
// display with the error log on (Shift held at its start): a project on the command line, the
// error log menu's second item chosen from the keyboard, and the viewer shown over the
// project's thumbnail; closing it leaves the program running until it is asked to quit.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

constexpr const char* kViewerTitle = "Document Thumbnail Options";

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The middle of the viewer's preview at its first zoom (a square of 133 pixels centred in the
// 360-pixel view at (245, 16) of its window file's layout), inside the sign's page.
constexpr struct { int left, top, right, bottom; } kPreviewMiddle = {390, 140, 460, 250};

// Whether the preview's middle shows a page: mostly white, with the dark marks of the sign's
// sites (a level without a thumbnail would be all black there).
bool ShowsAPage(GdkPixbuf* picture) {
    const int channels = gdk_pixbuf_get_n_channels(picture);
    int white = 0, dark = 0, all = 0;
    for (int y = kPreviewMiddle.top; y < kPreviewMiddle.bottom; ++y)
        for (int h = kPreviewMiddle.left; h < kPreviewMiddle.right; ++h, ++all) {
            const guchar* p = gdk_pixbuf_get_pixels(picture) +
                              y * gdk_pixbuf_get_rowstride(picture) + h * channels;
            if (std::min({p[0], p[1], p[2]}) > 0xF0) ++white;
            if (std::max({p[0], p[1], p[2]}) < 0x60) ++dark;
        }
    return white > all / 2 && dark > 0;
}

class ThumbnailViewerProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        // The viewer's window file, beside the bundle.
        fs::copy(fs::path(BM_PROGRAM_DIR) / "BMCocoa Resources",
                 mProgram->Dir() / "BMCocoa Resources", fs::copy_options::recursive);
    }

    std::optional<Program> mProgram;
};

TEST_F(ThumbnailViewerProcess, TheErrorLogMenuShowsTheViewerOverTheProjectsThumbnail) {
    const MFileSpec file = SaveSign("Sign.psn", 3);
    bool chosen = false, shown = false, page = false, closed = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             // The error log menu (the bar's last but one: left of the first wraps round to
             // the Help menu) and its second item; once more if the viewer did not come.
             XWindowAttributes viewer{};
             Window found = 0;
             const auto viewerShown = [&] {
                 return WaitFor(
                     [&] {
                         found = FindProgramWindowIf(x, viewer, [](const std::string& title) {
                             return title == kViewerTitle;
                         });
                         return found != 0;
                     },
                     20);
             };
             chosen = ChooseMenuItem(x, XK_Left, 2, 1);
             shown = chosen && viewerShown();
             if (!shown) {
                 Tap(x, XK_Escape);
                 Tap(x, XK_Escape);
                 PointInto(x, project);
                 shown = ChooseMenuItem(x, XK_Left, 2, 1) && viewerShown();
             }
             if (!shown) return;
             Pause(1000);
             if (GdkPixbuf* shot = WindowShots::Shot(x, found)) {
                 page = ShowsAPage(shot);
                 g_object_unref(shot);
             }
             AskToClose(x, found);
             closed = WaitFor(
                 [&] {
                     return FindProgramWindowIf(x, viewer, [](const std::string& title) {
                                return title == kViewerTitle;
                            }) == 0;
                 },
                 10);
         }});
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(shown) << outcome.errors;
    EXPECT_TRUE(page) << "the preview shows the project's thumbnail";
    EXPECT_TRUE(closed);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
