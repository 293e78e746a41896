// Drops from another program on a project window's canvas, on the virtual display: a toolkit
// drag source offers a URI list of a text file (UTF-8, Latin-1) or a PNG image, and the mouse
// drags it there through the X server (XTest). The text files become text sites with their
// texts; the image is accepted and reaches the canvas's picture drop as the picture of its
// pixels, which the default collection is asked to import; a picture file is refused.

#include "PointerToolTestSupport.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"
#include "Support/FileBytes.h"

#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDPixelPictures.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <X11/extensions/XTest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace PointerToolTest;

namespace {

// The default collection: notes the picture files it is asked to import, then answers as the
// collections do until they import (unimpErr).
class ImportProbe : public GraphicsTest::TestGraphicCollection {
public:
    void ImportGraphic(SSite& site, const FSSpec& file, const char* name) override {
        ++imports;
        SGraphicCollection::ImportGraphic(site, file, name);
    }
    int imports = 0;
};

// A toolkit window that offers one target's bytes to drags started in it.
struct Source {
    GtkWidget* window = nullptr;
    std::string target;
    std::string bytes;
    bool failed = false;
    bool ended = false;
};

void GiveData(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer p) {
    auto* source = static_cast<Source*>(p);
    gtk_selection_data_set(data, gdk_atom_intern(source->target.c_str(), FALSE), 8,
                           reinterpret_cast<const guchar*>(source->bytes.data()),
                           gint(source->bytes.size()));
}

gboolean Failed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer p) {
    static_cast<Source*>(p)->failed = true;
    return FALSE;
}

void Ended(GtkWidget*, GdkDragContext*, gpointer p) {
    static_cast<Source*>(p)->ended = true;
}

void MakeSource(Source& source, gint x, gint y) {
    source.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(source.window), 80, 80);
    gtk_window_move(GTK_WINDOW(source.window), x, y);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(source.window), box);
    GtkTargetEntry targets[] = {{const_cast<gchar*>(source.target.c_str()), 0, 0}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    g_signal_connect(box, "drag-data-get", G_CALLBACK(GiveData), &source);
    g_signal_connect(box, "drag-failed", G_CALLBACK(Failed), &source);
    g_signal_connect(box, "drag-end", G_CALLBACK(Ended), &source);
    gtk_widget_show_all(source.window);
}

void Pump(int ms) {
    DisplayTestSupport::PumpUntil([] { return false; }, ms);
}

std::string UriList(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    const std::string list = std::string(uri) + "\r\n";
    g_free(uri);
    return list;
}

// A picture of three colours in stripes, and the same as a PNG image.
std::string StripesPicture() {
    std::vector<UInt32> pixels;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            pixels.push_back(x < 3 ? 0xFFFF0000u : x < 6 ? 0xFF00FF00u : 0xFF0000FFu);
    PicHandle picture = QDPictureFromPixels(pixels, 9, 6);
    if (picture == nullptr) return {};
    const Handle bytes = reinterpret_cast<Handle>(picture);
    const std::string pict(*bytes, size_t(GetHandleSize(bytes)));
    DisposeHandle(bytes);
    return pict;
}

class SitesDropOnDisplay : public PointerToolFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        mX = gdk_x11_display_get_xdisplay(gdk_display_get_default());
        int event = 0, error = 0, major = 0, minor = 0;
        ASSERT_TRUE(XTestQueryExtension(mX, &event, &error, &major, &minor)) << "needs XTest";
        PointerToolFixture::SetUp();
        mCollection = new ImportProbe;
        mRegistry = std::make_unique<SGraphicRegistry>(mCollection);
        OpenWith(sSign, Sites, 0, true);
        new SSitesDropAttachment(mDoc);
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mDoc->GetWindow()->GetMacWindow()));
        mPane->ZoomToFit();
        mPane->UpdatePort();
    }
    void TearDown() override {
        mTool.reset();
        CloseAll();
        mRegistry.reset();
        Pump(50);
        PointerToolFixture::TearDown();
    }

    void MoveTo(int h, int v) {
        XTestFakeMotionEvent(mX, -1, h, v, CurrentTime);
        XFlush(mX);
        Pump(30);
    }

    // Drags the source's offer from its window to the canvas's local point, and waits until the
    // source's drag has ended.
    void DragOnto(Source& source, APoint local) {
        Rect content;
        GetWindowContentBounds(mPane->GetMacWindow(), &content);
        MakeSource(source, content.right + 40, content.top);
        ASSERT_TRUE(
            DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_mapped(source.window); }));
        Pump(200);
        gint sx = 0, sy = 0;
        gdk_window_get_origin(gtk_widget_get_window(source.window), &sx, &sy);
        Point port{local.y, local.x};
        mPane->LocalToPortPoint(port);
        gint dx = 0, dy = 0;
        gdk_window_get_origin(gtk_widget_get_window(GetWindowGtkContent(mPane->GetMacWindow())),
                              &dx, &dy);
        dx += port.h;
        dy += port.v;
        MoveTo(sx + 40, sy + 40);
        XTestFakeButtonEvent(mX, 1, True, CurrentTime);
        XFlush(mX);
        Pump(50);
        for (int step = 1; step <= 20; ++step)
            MoveTo(sx + 40 + (dx - sx - 40) * step / 20, sy + 40 + (dy - sy - 40) * step / 20);
        Pump(200);
        XTestFakeButtonEvent(mX, 1, False, CurrentTime);
        XFlush(mX);
        EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] { return source.ended; }));
        Pump(100);
        gtk_widget_destroy(source.window);
    }

    Display* mX = nullptr;
    ImportProbe* mCollection = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
};

TEST_F(SitesDropOnDisplay, TextFilesOfAnotherProgramBecomeTextSites) {
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-8", "Greeting.txt", "Ch\xC3\xA8re Zo\xC3\xAB", "Ch\x8Fre Zo\x91"},
        {"Latin-1", "Latin.txt", "Ch\xE8re Zo\xEB", "Ch\x8Fre Zo\x91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (Work() / c.name).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        const size_t sites = Panel().GetSiteList().size();
        Source source;
        source.target = "text/uri-list";
        source.bytes = UriList(path);
        DragOnto(source, Local({200, 300}));
        EXPECT_FALSE(source.failed);
        ASSERT_EQ(Panel().GetSiteList().size(), sites + 1);
        const SSite& site = *Panel().GetSiteList().back();
        EXPECT_EQ(site.SiteType(), kTextSite);
        EXPECT_EQ(ProjectTest::TextOf(site), c.text);
        EXPECT_NEAR(site.Pivot().x, 200, 10);
        EXPECT_NEAR(site.Pivot().y, 300, 10);
    }
}

TEST_F(SitesDropOnDisplay, AnImageOfAnotherProgramReachesThePictureDrop) {
    const std::string picture = StripesPicture();
    ASSERT_FALSE(picture.empty());
    Source source;
    source.target = "image/png";
    ASSERT_TRUE(ScrapPictures::PictureToPNG(picture, &source.bytes));
    const size_t sites = Panel().GetSiteList().size();
    DragOnto(source, Local({0, 0}));
    EXPECT_FALSE(source.failed);
    ASSERT_EQ(mCollection->imports, 1);
    const std::string written =
        TestFiles::ReadFile(Home() / ".cache" / "Temporary Items" / "Pasted Graphic");
    ASSERT_GT(written.size(), 512u);
    EXPECT_EQ(written.substr(512), picture);
    EXPECT_EQ(Panel().GetSiteList().size(), sites);
}

// A picture file is not taken while the graphics collections cannot say what they import: the
// window refuses it while the drag is over it, so the source's drag fails, and nothing comes.
TEST_F(SitesDropOnDisplay, APictureFileOfAnotherProgramIsRefusedOverTheWindow) {
    const std::string path = (Work() / "Photo.png").string();
    std::string png;
    ASSERT_TRUE(ScrapPictures::PictureToPNG(StripesPicture(), &png));
    std::ofstream(path, std::ios::binary) << png;
    const size_t sites = Panel().GetSiteList().size();
    Source source;
    source.target = "text/uri-list";
    source.bytes = UriList(path);
    DragOnto(source, Local({0, 0}));
    EXPECT_TRUE(source.failed);
    EXPECT_EQ(Panel().GetSiteList().size(), sites);
    EXPECT_EQ(mCollection->imports, 0);
}

// With the program's default collection the image becomes a graphic site at the drop point with
// the insertion size, and one Undo takes it away.
TEST_F(SitesDropOnDisplay, AnImageOfAnotherProgramBecomesAGraphicSite) {
    std::filesystem::create_directories(Work() / "app");
    TestFiles::WriteFile(Work() / "app" / "Brindlemark", "program");
    mRegistry.reset();
    mRegistry = std::make_unique<SGraphicRegistry>(
        new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
    Source source;
    source.target = "image/png";
    ASSERT_TRUE(ScrapPictures::PictureToPNG(StripesPicture(), &source.bytes));
    SiteList& sites = Panel().GetSiteList();
    const size_t before = sites.size();
    const APoint size = mPane->GetInsertSize();
    DragOnto(source, Local({200, 300}));
    EXPECT_FALSE(source.failed);
    ASSERT_EQ(sites.size(), before + 1);
    const SSite& site = *sites.back();
    EXPECT_EQ(site.SiteType(), kGraphicSite);
    EXPECT_NEAR(site.Pivot().x, 200, 10);
    EXPECT_NEAR(site.Pivot().y, 300, 10);
    EXPECT_EQ(site.GetPlacement().length, UInt16(size.x));
    EXPECT_EQ(site.GetPlacement().breadth, UInt16(size.y));
    EXPECT_TRUE(mPane->ProcessCommand(cmd_Undo));
    EXPECT_EQ(Panel().GetSiteList().size(), before) << "the panel as it was";
}

} // namespace
