// A project file on the built program's command line, the program in a process of its own
// under the virtual display (no window manager): the window the project opens in, titled with
// the file's name, placed under the title bar, zoomed to fit and drawn, against a reference
// picture, and again once moved and resized; Save by its key and quitting, after which the
// file reads back as it was written.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include <optional>
#include <string>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;
using ToolboxFileTest::ReadFile;

// The project window's layout ('WIND' 2200): its content's left edge and width.
constexpr int kLayoutLeft = 20;
constexpr int kLayoutWidth = 540;
// A placed window is widened by this part of its width and ends this far above the bottom of
// the screen's work area.
constexpr double kWidening = 0.3;
constexpr int kBottomRoom = 64;

std::string Reference(const std::string& name) {
    return std::string(BM_TEST_DATA) + "/GUI/Application/" + name + ".png";
}

HORef<SSite> ShapeSite(UInt8 shape, APoint centre, UInt16 length, UInt16 breadth) {
    HORef<SSite> site = new SSite(kShapeSite, 0, centre, length, breadth, 1, nullptr);
    site->GetSite().foreShape = shape;
    return site;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry GeometryOf(Display* x, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, window, &attributes);
    Geometry geometry{0, 0, attributes.width, attributes.height};
    Window child = 0;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &geometry.x, &geometry.y, &child);
    return geometry;
}

class DocumentProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    // A sign of four large shapes, which cover much of the window once zoomed to fit.
    MFileSpec SaveShapes(const std::string& name) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        SiteList sites;
        sites.push_back(ShapeSite(1, {-450, -700}, 900, 800));
        sites.push_back(ShapeSite(3, {450, 700}, 900, 1000));
        sites.push_back(ShapeSite(5, {400, -600}, 700, 700));
        sites.push_back(ShapeSite(2, {-400, 600}, 700, 700));
        HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        const MFileSpec file = In(Work(), name);
        mRegistry.PutDocument(file, *model);
        return file;
    }

    std::optional<Program> mProgram;
};

TEST_F(DocumentProcess, AProjectOnTheCommandLineOpensPlacedZoomedToFitAndDrawnAndStaysSoMoved) {
    const MFileSpec file = SaveShapes("Shapes.psn");
    bool looked = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             looked = true;
             EXPECT_EQ(TitleOf(x, window), "Shapes.psn");
             // Without a window manager there is no frame: the window's top is as far under
             // the screen's top as its left is from the screen's left edge; it is widened and
             // reaches down to the room left at the bottom.
             const Geometry placed = GeometryOf(x, window);
             EXPECT_EQ(placed.x, kLayoutLeft);
             EXPECT_EQ(placed.y, kLayoutLeft);
             EXPECT_EQ(placed.width, int(kLayoutWidth * (1 + kWidening)));
             EXPECT_EQ(placed.y + placed.height, DisplayHeight(x, DefaultScreen(x)) - kBottomRoom);
             WindowShots::ExpectLooksLikeReference(x, window, Reference("project_window"));

             // Moved, made wider and less tall, the paper stays at its zoom, centred across
             // the wider canvas, all of it drawn afresh.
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
             // Ctrl+Q goes to the window under the pointer, wherever the window went.
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
         }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(looked);
}

TEST_F(DocumentProcess, SaveByItsKeyAndQuittingLeaveAnUnchangedProjectAsItWas) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    const fs::path path = PathOf(file);
    const fs::path sidecar = path.parent_path() / ("._" + path.filename().string());
    const std::string bytes = ReadFile(path), forkBytes = ReadFile(sidecar);
    ASSERT_FALSE(forkBytes.empty());
    bool looked = false;
    // No edit can be made in the window yet: the project stays unmodified, so Save (its key)
    // has nothing to write and quitting nothing to ask.
    const Outcome outcome =
        mProgram->Run({.quit = true, .arguments = {path}, .onWindow = [&](Display* x, Window) {
                           looked = true;
                           Tap(x, XK_s, true);
                       }});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(looked);
    EXPECT_EQ(outcome.laterAlerts, 0);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(ReadFile(sidecar), forkBytes);
    // Read back through the program's own reader: the project as saved, with the fork's
    // resource it keeps.
    const SiteList read = Read(file)->Panel()->GetSiteList();
    const SiteList made = Sign(1)->Panel()->GetSiteList();
    ASSERT_EQ(read.size(), made.size());
    for (auto r = read.begin(), m = made.begin(); r != read.end(); ++r, ++m)
        ProjectTest::ExpectSameStoredSite(**r, **m);
    EXPECT_TRUE(KeepsResource(file));
}

} // namespace
