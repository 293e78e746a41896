// Container documents on the virtual display: rows drawn with their entries' names, the list
// printed into a PDF file that Ghostscript's text output reads back, layout files dropped from a
// toolkit drag source (input made at the X server), rows dragged within a window and into a
// second one (the click and move made at the X server, the drag walked by the drag manager's
// tracker for tests), the entry dialog of a double click driven through its fields, and the
// questions asked before a changed document closes, answered through their GTK widgets.

#include "ContainerDocumentSupport.h"

#include "GUI/Serialization/ColumnView/WindowInputSupport.h"

#include "GUI/Document/DialogDriver.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/ExternalTool.h"

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace {

using namespace ContainerDocumentTest;
using namespace DialogSteps;
using namespace WindowInputSupport;
using DisplayTestSupport::PumpUntil;
using Names = std::vector<std::string>;

constexpr SInt16 kRowHeight = 18;

// The drag's walk for the drag manager's tracker: the global points the mouse goes through,
// ending in a drop where it ends.
struct Walk {
    std::vector<Point> path;
    int drags = 0;
};
Walk gWalk;

OSErr WalkDrag(DragRef drag, const EventRecord*, RgnHandle) {
    ++gWalk.drags;
    WindowRef current = WalkDragOver(drag, gWalk.path);
    if (current == nullptr) return userCanceledErr;
    DragTrack(current, kDragTrackingLeaveWindow, drag);
    return DragReceive(current, drag);
}

// The screen point of a point of the window's content.
void ScreenOf(const SVexResDocument& document, int h, int v, int& outX, int& outY) {
    GtkWidget* content = GetWindowGtkContent(document.GetWindow()->GetMacWindow());
    gdk_window_get_origin(gtk_widget_get_window(content), &outX, &outY);
    outX += h;
    outY += v;
}

// The global (QuickDraw) point of a point of the window's content.
Point GlobalOf(const SVexResDocument& document, SInt16 h, SInt16 v) {
    Rect content;
    GetWindowContentBounds(document.GetWindow()->GetMacWindow(), &content);
    return {SInt16(content.top + v), SInt16(content.left + h)};
}

class ContainerDisplay : public ContainerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        // The save dialog would note the files it saves among the recent ones of the home,
        // after the test's home has gone.
        g_object_set(gtk_settings_get_default(), "gtk-recent-files-enabled", FALSE, nullptr);
        ContainerFixture::SetUp();
        DragReset();
        gWalk = {};
        SetDragTrackerForTests(&WalkDrag);
    }
    void TearDown() override {
        SetDragTrackerForTests(nullptr);
        CloseAll();
        DragReset();
        ContainerFixture::TearDown();
    }
    SVexResDocument* OpenShown(const MFileSpec& file) {
        EXPECT_EQ(SendOpen({file}), noErr);
        SVexResDocument* document = Container(SVexResDocument::GetVexResDocumentList().size());
        if (document == nullptr) return nullptr;
        document->GetWindow()->Select();
        EXPECT_TRUE(DisplayTestSupport::WaitShown(document->GetWindow()->GetMacWindow()));
        document->GetWindow()->UpdatePort();
        RunEvents(100);
        return document;
    }
    // Presses on the row's middle and, once the click is being tracked, moves the mouse (real
    // input at the X server); the events run until the drag has been walked.
    void DragFromRow(const SVexResDocument& document, TableIndexT row) {
        static int x, y;
        ScreenOf(document, 60, (SInt16(row) - 1) * kRowHeight + kRowHeight / 2, x, y);
        XMotion(x, y);
        RunEvents(100);
        XButton(true);
        g_timeout_add(
            150,
            [](gpointer) -> gboolean {
                XMotion(x + 12, y + 1);
                return G_SOURCE_REMOVE;
            },
            nullptr);
        const int before = gWalk.drags;
        RunEvents(3000, [&] { return gWalk.drags > before; });
        XButton(false);
        RunEvents(100);
    }
};

// Dark pixels in the row's band of the window.
int DarkPixels(const SVexResDocument& document, TableIndexT row) {
    int count = 0;
    WindowRef window = document.GetWindow()->GetMacWindow();
    for (SInt16 v = SInt16((row - 1) * kRowHeight); v < SInt16(row * kRowHeight); ++v)
        for (SInt16 h = 0; h < 300; ++h)
            if ((WindowTestSupport::PixelAt(window, h, v) & 0xFF) < 0x80) ++count;
    return count;
}

TEST_F(ContainerDisplay, RowsAreDrawnWithTheirEntriesNames) {
    SVexResDocument* document = OpenShown(WriteContainer(
        "Flowers.gfx", FourCC("GRFX"), {Sample("Anemone", 1), Sample("", 2), Sample("Crocus", 3)}));
    ASSERT_NE(document, nullptr);
    EXPECT_GT(DarkPixels(*document, 1), 20);
    EXPECT_EQ(DarkPixels(*document, 2), 0);
    EXPECT_GT(DarkPixels(*document, 3), 20);
    EXPECT_EQ(DarkPixels(*document, 4), 0);
}

// The dark pixels of each row's band of a page rendered by Ghostscript at 72 dots per inch.
std::vector<int> DarkPixelsOfPage(const fs::path& pgm, TableIndexT rows) {
    const std::string bytes = TestFiles::ReadFile(pgm);
    std::istringstream in(bytes);
    std::string magic;
    int width = 0, height = 0, most = 0;
    in >> magic;
    while (in >> std::ws && in.peek() == '#')
        in.ignore(1 << 20, '\n');
    in >> width >> height >> most;
    in.get();
    const size_t start = size_t(in.tellg());
    std::vector<int> dark(rows, 0);
    if (magic != "P5" || bytes.size() < start + size_t(width) * size_t(height)) return dark;
    for (TableIndexT row = 1; row <= rows; ++row)
        for (int v = int(row - 1) * kRowHeight; v < int(row) * kRowHeight && v < height; ++v)
            for (int h = 0; h < 300 && h < width; ++h)
                if (UInt8(bytes[start + size_t(v) * size_t(width) + size_t(h)]) < 0x80)
                    ++dark[row - 1];
    return dark;
}

// The printing layer sends each page as a picture of it, which Ghostscript renders back: its
// rows are the window's rows, each in its place.
// A list longer than its window scrolls: its image holds every row, and scrolled to its end
// the last rows are drawn where the first were.
TEST_F(ContainerDisplay, ALongListScrollsToItsLastRows) {
    std::vector<Entry> many;
    for (int i = 1; i <= 60; ++i)
        many.push_back(Sample(i % 2 == 0 ? "Even" : "Odd entry", UInt16(i)));
    SVexResDocument* document = OpenShown(WriteContainer("Many.gfx", FourCC("GRFX"), many));
    ASSERT_NE(document, nullptr);
    document->GetWindow()->DoSetBounds({60, 40, 400, 400});
    RunEvents(200);
    SModelObjectColumnView* list = document->GetListView();
    SDimension32 image;
    list->GetImageSize(image);
    EXPECT_EQ(image.height, 60 * kRowHeight);
    Rect frame;
    list->CalcPortFrameRect(frame);
    ASSERT_LT(frame.bottom - frame.top, 60 * kRowHeight);
    list->ScrollPinnedImageBy(0, 60 * kRowHeight, true);
    document->GetWindow()->UpdatePort();
    SPoint32 scrolled;
    list->GetScrollPosition(scrolled);
    EXPECT_EQ(scrolled.v, 60 * kRowHeight - (frame.bottom - frame.top));
    // The window's last visible band shows row 60 ("Even"), the one above it row 59.
    const SInt16 bottom = frame.bottom;
    int last = 0, above = 0;
    WindowRef window = document->GetWindow()->GetMacWindow();
    for (SInt16 v = SInt16(bottom - kRowHeight); v < bottom; ++v)
        for (SInt16 h = 0; h < 200; ++h) {
            if ((WindowTestSupport::PixelAt(window, h, v) & 0xFF) < 0x80) ++last;
            if ((WindowTestSupport::PixelAt(window, h, SInt16(v - kRowHeight)) & 0xFF) < 0x80)
                ++above;
        }
    EXPECT_GT(last, 20);
    EXPECT_GT(above, last);
}

TEST_F(ContainerDisplay, TheListPrintsIntoAPdfWithItsRowsInOrder) {
    SVexResDocument* document = OpenShown(
        WriteContainer("Layouts", FourCC("LAYC"),
                       {Sample("Zinnia", 1), Sample("Anemone", 2), Sample("Marigold", 3)}));
    ASSERT_NE(document, nullptr);
    LView* home = document->GetListView()->GetSuperView();
    const fs::path pdf = Work() / "list.pdf", page = Work() / "list.pgm";
    document->GetPrintSpec().SetDestinationFile(pdf.string());
    document->DoPrint();
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_TRUE(ExternalTool::RunProgram(
        {"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pgmraw", "-r72", "-dFirstPage=1",
         "-dLastPage=1", "-sOutputFile=" + page.string(), pdf.string()},
        std::chrono::seconds(60)));
    // The list is back in its window, drawn again there.
    EXPECT_EQ(document->GetListView()->GetSuperView(), home);
    document->GetWindow()->Refresh();
    document->GetWindow()->UpdatePort();
    const std::vector<int> printed = DarkPixelsOfPage(page, 4);
    for (TableIndexT row = 1; row <= 3; ++row) {
        const int shown = DarkPixels(*document, row);
        EXPECT_GT(printed[row - 1], 20) << row;
        EXPECT_LE(std::abs(printed[row - 1] - shown), shown / 10) << row;
    }
    EXPECT_EQ(printed[3], 0);
    // Each printed row is nearest to the window's row of its place, not another's.
    for (TableIndexT row = 1; row <= 3; ++row)
        for (TableIndexT other = 1; other <= 3; ++other)
            if (other != row && DarkPixels(*document, other) != DarkPixels(*document, row)) {
                EXPECT_LT(std::abs(printed[row - 1] - DarkPixels(*document, row)),
                          std::abs(printed[row - 1] - DarkPixels(*document, other)))
                    << row << " against " << other;
            }
}

// A toolkit window that offers the files' URIs to drags started in it.
struct Source {
    GtkWidget* window = nullptr;
    std::vector<std::string> uris;
};

void GiveUris(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer from) {
    auto* source = static_cast<Source*>(from);
    std::vector<gchar*> uris;
    for (std::string& uri : source->uris)
        uris.push_back(uri.data());
    uris.push_back(nullptr);
    gtk_selection_data_set_uris(data, uris.data());
}

void MakeSource(Source& source, const std::vector<MFileSpec>& files) {
    for (const MFileSpec& file : files) {
        char* path = file.MakePath();
        gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
        source.uris.emplace_back(uri);
        g_free(uri);
        delete[] path;
    }
    source.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(source.window), 80, 80);
    gtk_window_move(GTK_WINDOW(source.window), 600, 500);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(source.window), box);
    GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    g_signal_connect(box, "drag-data-get", G_CALLBACK(GiveUris), &source);
    gtk_widget_show_all(source.window);
}

TEST_F(ContainerDisplay, ThreeLayoutFilesDroppedAtOnePlaceComeInReverseOrder) {
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(XDisplayOf(), &event, &error, &major, &minor)) << "needs XTest";
    const MFileSpec one = WriteContainer("One", FourCC("LAYC"), {Sample("One", 1)});
    const MFileSpec two = WriteContainer("Two", FourCC("LAYS"), {Sample("Two", 2)});
    const MFileSpec three = WriteContainer("Three", FourCC("LAYC"), {Sample("Three", 3)});
    WriteFile(Work() / "Damaged", "not a container");
    MFileSpec damaged = In(Work(), "Damaged");
    FInfo info{};
    damaged.GetFinderInfo(info);
    info.fdType = FourCC("LAYC");
    damaged.SetFinderInfo(info);
    struct Case {
        const char* where;
        std::vector<MFileSpec> files;
        SInt16 dropV;
        Names rows;
    };
    // A damaged file among them is logged, and the others still come.
    for (const Case& c :
         {Case{"the upper half of row 1",
               {one, two, three},
               3,
               {"Three", "Two", "One", "Base", "Last"}},
          Case{"row 1's lower half, after it",
               {one, two, three},
               14,
               {"Base", "Three", "Two", "One", "Last"}},
          Case{
              "with a damaged file", {one, damaged, three}, 3, {"Three", "One", "Base", "Last"}}}) {
        SCOPED_TRACE(c.where);
        const std::vector<MFileSpec>& files = c.files;
        const MFileSpec target =
            WriteContainer("Layouts " + std::to_string(c.dropV) + c.where, FourCC("LAYC"),
                           {Sample("Base", 8), Sample("Last", 9)});
        SVexResDocument* document = OpenShown(target);
        ASSERT_NE(document, nullptr);
        SetDragTrackerForTests(nullptr);
        Source source;
        MakeSource(source, files);
        ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(source.window); }));
        RunEvents(200);
        gint sx = 0, sy = 0, dx = 0, dy = 0;
        gdk_window_get_origin(gtk_widget_get_window(source.window), &sx, &sy);
        ScreenOf(*document, 80, c.dropV, dx, dy);
        const auto moveTo = [&](int h, int v) {
            XMotion(h, v);
            RunEvents(30);
        };
        moveTo(sx + 40, sy + 40);
        XButton(true);
        RunEvents(50);
        for (int step = 1; step <= 20; ++step)
            moveTo(sx + 40 + (dx - sx - 40) * step / 20, sy + 40 + (dy - sy - 40) * step / 20);
        RunEvents(200);
        XButton(false);
        RunEvents(3000, [&] { return Rows(*document).size() == c.rows.size(); });
        EXPECT_EQ(Rows(*document), c.rows);
        EXPECT_TRUE(document->IsModified());
        const std::string log = TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
        EXPECT_EQ(log.find("SVexResDocDropAttachment") != std::string::npos, c.files[1] == damaged)
            << log;
        gtk_widget_destroy(source.window);
        RunEvents(50);
        SetDragTrackerForTests(&WalkDrag);
        delete document;
    }
}

TEST_F(ContainerDisplay, RowsDraggedWithinTheListMoveInTheirOrder) {
    struct Case {
        const char* what;
        SInt16 dropV;
        Names rows;
    };
    const std::vector<Entry> four = {Sample("A", 1), Sample("B", 2), Sample("C", 3),
                                     Sample("D", 4)};
    for (const Case& c : {Case{"below the last row", 100, {"A", "C", "B", "D"}},
                          Case{"into the upper half of row 1", 3, {"B", "D", "A", "C"}}}) {
        SCOPED_TRACE(c.what);
        SVexResDocument* document =
            OpenShown(WriteContainer("Letters " + std::to_string(c.dropV), FourCC("GRFX"), four));
        ASSERT_NE(document, nullptr);
        document->GetListView()->SelectCell({2, 1});
        document->GetListView()->SelectCell({4, 1});
        gWalk.path = {GlobalOf(*document, 60, 27), GlobalOf(*document, 60, 60),
                      GlobalOf(*document, 60, c.dropV)};
        DragFromRow(*document, 2);
        ASSERT_EQ(gWalk.drags, 1);
        EXPECT_EQ(Rows(*document), c.rows);
        EXPECT_EQ(NamesOf(EntriesOf(*document)), c.rows);
        for (const Entry& e : EntriesOf(*document))
            EXPECT_EQ(e, Sample(e.name, UInt16(e.name[0] - 'A' + 1)));
        EXPECT_TRUE(document->IsModified());
        delete document;
        gWalk = {};
    }
}

TEST_F(ContainerDisplay, RowsDraggedIntoAnotherWindowAreCopiedWithEveryProperty) {
    Entry odd = Sample("Bluebell", 2);
    odd.items.push_back({FourCC("PICT"), 129, "a picture"});
    const std::vector<Entry> source = {Sample("Anemone", 1), odd, Sample("Crocus", 3),
                                       Sample("Dahlia", 4)};
    SVexResDocument* to =
        OpenShown(WriteContainer("To.gfx", FourCC("GRFX"), {Sample("X", 7), Sample("Y", 8)}));
    SVexResDocument* from = OpenShown(WriteContainer("From.gfx", FourCC("GRFX"), source));
    ASSERT_NE(to, nullptr);
    ASSERT_NE(from, nullptr);
    from->GetListView()->SelectCell({2, 1});
    from->GetListView()->SelectCell({4, 1});
    // The windows side by side.
    from->GetWindow()->DoSetBounds({80, 40, 380, 400});
    to->GetWindow()->DoSetBounds({80, 640, 380, 1000});
    RunEvents(300);
    // Into the second window below its last row.
    gWalk.path = {GlobalOf(*from, 60, 27), GlobalOf(*to, 60, 200), GlobalOf(*to, 60, 210)};
    WindowRef under = nullptr;
    FindWindow(GlobalOf(*to, 60, 210), &under);
    ASSERT_EQ(under, to->GetWindow()->GetMacWindow());
    DragFromRow(*from, 2);
    ASSERT_EQ(gWalk.drags, 1);
    EXPECT_EQ(Rows(*to), (Names{"X", "Y", "Bluebell", "Dahlia"}));
    const std::vector<Entry> copied = EntriesOf(*to);
    EXPECT_EQ(copied[2], odd);
    EXPECT_EQ(copied[3], source[3]);
    EXPECT_EQ(EntriesOf(*from), source);
    EXPECT_FALSE(from->IsModified());
    EXPECT_TRUE(to->IsModified());
}

// A double click on a row opens the entry dialog on it, driven through its fields.
TEST_F(ContainerDisplay, ADoubleClickOpensTheEntryDialog) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Entry after;
        bool modified;
    };
    Entry typed = Sample("Crocus", 3);
    typed.category = 12;
    const Case cases[] = {
        {"OK with unchanged texts", {Click('ok  ')}, Sample("Crocus", 3), false},
        {"a category typed as text", {Type('cate', "12"), Click('ok  ')}, typed, true},
        {"Cancel", {Type('name', "Changed"), Click('Cncl')}, Sample("Crocus", 3), false},
        {"the close box",
         {Type('name', "Changed"),
          [](LWindow& window) { window.ProcessCommand(cmd_Close, nullptr); }},
         Sample("Crocus", 3),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SVexResDocument* document = OpenShown(WriteContainer(
            "Flowers.gfx", FourCC("GRFX"), {Sample("Anemone", 1), Sample("Crocus", 3)}));
        ASSERT_NE(document, nullptr);
        Driver driver(c.steps);
        const Point at{SInt16(kRowHeight + kRowHeight / 2), 60};
        WindowRef window = document->GetWindow()->GetMacWindow();
        for (int click = 0; click < 2; ++click) {
            DisplayTestSupport::SendButton(window, at, 1, true);
            DisplayTestSupport::SendButton(window, at, 1, false);
        }
        RunEvents(200);
        EXPECT_FALSE(driver.timedOut);
        EXPECT_EQ(EntriesOf(*document)[1], c.after);
        EXPECT_EQ(document->IsModified(), c.modified);
        delete document;
    }
}

// Answers a question of the desktop's with the response.
DocumentTest::DialogDriver::Step Answer(gint response) {
    return [response](GtkWidget* dialog) {
        if (!GTK_IS_MESSAGE_DIALOG(dialog)) return false;
        gtk_dialog_response(GTK_DIALOG(dialog), response);
        return true;
    };
}

// Closing a changed document asks first and does what the answer says.
TEST_F(ContainerDisplay, ClosingAChangedDocumentAsksWhetherToSave) {
    struct Case {
        const char* what;
        gint response;
        bool closes;
        Names saved;
    };
    for (const Case& c :
         {Case{"save", kNavAskSaveChangesSave, true, {"Crocus"}},
          Case{"don't save", kNavAskSaveChangesDontSave, true, {"Anemone", "Crocus"}},
          Case{"cancel", GTK_RESPONSE_CANCEL, false, {"Anemone", "Crocus"}}}) {
        SCOPED_TRACE(c.what);
        const MFileSpec file = WriteContainer("Flowers.gfx", FourCC("GRFX"),
                                              {Sample("Anemone", 1), Sample("Crocus", 3)});
        SVexResDocument* document = OpenShown(file);
        ASSERT_NE(document, nullptr);
        document->GetListView()->SelectCell({1, 1});
        document->ProcessCommand(cmd_Clear, nullptr);
        {
            DocumentTest::DialogDriver driver(Answer(c.response));
            EXPECT_EQ(document->AttemptClose(kAEAsk), c.closes);
            EXPECT_EQ(driver.Dialogs(), 1);
        }
        EXPECT_EQ(SVexResDocument::GetVexResDocumentList().size(), c.closes ? 0u : 1u);
        EXPECT_EQ(NamesOf(ReadBack(file)), c.saved);
        CloseAll();
    }
}

// A changed document without a file is saved through the save dialog when it closes; one the
// user does not save there stays open with its changes.
TEST_F(ContainerDisplay, AnUntitledDocumentSavesThroughTheSaveDialog) {
    auto* document = new SVexResDocument(&*mProgram, nullptr, true);
    StAEDescriptor text, reply;
    AECreateDesc(typeChar, "Anemone", 7, &text);
    auto* entry = new SVexResourceModelObject(document);
    entry->SetAEProperty(pName, text, reply);
    document->GetListView()->InsertRows(1, 0);
    document->SetModified(true);
    for (bool accept : {false, true}) {
        const std::string folder = Work().string();
        bool placed = false;
        DocumentTest::DialogDriver driver([&](GtkWidget* dialog) {
            if (GTK_IS_MESSAGE_DIALOG(dialog)) {
                gtk_dialog_response(GTK_DIALOG(dialog), kNavAskSaveChangesSave);
                return true;
            }
            if (!GTK_IS_FILE_CHOOSER(dialog)) return false;
            if (!placed) {
                gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
                gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), "Saved.gfx");
                placed = true;
                return false;
            }
            gtk_dialog_response(GTK_DIALOG(dialog),
                                accept ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
            return true;
        });
        EXPECT_EQ(document->AttemptClose(kAEAsk), accept);
        EXPECT_EQ(fs::exists(Work() / "Saved.gfx"), accept);
    }
    EXPECT_TRUE(SVexResDocument::GetVexResDocumentList().empty());
    EXPECT_EQ(NamesOf(ReadBack(In(Work(), "Saved.gfx"))), (Names{"Anemone"}));
}

} // namespace
