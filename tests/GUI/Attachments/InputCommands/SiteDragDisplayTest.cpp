// Drags of the selection on the virtual display in project windows whose canvases have the
// pointer tool and the drop side as the program's commands give them, pressed, moved and let go at
// the X server (XTest) through the toolkit's drag and drop: within the window the selection moves
// (in the model and in the pixels drawn), with Shift along one axis, and Undo returns it; into
// another project window it is copied and stays where it was; on a text view of another window its
// text arrives as UTF-8; the drag's icon is the export of the selected sites, or their outline when
// the drag carries no image.

#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"
#include "GUI/InputCommands/PointerToolTestSupport.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"

#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"
#include "GUI/Serialization/ClipboardSiteSupport.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Quartz/CGObjects.h"
#include "Platform/Windows/WindowTestSupport.h"

// After the program's headers: the X headers' macros clash with their names.
#include "Platform/Drag/URIDropTarget.h"

#include <gtk/gtk.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace PointerToolTest;

namespace {

Point Offset(Point p, int dh, int dv) {
    return {SInt16(p.v + dv), SInt16(p.h + dh)};
}

bool Same(const Placement& a, const Placement& b) {
    return std::memcmp(&a, &b, sizeof(Placement)) == 0;
}

void Pump(int ms) {
    DisplayTestSupport::PumpUntil([] { return false; }, ms);
}

// A text with a letter that Mac Roman and UTF-8 write differently ("Café"), beside a box.
SiteList TextAndBox(const Rect&) {
    SiteList sites;
    HORef<SSite> text = new SSite(kTextSite, 0, APoint{-400, -500}, 900, 450, 1, "Arial");
    ClipboardSiteTest::SetText(*text, "Caf\x8E");
    text->SetMiscPointSize(24);
    sites.push_back(text);
    sites.push_back(CanvasTest::BoxSite({500, 600}, 600, 600, 1));
    return sites;
}

SiteList NoSites(const Rect&) {
    return {};
}

// A window of another part of the program that takes text dropped on its view.
struct TextViewWindow {
    GtkWidget* window = nullptr;
    GtkWidget* view = nullptr;

    TextViewWindow(int x, int y) {
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(window), 200, 150);
        gtk_window_move(GTK_WINDOW(window), x, y);
        view = gtk_text_view_new();
        gtk_container_add(GTK_CONTAINER(window), view);
        gtk_widget_show_all(window);
    }
    ~TextViewWindow() { gtk_widget_destroy(window); }
    TextViewWindow(const TextViewWindow&) = delete;
    TextViewWindow& operator=(const TextViewWindow&) = delete;

    std::string Text() const {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
        GtkTextIter start, end;
        gtk_text_buffer_get_bounds(buffer, &start, &end);
        gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
        const std::string result = text;
        g_free(text);
        return result;
    }
};

class SiteDragOnDisplay : public PointerToolFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ASSERT_TRUE(URIDropTest::HasXTest()) << "needs XTest";
        PointerToolFixture::SetUp();
    }
    void TearDown() override {
        SPointerTool::sUseTranslucentDrag = true;
        GestaltTesting::SetDragImageSupport(true);
        PointerToolFixture::TearDown();
        Pump(50);
    }

    // A project of the sites in its window at the global point, shown and fitted; the test's
    // document and canvas stay those of the first.
    SQuilloryPane* Show(const std::function<SiteList(const Rect&)>& sites, Point at) {
        SQuilloryDoc* first = mDoc;
        SQuilloryPane* firstPane = mPane;
        OpenWith(sSign, sites, 0, true);
        new SMouseCommandAttachment(mPane, new SPointerTool(mPane));
        new SSitesDropAttachment(mDoc);
        WindowRef window = mDoc->GetWindow()->GetMacWindow();
        MoveWindow(window, at.h, at.v, false);
        EXPECT_TRUE(DisplayTestSupport::WaitShown(window));
        SQuilloryPane* pane = mPane;
        pane->ZoomToFit();
        pane->UpdatePort();
        if (first != nullptr) {
            mDoc = first;
            mPane = firstPane;
        }
        LCommander::SwitchTarget(mPane);
        Pump(200);
        return pane;
    }

    // The screen point of the canvas's local point.
    static Point Screen(SQuilloryPane& pane, Point local) {
        Point port = local;
        pane.LocalToPortPoint(port);
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(GetWindowGtkContent(pane.GetMacWindow())), &x,
                              &y);
        return {SInt16(y + port.v), SInt16(x + port.h)};
    }
    // A press at the canvas's local point, the mouse moved to the screen point and let go
    // there, Shift held throughout when asked, all at the X server; the canvas handles the
    // press as its window hands it on.
    void DragTo(Point fromLocal, Point toScreen, bool shift = false) {
        ::Display* x = URIDropTest::XDisplay();
        const KeyCode shiftKey = shift ? XKeysymToKeycode(x, XK_Shift_L) : 0;
        if (shiftKey != 0) XTestFakeKeyEvent(x, shiftKey, True, CurrentTime);
        const Point from = Screen(*mPane, fromLocal);
        URIDropTest::PressAt(from.h, from.v);
        EventRecord event{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
            return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown;
        }));
        const URIDropTest::Path path(from.h, from.v, toScreen.h, toScreen.v);
        Point port = fromLocal;
        mPane->LocalToPortPoint(port);
        SMouseDownEvent press{event, port, fromLocal, false};
        mPane->Click(press);
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([] { return !Button(); }));
        Pump(200);
        if (shiftKey != 0) XTestFakeKeyEvent(x, shiftKey, False, CurrentTime);
        XFlush(x);
        Pump(50);
        FlushEvents(everyEvent, 0);
    }

    void SelectSites(std::vector<int> sites) {
        mPane->ClearAllSelections();
        for (int s : sites)
            Site(s)->SetSelected();
        mPane->SetSelection(Site(sites.front()));
        mPane->HiliteGrabs();
    }
    Placement PlacementOf(int site) { return Site(site)->GetPlacement(); }
    Point CentreOf(int site) {
        const APoint p = Local(Site(site)->Pivot());
        return {p.y, p.x};
    }
    APoint LayoutOf(SQuilloryPane& pane, Point local) {
        return CanvasTest::ToLayout(pane, {local.h, local.v});
    }
    double LayoutPerPixel() {
        const APoint a = CanvasTest::ToLayout(*mPane, {0, 0});
        const APoint b = CanvasTest::ToLayout(*mPane, {100, 0});
        return (b.x - a.x) / 100.0;
    }
    // The window's pixel at the canvas's local point, drawn afresh.
    UInt32 PixelAt(Point local) {
        mPane->UpdatePort();
        mPane->LocalToPortPoint(local);
        return WindowTestSupport::PixelAt(mPane->GetMacWindow(), local.h, local.v);
    }
    // The union of the selected sites' bounds on the canvas.
    Rect SelectedBounds() {
        Rect all{0, 0, 0, 0};
        bool any = false;
        for (const HORef<SSite>& site : Panel()) {
            if (!site->CurrentOrGroupSelected()) continue;
            const Rect& r = site->Bounds();
            all = any ? Rect{std::min(all.top, r.top), std::min(all.left, r.left),
                             std::max(all.bottom, r.bottom), std::max(all.right, r.right)}
                      : r;
            any = true;
        }
        return all;
    }
};

TEST_F(SiteDragOnDisplay, WithinTheWindowTheSelectionMovesByTheDragAndUndoReturnsIt) {
    Show(Sites, {60, 60});
    SelectSites({kA, kB});
    const Placement a = PlacementOf(kA), b = PlacementOf(kB);
    // Inside B near its corner, where B no longer lies once moved; empty space between the rows.
    const Point corner{SInt16(Site(kB)->Bounds().top + 6), SInt16(Site(kB)->Bounds().left + 6)};
    const APoint middle = Local({0, 0});
    const UInt32 empty = PixelAt({middle.y, middle.x});
    const UInt32 colourB = PixelAt(corner);
    ASSERT_NE(colourB, empty);

    struct Case {
        const char* name;
        bool shift;
        int dh, dv;         // the mouse's way, in pixels
        int movedH, movedV; // the selection's
    };
    const Case cases[] = {
        {"a plain drag", false, 40, 30, 40, 30},
        {"Shift keeps to the horizontal", true, 40, 10, 40, 0},
        {"Shift keeps to the vertical", true, -10, 40, 0, 40},
    };
    // On the pivot of A, which has the handles: Shift there keeps the selection.
    const APoint pivot = HandleAt(kA, kGrabPivot);
    const Point from{pivot.y, pivot.x};
    const double slack = 3 * LayoutPerPixel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragTo(from, Screen(*mPane, Offset(from, c.dh, c.dv)), c.shift);
        const APoint start = LayoutOf(*mPane, from);
        const APoint end = LayoutOf(*mPane, Offset(from, c.movedH, c.movedV));
        for (const auto& [before, after] :
             {std::pair{a, PlacementOf(kA)}, std::pair{b, PlacementOf(kB)}}) {
            EXPECT_LE(std::abs(after.pivot.x - (before.pivot.x + end.x - start.x)), slack);
            EXPECT_LE(std::abs(after.pivot.y - (before.pivot.y + end.y - start.y)), slack);
            EXPECT_EQ(after.length, before.length);
        }
        EXPECT_EQ(PixelAt(corner), empty);
        EXPECT_EQ(PixelAt(Offset(corner, c.movedH, c.movedV)), colourB);

        // One step returns both, in the model and on the canvas.
        mDoc->ProcessCommand(cmd_Undo, nullptr);
        EXPECT_TRUE(Same(PlacementOf(kA), a));
        EXPECT_TRUE(Same(PlacementOf(kB), b));
        EXPECT_EQ(PixelAt(corner), colourB);
    }
}

TEST_F(SiteDragOnDisplay, IntoAnotherProjectWindowTheSelectionIsCopiedAndStaysWhereItWas) {
    Show(Sites, {20, 40});
    Rect content;
    GetWindowContentBounds(mPane->GetMacWindow(), &content);
    SQuilloryPane* other = Show(NoSites, {SInt16(content.right + 30), 40});
    SelectSites({kA, kB});
    const Placement a = PlacementOf(kA), b = PlacementOf(kB);
    const size_t count = Panel().GetSiteList().size();

    Rect frame;
    other->CalcLocalFrameRect(frame);
    const Point drop{SInt16((frame.top + frame.bottom) / 2),
                     SInt16((frame.left + frame.right) / 2)};
    DragTo(CentreOf(kB), Screen(*other, drop));

    EXPECT_EQ(Panel().GetSiteList().size(), count);
    EXPECT_TRUE(Same(PlacementOf(kA), a));
    EXPECT_TRUE(Same(PlacementOf(kB), b));
    // The copies keep their sizes and their places to each other, their middle at the drop.
    const SiteList& copies = other->Model()->Panel()->GetSiteList();
    ASSERT_EQ(copies.size(), 2u);
    const Placement ca = copies.front()->GetPlacement(), cb = copies.back()->GetPlacement();
    for (const auto& [copy, original] : {std::pair{ca, a}, std::pair{cb, b}}) {
        EXPECT_EQ(copy.length, original.length);
        EXPECT_EQ(copy.breadth, original.breadth);
    }
    EXPECT_EQ(cb.pivot.x - ca.pivot.x, b.pivot.x - a.pivot.x);
    EXPECT_EQ(cb.pivot.y - ca.pivot.y, b.pivot.y - a.pivot.y);
    const APoint dropped = LayoutOf(*other, drop);
    const int middleX = (std::min(ca.pivot.x - ca.length / 2, cb.pivot.x - cb.length / 2) +
                         std::max(ca.pivot.x + ca.length / 2, cb.pivot.x + cb.length / 2)) /
                        2;
    EXPECT_LE(std::abs(middleX - dropped.x), 3 * LayoutPerPixel());
}

TEST_F(SiteDragOnDisplay, TheSelectionsTextDroppedOnATextViewArrivesAsUTF8) {
    Show(TextAndBox, {20, 40});
    Rect content;
    GetWindowContentBounds(mPane->GetMacWindow(), &content);
    TextViewWindow helper(content.right + 30, 60);
    ASSERT_TRUE(
        DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_mapped(helper.window); }));
    Pump(200);
    SelectSites({0, 1});
    gint x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(helper.view), &x, &y);
    // On the pivot of the text, which has the handles.
    const APoint pivot = HandleAt(0, kGrabPivot);
    DragTo({pivot.y, pivot.x}, {SInt16(y + 40), SInt16(x + 60)});
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] { return !helper.Text().empty(); }));
    EXPECT_EQ(helper.Text(), "Caf\xC3\xA9");
}

struct IconCase {
    const char* name;
    bool translucent;
    bool imageSupport;
    bool image; // the export, else the outline
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.name;
}

class DragIcons : public SiteDragOnDisplay, public testing::WithParamInterface<IconCase> {};

TEST_P(DragIcons, TheIconIsTheExportOfTheSelectedSitesOrTheirOutline) {
    const IconCase& c = GetParam();
    SPointerTool::sUseTranslucentDrag = c.translucent;
    GestaltTesting::SetDragImageSupport(c.imageSupport);
    Show(Sites, {60, 60});
    SelectSites({kA, kB});
    const Rect box = SelectedBounds();
    std::vector<Rect> outlines;
    for (const HORef<SSite>& site : Panel())
        if (site->CurrentOrGroupSelected()) outlines.push_back(site->Bounds());
    // The export as the drag makes it, before the sites move.
    SPanelExportDrawer drawer(Model().Panel(), 32, Model().MergeInfo()->GetFieldNames(), 0x4400,
                              SPanelExportDrawer::sSelectedFilter);
    CGImageRef exported = SCGImageExporter(drawer, nullptr).Render();
    ASSERT_NE(exported, nullptr);

    const Point from = CentreOf(kB);
    DragTo(from, Screen(*mPane, Offset(from, 30, 20)));
    DragIconForTests icon;
    ASSERT_TRUE(DragLastIconForTests(icon));
    EXPECT_EQ(icon.fromImage, c.image);
    // Held by its top-left corner's offset from the press, the outline's and the image's alike.
    EXPECT_EQ(icon.offset.h, box.left - from.h);
    EXPECT_EQ(icon.offset.v, box.top - from.v);
    if (c.image) {
        cairo_surface_t* pixels = exported->pixels.get();
        ASSERT_EQ(icon.width, cairo_image_surface_get_width(pixels));
        ASSERT_EQ(icon.height, cairo_image_surface_get_height(pixels));
        const int stride = cairo_image_surface_get_stride(pixels);
        const unsigned char* data = cairo_image_surface_get_data(pixels);
        int differing = 0;
        for (int v = 0; v < icon.height; ++v)
            differing +=
                std::memcmp(&icon.pixels[size_t(v) * size_t(icon.width)],
                            data + size_t(v) * size_t(stride), size_t(icon.width) * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows differ";
    } else {
        // A one-pixel ring of each selected site's bounds, clear inside and between.
        ASSERT_EQ(icon.width, box.right - box.left);
        ASSERT_EQ(icon.height, box.bottom - box.top);
        int wrong = 0;
        for (int v = 0; v < icon.height; ++v)
            for (int h = 0; h < icon.width; ++h) {
                const int y = box.top + v, x = box.left + h;
                bool ring = false;
                for (const Rect& r : outlines) {
                    const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    const bool inside =
                        x > r.left && x < r.right - 1 && y > r.top && y < r.bottom - 1;
                    ring |= in && !inside;
                }
                wrong +=
                    ring != ((icon.pixels[size_t(v) * size_t(icon.width) + size_t(h)] >> 24) != 0);
            }
        EXPECT_EQ(wrong, 0);
    }
    CGImageRelease(exported);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragIcons,
    testing::Values(IconCase{"the export of the selected sites", true, true, true},
                    IconCase{"the outline with images off", false, true, false},
                    IconCase{"the outline where drags carry no images", true, false, false}),
    [](const testing::TestParamInfo<IconCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
