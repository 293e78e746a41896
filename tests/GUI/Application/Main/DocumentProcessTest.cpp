// A project file on the built program's command line, the program in a process of its own
// under the virtual display (no window manager), driven by synthesised input (XTest): the
// window the project opens in, titled with the file's name, placed under the title bar, zoomed
// to fit and drawn, against reference pictures, a site selected by a click with its outline
// and handles, and again once moved and resized; an arrow key's nudge saved by Save's key, a
// second one by the answer to the quitting form, the file read back through the program's
// reader; the Arrange and Edit menus' keys.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// The project window's layout ('WIND' 2200): its content's left edge and width.
constexpr int kLayoutLeft = 20;
constexpr int kLayoutWidth = 540;
// A placed window is widened by this part of its width.
constexpr double kWidening = 0.3;
// The toolbar under the menu bar, icons with labels.
constexpr int kToolbarHeight = 58;

std::string Reference(const std::string& name) {
    return std::string(BM_TEST_DATA) + "/GUI/Application/" + name + ".png";
}

// The first of the project's shapes, a triangle at the top left, and a point of the window
// inside it once the project is zoomed to fit.
constexpr APoint kTrianglePivot = {-450, -700};
constexpr struct { int h, v; } kTriangle = {150, 240};
// How far inside the window the canvas is clear of the menu bar, the rulers and the captions,
// and of the toolbar at the top.
constexpr int kCanvasInset = 48;
constexpr int kCanvasTop = kCanvasInset + kToolbarHeight;

HORef<SSite> ShapeSite(UInt8 shape, APoint centre, UInt16 length, UInt16 breadth) {
    HORef<SSite> site = new SSite(kShapeSite, 0, centre, length, breadth, 1, nullptr);
    site->GetSite().foreShape = shape;
    return site;
}

// A sign of four large shapes, which cover much of the window once zoomed to fit.
HORef<SQuilloryModel> Shapes() {
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    SiteList sites;
    sites.push_back(ShapeSite(1, kTrianglePivot, 900, 800));
    sites.push_back(ShapeSite(3, {450, 700}, 900, 1000));
    sites.push_back(ShapeSite(5, {400, -600}, 700, 700));
    sites.push_back(ShapeSite(2, {-400, 600}, 700, 700));
    HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
    panel->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, panel);
    return model;
}

// A click of the first button at the point of the window.
template <class Point> void Click(Display* x, Window window, Point point) {
    const Geometry at = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, at.x + point.h, at.y + point.v, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

UInt32 RGBAt(GdkPixbuf* picture, int h, int v) {
    const guchar* p = gdk_pixbuf_get_pixels(picture) + v * gdk_pixbuf_get_rowstride(picture) +
                      h * gdk_pixbuf_get_n_channels(picture);
    return UInt32(p[0]) << 16 | UInt32(p[1]) << 8 | p[2];
}

class DocumentProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(DocumentProcess, AProjectOnTheCommandLineOpensPlacedZoomedToFitAndDrawnAndStaysSoMoved) {
    const MFileSpec file = SaveProject("Shapes.psn", *Shapes());
    bool looked = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             looked = true;
             EXPECT_EQ(TitleOf(x, window), "Shapes.psn");
             // Without a window manager there is no frame: the window keeps its layout's left
             // edge and is widened; its toolbar moves it to the screen's top (the first
             // window's cascade offset is 0) and down to the work area's bottom.
             const Geometry placed = GeometryOf(x, window);
             EXPECT_EQ(placed.x, kLayoutLeft);
             EXPECT_EQ(placed.y, 0);
             EXPECT_EQ(placed.width, int(kLayoutWidth * (1 + kWidening)));
             EXPECT_EQ(placed.y + placed.height, DisplayHeight(x, DefaultScreen(x)));
             WindowShots::ExpectLooksLikeReference(x, window, Reference("project_window"));
             GdkPixbuf* plain = WindowShots::Shot(x, window);

             // A click on the triangle selects it: its outline and handles in the overlay.
             Click(x, window, kTriangle);
             WindowShots::ExpectLooksLikeReference(x, window, Reference("project_window_selected"));
             GdkPixbuf* selected = WindowShots::Shot(x, window);

             // Moved, made wider and less tall: the paper stays at its zoom, centred across
             // the wider canvas, all of it drawn afresh, and the handles stay on the site.
             const Geometry moved = {placed.x + 40, placed.y + 20, placed.width + 100,
                                     placed.height - 40};
             XMoveResizeWindow(x, window, moved.x, moved.y, unsigned(moved.width),
                               unsigned(moved.height));
             XSync(x, False);
             EXPECT_TRUE(WaitFor([&] {
                 const Geometry now = GeometryOf(x, window);
                 return now.x == moved.x && now.y == moved.y && now.width == moved.width &&
                        now.height == moved.height;
             }));
             WindowShots::ExpectLooksLikeReference(x, window, Reference("project_window_moved"));
             GdkPixbuf* after = WindowShots::Shot(x, window);
             // Every pixel of the canvas the selection changed is where the content went:
             // across by half the widening, not down. The rulers' marks stay with the mouse
             // and the captions with the window's left edge, so the canvas is taken well inside
             // the rulers, the menu bar and the captions.
             int marks = 0, astray = 0;
             const int across = (moved.width - placed.width) / 2;
             const int width = std::min(placed.width, moved.width - across);
             const int height = std::min(placed.height, moved.height);
             for (int v = kCanvasTop; v < height - kCanvasInset; ++v)
                 for (int h = kCanvasInset; h < width - kCanvasInset; ++h) {
                     if (RGBAt(plain, h, v) == RGBAt(selected, h, v)) continue;
                     ++marks;
                     if (RGBAt(after, h + across, v) != RGBAt(selected, h, v)) ++astray;
                 }
             EXPECT_GT(marks, 500);
             EXPECT_EQ(astray, 0) << "of " << marks;
             for (GdkPixbuf* shot : {plain, selected, after})
                 g_object_unref(shot);
             // Ctrl+Q goes to the window under the pointer, wherever the window went.
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
         }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(looked);
}

TEST_F(DocumentProcess, AnEditIsSavedByItsKeyAndQuittingAsksAboutTheNextOne) {
    const MFileSpec file = SaveProject("Shapes.psn", *Shapes());
    const std::string path = PathOf(file);
    SInt16 firstNudge = 0;
    bool asked = false;
    const Outcome outcome = mProgram->Run(
        {.arguments = {path}, .onWindow = [&](Display* x, Window window) {
             WindowShots::ExpectLooksLikeReference(x, window, Reference("project_window"));
             Click(x, window, kTriangle);
             WindowShots::ExpectLooksLikeReference(x, window, Reference("project_window_selected"));
             // The arrow key nudges the selected triangle; Save (its key) writes the file.
             Tap(x, XK_Right);
             Tap(x, XK_s, true);
             // The file is replaced as a whole: once it reads with the triangle moved, it is
             // the saved project.
             ASSERT_TRUE(WaitFor([&] {
                 try {
                     firstNudge =
                         SInt16(Read(file)->Panel()->GetSiteList().front()->GetPlacement().pivot.x -
                                kTrianglePivot.x);
                 } catch (...) {
                     return false;
                 }
                 return firstNudge != 0;
             }));
             // Nudged again and quit: the quitting form asks; Return answers Save.
             Tap(x, XK_Right);
             Tap(x, XK_q, true);
             XWindowAttributes form{};
             asked = WaitFor([&] { return FindProgramAlert(x, form) != 0; });
             ASSERT_TRUE(asked);
             PointInto(x, form);
             Tap(x, XK_Return);
         }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(asked);
    // Read back through the program's own reader, field by field: the triangle moved right by
    // the first nudge and then by the second, which the answer saved (a nudge is a pixel of
    // the window, in layout units as they round), the rest as it was written; the fork keeps
    // its resource.
    const SiteList read = Read(file)->Panel()->GetSiteList();
    const SiteList made = Shapes()->Panel()->GetSiteList();
    ASSERT_EQ(read.size(), made.size());
    const SInt16 pivot = read.front()->GetPlacement().pivot.x;
    EXPECT_GT(firstNudge, 0);
    EXPECT_GT(pivot, kTrianglePivot.x + firstNudge);
    made.front()->GetSite().placement.pivot.x = pivot;
    // A nudge moves a point of the canvas, so the other axis may take the rounding of the
    // pixel back into layout units.
    const SInt16 across = read.front()->GetPlacement().pivot.y;
    EXPECT_LE(std::abs(across - kTrianglePivot.y), 2);
    made.front()->GetSite().placement.pivot.y = across;
    for (auto r = read.begin(), m = made.begin(); r != read.end(); ++r, ++m)
        ProjectTest::ExpectSameStoredSite(**r, **m);
    EXPECT_TRUE(KeepsResource(file));
}

// The Arrange menu's keys on the program's window: the triangle selected at the back comes to
// the front as one step, and Undo puts it back, each read back from the file saved by Save's
// key.
TEST_F(DocumentProcess, BringToFrontReordersTheSitesAndUndoPutsThemBack) {
    const MFileSpec file = SaveProject("Arrange.psn", *Shapes());
    const auto triangleAt = [&](size_t position) {
        return WaitFor([&] {
            try {
                const SiteList sites = Read(file)->Panel()->GetSiteList();
                return sites.size() == 4 &&
                       (*std::next(sites.begin(), long(position)))->GetPlacement().pivot.x ==
                           kTrianglePivot.x;
            } catch (...) {
                return false;
            }
        });
    };
    bool front = false, back = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             Click(x, window, kTriangle);
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
             // Bring to Front is Shift and the menu key with F.
             XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Shift_L), True, CurrentTime);
             Tap(x, XK_f, true);
             XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Shift_L), False, CurrentTime);
             Tap(x, XK_s, true);
             front = triangleAt(3);
             Tap(x, XK_z, true);
             Tap(x, XK_s, true);
             back = triangleAt(0);
         }});
    EXPECT_TRUE(front) << outcome.errors;
    EXPECT_TRUE(back);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// The Edit menu's keys on the program's window: Select All, through the selection event the
// program sends itself, then Duplicate copies every shape 128 units right of and below its
// source as one step, and Undo takes the copies out, each read back from the file saved by
// Save's key.
TEST_F(DocumentProcess, SelectAllThenDuplicateCopiesEverySiteAndUndoTakesTheCopiesOut) {
    const MFileSpec file = SaveProject("Duplicate.psn", *Shapes());
    const auto sitesSaved = [&](size_t count) {
        return WaitFor([&] {
            try {
                const SiteList sites = Read(file)->Panel()->GetSiteList();
                if (sites.size() != count) return false;
                const HORef<SSite> first = sites.front();
                return count == 4 || (*std::next(sites.begin(), 4))->GetPlacement().pivot.x ==
                                         first->GetPlacement().pivot.x + 128;
            } catch (...) {
                return false;
            }
        });
    };
    bool duplicated = false, undone = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
             Tap(x, XK_a, true);
             Tap(x, XK_d, true);
             Tap(x, XK_s, true);
             duplicated = sitesSaved(8);
             Tap(x, XK_z, true);
             Tap(x, XK_s, true);
             undone = sitesSaved(4);
         }});
    EXPECT_TRUE(duplicated) << outcome.errors;
    EXPECT_TRUE(undone);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
