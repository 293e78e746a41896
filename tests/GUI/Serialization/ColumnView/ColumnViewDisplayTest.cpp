// Model object column views in windows on the virtual display: rows drawn with their entries'
// names, rows dragged (a real click and move in the window, the drag walked over the windows by
// the drag manager's tracker for tests) to reorder them or copy them to another view, the XOR
// insertion mark while a drag moves over a view, the double click, and items of the rows'
// flavor that are not this process's rows of a container that still holds them.

#include "ColumnViewSupport.h"
#include "WindowInputSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <gdk/gdkx.h>

#include <X11/extensions/XTest.h>

#include <functional>

using namespace ColumnViewTest;
using DisplayTestSupport::PumpUntil;
using namespace WindowInputSupport;

namespace {

// A view that counts the drawings of its insertion mark.
class CountingView : public SModelObjectColumnView {
public:
    explicit CountingView(LStream* stream) : SModelObjectColumnView(stream) {}
    void DrawInsertionPoint(const STableCell& cell, Boolean before) override {
        ++marks;
        SModelObjectColumnView::DrawInsertionPoint(cell, before);
    }
    int marks = 0;
};

// The drag's walk: global points the mouse goes through, a hook after each, and whether it
// ends in a drop.
struct Walk {
    std::vector<Point> path;
    std::function<void()> afterStep;
    bool drop = true;
    int drags = 0;
    Rect regionBounds{0, 0, 0, 0};
    // What asking the item for its two flavors' sizes answered.
    OSErr rowsFlavor = noErr, secondFlavor = noErr;
};
Walk gWalk;

OSErr WalkDrag(DragRef drag, const EventRecord*, RgnHandle region) {
    ++gWalk.drags;
    GetRegionBounds(region, &gWalk.regionBounds);
    Size size = 0;
    gWalk.rowsFlavor = GetFlavorDataSize(drag, 1, cEntry, &size);
    gWalk.secondFlavor = GetFlavorDataSize(drag, 1, FourCC("fdtt"), &size);
    WindowRef current = WalkDragOver(drag, gWalk.path, gWalk.afterStep);
    if (current == nullptr) return userCanceledErr;
    DragTrack(current, kDragTrackingLeaveWindow, drag);
    if (!gWalk.drop) return userCanceledErr;
    return DragReceive(current, drag);
}

class Counter : public LListener {
public:
    void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
    std::vector<MessageT> heard;
};

// The view's frame in its window: at (10, 10), 200 by 120, rows of 20 pixels.
constexpr SInt16 kLeft = 10, kTop = 10, kWidth = 200, kHeight = 120;

struct ViewWindow {
    LWindow* window = nullptr;
    CountingView* view = nullptr;
    Shelf* shelf = nullptr;

    WindowRef Mac() const { return window->GetMacWindow(); }
    // The global point of a point of the view's frame.
    Point Global(SInt16 h, SInt16 v) const {
        Rect content;
        GetWindowContentBounds(Mac(), &content);
        return {SInt16(content.top + kTop + v), SInt16(content.left + kLeft + h)};
    }
};

class ColumnViewOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        WindowsReset();
        DragReset();
        gWalk = {};
        SetDragTrackerForTests(&WalkDrag);
        app = std::make_unique<App>();
    }
    void TearDown() override {
        SetDragTrackerForTests(nullptr);
        for (ViewWindow& w : windows)
            delete w.window;
        windows.clear();
        app.reset();
        DragReset();
        WindowsReset();
    }
    ViewWindow& Open(const std::vector<std::string>& names, SInt16 left, MessageT doubleClick = 0) {
        ViewWindow w;
        w.shelf = new Shelf(app.get());
        SInt32 n = 0;
        for (const std::string& name : names)
            w.shelf->Add(name, ++n * 10, "note of " + name);
        const Rect bounds{100, left, 300, SInt16(left + 260)};
        w.window = new LWindow(&commander, bounds, nullptr, documentProc,
                               windAttr_Enabled | windAttr_EraseOnUpdate);
        LPane::SetDefaultView(w.window);
        LModelObject::SetStreamingModel(w.shelf);
        LHandleStream layout;
        WriteViewLayout(layout, kWidth, kHeight, kLeft, kTop, doubleClick);
        w.view = new CountingView(&layout);
        LModelObject::SetStreamingModel(nullptr);
        LPane::SetDefaultView(nullptr);
        w.shelf->views.push_back(w.view);
        w.view->InsertRows(UInt32(names.size()), 0);
        w.window->Select();
        EXPECT_TRUE(DisplayTestSupport::WaitShown(w.Mac()));
        w.window->UpdatePort();
        windows.push_back(w);
        return windows.back();
    }
    // Presses on the row's middle in the view and, once the click is being tracked, moves the
    // mouse (real input at the X server); the program's events run until the drag has been
    // walked (or the time is up, when the button goes up).
    void DragFromRow(const ViewWindow& w, TableIndexT row) {
        static Point at;
        GtkWidget* content = GetWindowGtkContent(w.Mac());
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(content), &x, &y);
        at = {SInt16(y + kTop + (row - 1) * 20 + 10), SInt16(x + kLeft + 50)};
        XMotion(at.h, at.v);
        RunEvents(100);
        XButton(true);
        g_timeout_add(
            150,
            [](gpointer) -> gboolean {
                XMotion(at.h + 12, at.v + 1);
                return G_SOURCE_REMOVE;
            },
            nullptr);
        static bool released;
        released = false;
        const guint release = g_timeout_add(
            2500,
            [](gpointer) -> gboolean {
                XButton(false);
                released = true;
                return G_SOURCE_REMOVE;
            },
            nullptr);
        RunEvents(3000, [&] { return gWalk.drags > 0; });
        if (!released) {
            g_source_remove(release);
            XButton(false);
        }
        RunEvents(100);
    }
    static std::vector<TableIndexT> Selected(const SModelObjectColumnView& view) {
        std::vector<TableIndexT> rows;
        for (TableIndexT row = 1; row <= 10; ++row)
            if (view.CellIsSelected({row, 1})) rows.push_back(row);
        return rows;
    }

    LCommander commander{nullptr};
    std::unique_ptr<App> app;
    std::vector<ViewWindow> windows;
};

using Names = std::vector<std::string>;

TEST_F(ColumnViewOnDisplay, RowsShowTheirEntriesNamesFromTheContainer) {
    ViewWindow& w = Open({"Alpha", "", "Gamma"}, 100);
    EXPECT_EQ(w.view->GetContainer(), w.shelf);
    EXPECT_EQ(w.view->GetDisplayType(), cEntry);
    EXPECT_EQ(w.view->CellToModel({2, 1}), w.shelf->At(2));
    STableCell cell;
    EXPECT_TRUE(w.view->ModelToCell(w.shelf->At(3), cell));
    EXPECT_EQ(cell, (STableCell{3, 1}));
    EXPECT_EQ(w.view->CellToModel({4, 1}), nullptr);
    // Dark pixels of each row, and of its first 6 pixels (the content's inset and the text's).
    auto dark = [&](TableIndexT row, SInt16 fromH, SInt16 toH) {
        int count = 0;
        for (SInt16 v = SInt16(kTop + (row - 1) * 20); v < SInt16(kTop + row * 20); ++v)
            for (SInt16 h = SInt16(kLeft + fromH); h < kLeft + toH; ++h)
                if ((WindowTestSupport::PixelAt(w.Mac(), h, v) & 0xFF) < 0x80) ++count;
        return count;
    };
    EXPECT_GT(dark(1, 0, kWidth), 20);
    EXPECT_EQ(dark(2, 0, kWidth), 0);
    EXPECT_GT(dark(3, 0, kWidth), 20);
    EXPECT_EQ(dark(1, 0, 6), 0);
    // The name comes from the container each time the row is drawn.
    w.shelf->At(2)->name = "Beta";
    w.window->Refresh();
    w.window->UpdatePort();
    EXPECT_GT(dark(2, 0, kWidth), 20);
}

TEST_F(ColumnViewOnDisplay, DraggedRowsMoveWithinTheListInTheirOrder) {
    struct Case {
        const char* what;
        // Where the drop is, in the view's frame.
        SInt16 dropV;
        Names after;
        std::vector<TableIndexT> selected;
    };
    const Case cases[] = {
        {"below the last row", 100, {"A", "C", "B", "D"}, {3, 4}},
        {"into the upper half of row 1", 4, {"B", "D", "A", "C"}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewWindow& w = Open({"A", "B", "C", "D"}, 100);
        std::vector<Entry*> before{w.shelf->At(2), w.shelf->At(4)};
        const auto counts = std::make_pair(before[0]->count, before[1]->count);
        w.view->SelectCell({2, 1});
        w.view->SelectCell({4, 1});
        gWalk = {};
        gWalk.path = {w.Global(60, 30), w.Global(60, 70), w.Global(60, c.dropV)};
        DragFromRow(w, 2);
        ASSERT_EQ(gWalk.drags, 1);
        EXPECT_EQ(w.shelf->Names(), c.after);
        EXPECT_EQ(Selected(*w.view), c.selected);
        TableIndexT rows = 0, cols = 0;
        w.view->GetTableSize(rows, cols);
        EXPECT_EQ(rows, 4u);
        // The moved entries keep their properties.
        for (ArrayIndexT i = 1; i <= 4; ++i) {
            const Entry* entry = w.shelf->At(i);
            if (entry->name == "B" || entry->name == "D") {
                EXPECT_EQ(entry->count, entry->name == "B" ? counts.first : counts.second);
            }
        }
        // One item: the rows in the view's flavor, and 'fdtt' without data.
        EXPECT_EQ(gWalk.rowsFlavor, noErr);
        EXPECT_EQ(gWalk.secondFlavor, cantGetFlavorErr);
        // The drag's image is the two rows' outlines: from row 2's top to row 4's bottom.
        EXPECT_EQ(gWalk.regionBounds.top, w.Global(0, 20).v);
        EXPECT_EQ(gWalk.regionBounds.bottom, w.Global(0, 80).v);
        delete w.window;
        windows.pop_back();
    }
}

TEST_F(ColumnViewOnDisplay,
       RowsDraggedToAnotherViewAreCopiedWithTheirPropertiesAndStayInTheSource) {
    Open({"A", "B", "C", "D"}, 40);
    const ViewWindow target = Open({"X", "Y"}, 420);
    ViewWindow& from = windows.front();
    // The drag starts in the front window.
    from.window->Select();
    RunEvents(200);
    const std::vector<Entry*> originals{from.shelf->At(1), from.shelf->At(2), from.shelf->At(3),
                                        from.shelf->At(4)};
    from.view->SelectCell({2, 1});
    from.view->SelectCell({4, 1});
    gWalk.path = {from.Global(60, 30), target.Global(60, 30), target.Global(60, 100)};
    DragFromRow(from, 2);
    ASSERT_EQ(gWalk.drags, 1);
    EXPECT_EQ(target.shelf->Names(), (Names{"X", "Y", "B", "D"}));
    for (int i : {0, 1}) {
        const Entry* copy = target.shelf->At(ArrayIndexT(3 + i));
        const Entry* original = originals[size_t(1 + 2 * i)];
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->count, original->count);
        EXPECT_EQ(copy->note, original->note);
    }
    EXPECT_EQ(from.shelf->Names(), (Names{"A", "B", "C", "D"}));
    for (ArrayIndexT i = 1; i <= 4; ++i)
        EXPECT_EQ(from.shelf->At(i), originals[i - 1]);
    TableIndexT rows = 0, cols = 0;
    target.view->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(Selected(*target.view), (std::vector<TableIndexT>{3, 4}));
}

TEST_F(ColumnViewOnDisplay, TheInsertionMarkIsRedrawnOnlyWhenTheMouseReachesAnotherRow) {
    ViewWindow& w = Open({"A", "B", "C", "D"}, 100);
    // The pixels of the mark's line under rows 2 and 3 (each row's bottom less one), across
    // the middle of the row.
    auto line = [&](TableIndexT row) {
        std::vector<UInt32> pixels;
        const SInt16 v = SInt16(kTop + row * 20 - 1);
        for (SInt16 h = kLeft + 20; h < kLeft + kWidth - 20; ++h)
            pixels.push_back(WindowTestSupport::PixelAt(w.Mac(), h, v));
        return pixels;
    };
    const auto plain2 = line(2), plain3 = line(3);
    struct Seen {
        std::vector<UInt32> row2, row3;
        int marks;
    };
    std::vector<Seen> seen;
    gWalk.path = {w.Global(60, 30), w.Global(120, 35), w.Global(60, 50)};
    gWalk.afterStep = [&] { seen.push_back({line(2), line(3), w.view->marks}); };
    gWalk.drop = false;
    w.view->SelectCell({1, 1});
    DragFromRow(w, 1);
    ASSERT_EQ(seen.size(), 3u);
    // In row 2: its mark drawn once.
    EXPECT_NE(seen[0].row2, plain2);
    EXPECT_EQ(seen[0].row3, plain3);
    EXPECT_EQ(seen[0].marks, 1);
    // Elsewhere in row 2: nothing drawn again.
    EXPECT_EQ(seen[1].row2, seen[0].row2);
    EXPECT_EQ(seen[1].marks, 1);
    // Row 3: the old mark erased (XOR drawn again), the new one drawn.
    EXPECT_EQ(seen[2].row2, plain2);
    EXPECT_NE(seen[2].row3, plain3);
    EXPECT_EQ(seen[2].marks, 3);
    // Leaving erases it; nothing was dropped.
    EXPECT_FALSE(w.view->InsertionShown());
    EXPECT_EQ(line(3), plain3);
    EXPECT_EQ(w.shelf->Names(), (Names{"A", "B", "C", "D"}));
}

TEST_F(ColumnViewOnDisplay, ADoubleClickBroadcastsOnlyAMessageTheViewHas) {
    struct Case {
        MessageT message;
        std::vector<MessageT> heard;
    };
    const Case cases[] = {{0, {}}, {4102, {4102}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ViewWindow& w = Open({"A", "B", "C"}, 100, c.message);
        Counter counter;
        w.view->AddListener(&counter);
        const Point local{SInt16(kTop + 30), SInt16(kLeft + 50)};
        for (int click = 0; click < 2; ++click) {
            DisplayTestSupport::SendButton(w.Mac(), local, 1, true);
            DisplayTestSupport::SendButton(w.Mac(), local, 1, false);
        }
        RunEvents(300);
        EXPECT_EQ(counter.heard, c.heard);
        EXPECT_EQ(Selected(*w.view), (std::vector<TableIndexT>{2}));
        EXPECT_EQ(w.shelf->Names(), (Names{"A", "B", "C"}));
        EXPECT_EQ(gWalk.drags, 0);
        w.view->RemoveListener(&counter);
        delete w.window;
        windows.pop_back();
    }
}

// Items of the rows' flavor that do not name rows this process is dragging from a container
// that holds them are refused, and receiving one changes nothing.
TEST_F(ColumnViewOnDisplay, ItemsThatAreNotThisProcesssRowsOfTheSourceAreRefused) {
    ViewWindow& w = Open({"A", "B", "C"}, 100);
    Shelf* other = new Shelf(app.get());
    Entry* stranger = other->Add("S");
    auto rowBytes = [](std::vector<const void*> objects, bool asTokens = true) {
        StAEDescriptor list;
        AECreateList(nullptr, 0, false, &list);
        for (const void* object : objects)
            AEPutPtr(&list, 0, asTokens ? DescType(typeModelToken) : DescType(typeChar), &object,
                     sizeof object);
        std::string bytes(size_t(AESizeOfFlattenedDesc(&list.Get())), '\0');
        Size written = 0;
        AEFlattenDesc(&list.Get(), bytes.data(), Size(bytes.size()), &written);
        return bytes;
    };
    const std::string valid = rowBytes({w.shelf->At(1), w.shelf->At(3)});
    struct Case {
        const char* what;
        std::string bytes;
        bool own;
        bool source;
        FlavorType flavor;
        bool acceptable;
    };
    const std::vector<Case> cases = {
        {"rows of this process's drag", valid, true, true, cEntry, true},
        {"a drag from another program", valid, false, true, cEntry, false},
        {"no drag of rows under way", valid, true, false, cEntry, false},
        {"an object of another container", rowBytes({w.shelf->At(1), stranger}), true, true, cEntry,
         false},
        {"a forged reference", rowBytes({reinterpret_cast<const void*>(0x5a5a5a5a)}), true, true,
         cEntry, false},
        {"references that are not tokens", rowBytes({w.shelf->At(1)}, false), true, true, cEntry,
         false},
        {"bytes that are no list", std::string("\x01\x02garbage", 9), true, true, cEntry, false},
        {"an empty list", rowBytes({}), true, true, cEntry, false},
        {"another flavor", valid, true, true, FourCC("TEXT"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragRef drag = nullptr;
        if (c.own)
            NewDrag(&drag);
        else
            drag = DragNew();
        AddDragItemFlavor(drag, 1, c.flavor, c.bytes.data(), Size(c.bytes.size()), 0);
        DragSetMouse(drag, w.Global(60, 70));
        std::unique_ptr<SModelObjectColumnView::StOutgoingDrag> outgoing;
        if (c.source) outgoing = std::make_unique<SModelObjectColumnView::StOutgoingDrag>(w.view);
        EXPECT_EQ(w.view->ItemIsAcceptable(drag, 1), c.acceptable);
        if (!c.acceptable) {
            Rect bounds{0, 0, 0, 0};
            w.view->ReceiveDragItem(drag, 0, 1, bounds);
            EXPECT_EQ(w.shelf->Names(), (Names{"A", "B", "C"}));
            EXPECT_EQ(other->Names(), (Names{"S"}));
            EXPECT_EQ(app->creates, 0);
        }
        DisposeDrag(drag);
    }
}

} // namespace

namespace {

// The toolkit's own drag: without the tracker for tests, rows dragged with input made at the X
// server go from one window to the other as the private flavor target, and the receiving view
// takes them as rows of this process's drag.
TEST_F(ColumnViewOnDisplay, RowsDraggedThroughTheToolkitReachAnotherWindowOfTheProgram) {
    SetDragTrackerForTests(nullptr);
    Open({"A", "B", "C", "D"}, 40);
    const ViewWindow target = Open({"X", "Y"}, 420);
    ViewWindow& from = windows.front();
    from.window->Select();
    RunEvents(200);
    from.view->SelectCell({2, 1});
    from.view->SelectCell({4, 1});
    // The path, in root coordinates: press on row 2, then a series of moves onto the target's
    // space below its last row, and the release; each step from a timer, so that it comes while
    // the toolkit runs the drag.
    static std::vector<std::pair<int, int>> steps;
    static size_t next;
    steps.clear();
    next = 0;
    auto root = [](const ViewWindow& w, int h, int v) {
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(GetWindowGtkContent(w.Mac())), &x, &y);
        return std::make_pair(x + kLeft + h, y + kTop + v);
    };
    const auto start = root(from, 50, 30);
    const auto end = root(target, 60, 100);
    for (int i = 1; i <= 20; ++i)
        steps.push_back({start.first + 12 + (end.first - start.first - 12) * i / 20,
                         start.second + (end.second - start.second) * i / 20});
    XMotion(start.first, start.second);
    RunEvents(100);
    XButton(true);
    const guint timer = g_timeout_add(
        40,
        [](gpointer) -> gboolean {
            if (next < steps.size()) {
                XMotion(steps[next].first, steps[next].second);
                ++next;
                return G_SOURCE_CONTINUE;
            }
            XButton(false);
            ++next;
            return G_SOURCE_REMOVE;
        },
        nullptr);
    RunEvents(6000, [&] { return next > steps.size() && target.shelf->Names().size() == 4; });
    if (next <= steps.size()) {
        g_source_remove(timer);
        XButton(false);
    }
    RunEvents(200);
    EXPECT_EQ(target.shelf->Names(), (Names{"X", "Y", "B", "D"}));
    EXPECT_EQ(from.shelf->Names(), (Names{"A", "B", "C", "D"}));
}

} // namespace
