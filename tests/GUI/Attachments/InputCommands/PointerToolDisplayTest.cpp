// The pointer tool in a project window on the virtual display, through the canvas's mouse
// attachment: presses and drags synthesised as the X server sends them select with a marquee
// and resize and turn the selection by its handles; moves of the selection, pressed and dragged
// at the X server, go through the toolkit's drag and drop to the canvas's drop side. Each drag
// is one undoable step; a read-only project changes no site.

#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"
#include "GUI/Attachments/Mouse/MouseTestSupport.h"
#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"
#include "GUI/Document/CanvasDragSupport.h"
#include "GUI/InputCommands/PointerToolTestSupport.h"
#include "GUI/InputCommands/SSitesDropAttachment.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Menus/MenusGtk.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// After the program's headers: the X headers' macros clash with their names.
#include "Platform/Drag/URIDropTarget.h"

#include <X11/keysym.h>

using namespace PointerToolTest;

namespace {

Point ToPoint(APoint p) {
    return {p.y, p.x};
}
Point Offset(Point p, int dh, int dv) {
    return {SInt16(p.v + dv), SInt16(p.h + dh)};
}

class PointerToolOnDisplay : public PointerToolFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        PointerToolFixture::SetUp();
    }

    // The project in its window, shown and fitted, its canvas's clicks going to the pointer
    // tool of its mouse attachment.
    void Show(bool readOnly = false, const SModelType* type = &sSign) {
        OpenWith(*type, Sites, 0, true);
        Model().SetReadOnly(readOnly);
        LWindow& window = *mDoc->GetWindow();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window.GetMacWindow()));
        mPane->ZoomToFit();
        mPane->UpdatePort();
        LCommander::SwitchTarget(mPane);
        const TArray<LAttachment*>& attachments = mPane->GetAttachmentsList();
        bool dropping = false, clicking = false;
        for (ArrayIndexT i = 1; i <= ArrayIndexT(attachments.GetCount()); ++i) {
            dropping |= dynamic_cast<SSitesDropAttachment*>(attachments[i]) != nullptr;
            clicking |= dynamic_cast<SMouseCommandAttachment*>(attachments[i]) != nullptr;
        }
        if (!dropping) new SSitesDropAttachment(mDoc);
        if (!clicking) new SMouseCommandAttachment(mPane, new SPointerTool(mPane));
    }

    // A press at the local point, the moves of the mouse from there and the release, all with
    // the modifiers held; the canvas handles the press as its window hands it on.
    void Drag(Point from, std::vector<Point> moves, GdkModifierType state = GdkModifierType(0)) {
        Point port = from;
        mPane->LocalToPortPoint(port);
        DisplayTestSupport::SendButton(mPane->GetMacWindow(), port, 1, true, state);
        EventRecord event{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
            return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown;
        }));
        // The toolkit hands on a motion when the next one comes: the last is sent twice.
        if (moves.empty()) moves.push_back(from);
        moves.push_back(moves.back());
        CanvasTest::ScriptedDrag drag{mPane, moves, state};
        g_timeout_add(30, &CanvasTest::ScriptedDrag::Step, &drag);
        SMouseDownEvent press{event, port, from, false};
        mPane->Click(press);
        // A press that starts no tracking returns at once: the drag is played out all the same.
        // The release reaches the events before the next press: a mouse-up still queued would
        // end that press's tracking at once.
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] { return drag.released && !Button(); }));
        FlushEvents(everyEvent, 0);
    }
    void Click(Point at, GdkModifierType state = GdkModifierType(0)) { Drag(at, {}, state); }

    // The screen point of the pane's local point.
    Point Screen(Point local) {
        Point port = local;
        mPane->LocalToPortPoint(port);
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(GetWindowGtkContent(mPane->GetMacWindow())), &x,
                              &y);
        return {SInt16(y + port.v), SInt16(x + port.h)};
    }
    // A press at the local point, the mouse moved to the other and let go there, with Option
    // (Alt) held throughout when asked, all at the X server: a drag of the toolkit follows only
    // what the server sends. The canvas handles the press as its window hands it on.
    void ServerDrag(Point from, Point to, GdkModifierType state = GdkModifierType(0)) {
        ASSERT_TRUE(URIDropTest::HasXTest()) << "needs XTest";
        ASSERT_TRUE((state & ~GDK_MOD1_MASK) == 0) << "only Option is held through the server";
        ::Display* x = URIDropTest::XDisplay();
        const KeyCode alt = (state & GDK_MOD1_MASK) != 0 ? XKeysymToKeycode(x, XK_Alt_L) : 0;
        if (alt != 0) XTestFakeKeyEvent(x, alt, True, CurrentTime);
        const Point start = Screen(from), end = Screen(to);
        URIDropTest::PressAt(start.h, start.v);
        EventRecord event{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
            return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown;
        }));
        const URIDropTest::Path path(start.h, start.v, end.h, end.v);
        Point port = from;
        mPane->LocalToPortPoint(port);
        SMouseDownEvent press{event, port, from, false};
        mPane->Click(press);
        // The path lets go of the button at its end; the drop is carried out before the drag
        // ends.
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([] { return !Button(); }));
        DisplayTestSupport::PumpUntil([] { return false; }, 200);
        if (alt != 0) XTestFakeKeyEvent(x, alt, False, CurrentTime);
        XFlush(x);
        DisplayTestSupport::PumpUntil([] { return false; }, 50);
        FlushEvents(everyEvent, 0);
    }

    Placement PlacementOf(int site) { return Site(site)->GetPlacement(); }
    // The layout distance the pane's pixels stand for.
    double LayoutPerPixel() {
        const APoint a = CanvasTest::ToLayout(*mPane, {0, 0});
        const APoint b = CanvasTest::ToLayout(*mPane, {100, 0});
        return (b.x - a.x) / 100.0;
    }
    // How far the mouse went between the pane's points, in layout units.
    APoint Delta(Point from, Point to) {
        const APoint a = CanvasTest::ToLayout(*mPane, {from.h, from.v});
        const APoint b = CanvasTest::ToLayout(*mPane, {to.h, to.v});
        return {SInt16(b.x - a.x), SInt16(b.y - a.y)};
    }
    APoint LayoutCorner(const Placement& p, int h, int v) {
        return {SInt16(p.pivot.x + h * p.length / 2), SInt16(p.pivot.y + v * p.breadth / 2)};
    }
    void Undo() { mDoc->ProcessCommand(cmd_Undo, nullptr); }
    // The overlay's pixels that are drawn within two of the pane's local point.
    int DrawnNear(APoint local) {
        Point port = ToPoint(local);
        mPane->LocalToPortPoint(port);
        CGrafPtr overlay = mDoc->GetOverlayPort();
        PixMapHandle pixels = GetPortPixMap(overlay);
        Rect bounds;
        GetPortBounds(overlay, &bounds);
        int drawn = 0;
        for (int v = port.v - 2; v <= port.v + 2; ++v)
            for (int h = port.h - 2; h <= port.h + 2; ++h) {
                if (v < 0 || h < 0 || v >= bounds.bottom - bounds.top ||
                    h >= bounds.right - bounds.left)
                    continue;
                const auto* row = reinterpret_cast<const UInt32*>(
                    reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels)) +
                    size_t(v) * GetPixRowBytes(pixels));
                drawn += row[h] != 0 ? 1 : 0;
            }
        return drawn;
    }
};

bool Same(const Placement& a, const Placement& b) {
    return std::memcmp(&a, &b, sizeof(Placement)) == 0;
}

// Within a pixel's layout distance and a little more.
void ExpectNear(int actual, int expected, double slack, const char* what) {
    EXPECT_LE(std::abs(actual - expected), slack) << what << ": " << actual << " not " << expected;
}

TEST_F(PointerToolOnDisplay, AClickShowsTheHandlesOfTheSiteItSelects) {
    Show();
    const APoint rotateA = HandleAt(kA, kGrabRotate);
    EXPECT_EQ(DrawnNear(rotateA), 0);
    Click(ToPoint(Local(Site(kA)->Pivot())));
    EXPECT_GT(DrawnNear(rotateA), 0);
    EXPECT_GT(DrawnNear(HandleAt(kA, kGrabTopLeft)), 0);
    // Another site's click moves the handles to it.
    Click(ToPoint(Local(Site(kB)->Pivot())));
    EXPECT_EQ(DrawnNear(rotateA), 0);
    EXPECT_GT(DrawnNear(HandleAt(kB, kGrabRotate)), 0);
}

TEST_F(PointerToolOnDisplay, AMarqueeSelectsWhatItTouchesAGroupOnce) {
    Show();
    // From empty space between the boxes and the group, across B and the group's right member.
    const Point start = ToPoint(Local({150, -500}));
    const Point end = ToPoint(Local({700, 800}));
    Drag(start, {Offset(start, 20, 20), end});
    EXPECT_FALSE(Site(kA)->Selected());
    EXPECT_TRUE(Site(kB)->Selected());
    EXPECT_TRUE(Site(kGroup)->Selected());
    // The members come with their group, each once.
    EXPECT_TRUE(Site(kC)->SubSelected());
    EXPECT_TRUE(Site(kD)->SubSelected());
    EXPECT_FALSE(Site(kD)->Selected());
    // The last one selected carries the handles.
    EXPECT_EQ(static_cast<SSite*>(Model().SelectedSite()), static_cast<SSite*>(Site(kGroup)));
    EXPECT_TRUE(Site(kGroup)->Current());

    // A marquee that selects while a site has the handles adds outlined sites to it.
    Click(ToPoint(Local({0, 0})));
    EXPECT_EQ(Model().SelectedSite(), nullptr);
    Click(ToPoint(Local(Site(kA)->Pivot())));
    Drag(start, {Offset(start, 20, 20), ToPoint(Local({700, -450}))}, GDK_SHIFT_MASK);
    EXPECT_TRUE(Site(kB)->Selected());
    EXPECT_FALSE(Site(kB)->Current());
    EXPECT_EQ(static_cast<SSite*>(Model().SelectedSite()), static_cast<SSite*>(Site(kA)));
}

struct HandleDrag {
    const char* name;
    SInt16 grab;
    int dh, dv; // pixels
    GdkModifierType state;
};

void PrintTo(const HandleDrag& c, std::ostream* os) {
    *os << c.name;
}

class Handles : public PointerToolOnDisplay, public testing::WithParamInterface<HandleDrag> {};

TEST_P(Handles, DraggingAHandleChangesTheSelectionInOneUndoableStep) {
    const HandleDrag& c = GetParam();
    Show();
    Click(ToPoint(Local(Site(kA)->Pivot())));
    ASSERT_TRUE(Site(kA)->Current());
    const Placement placementB = PlacementOf(kB);
    const Placement before = PlacementOf(kA);
    const Point from = ToPoint(HandleAt(kA, c.grab));
    Point to = Offset(from, c.dh, c.dv);
    if (c.grab == kGrabRotate) {
        // From the right of the pivot to straight below it: a quarter turn.
        const Point pivot = ToPoint(HandleAt(kA, kGrabPivot));
        to = Offset(pivot, 0, from.h - pivot.h);
    }
    const size_t sites = Panel().GetSiteList().size();
    // A press on the pivot drags the selection through the toolkit.
    if (c.grab == kGrabPivot)
        ServerDrag(from, to, c.state);
    else
        Drag(from, {Offset(from, (to.h - from.h) / 2, (to.v - from.v) / 2), to}, c.state);
    const Placement after = PlacementOf(kA);
    const APoint moved = Delta(from, to);
    const double slack = 3 * LayoutPerPixel();
    switch (c.grab) {
    case kGrabBottomRight: {
        // Option squares the start first: both sides the longer one.
        Placement start = before;
        if (c.state & GDK_MOD1_MASK)
            start.length = start.breadth = std::max(start.length, start.breadth);
        // The opposite corner stays where it was; the dragged one follows the mouse.
        const APoint fixedBefore = LayoutCorner(start, -1, -1);
        const APoint fixedAfter = LayoutCorner(after, -1, -1);
        ExpectNear(fixedAfter.x, fixedBefore.x, slack, "top left x");
        ExpectNear(fixedAfter.y, fixedBefore.y, slack, "top left y");
        const APoint mouse = CanvasTest::ToLayout(*mPane, {to.h, to.v});
        const APoint dragged = LayoutCorner(after, 1, 1);
        ExpectNear(dragged.x, mouse.x, slack, "bottom right x");
        ExpectNear(dragged.y, mouse.y, slack, "bottom right y");
        EXPECT_EQ(after.baselineAngle, before.baselineAngle);
        break;
    }
    case kGrabPivot: {
        // Option drags a copy, put last and selected, and leaves the site where it was.
        const bool copies = (c.state & GDK_MOD1_MASK) != 0;
        ASSERT_EQ(Panel().GetSiteList().size(), sites + (copies ? 1 : 0));
        const Placement dropped = copies ? Panel().GetSiteList().back()->GetPlacement() : after;
        if (copies) {
            EXPECT_TRUE(Same(after, before));
            EXPECT_EQ(static_cast<SSite*>(Model().SelectedSite()),
                      static_cast<SSite*>(Panel().GetSiteList().back()));
        }
        ExpectNear(dropped.pivot.x, before.pivot.x + moved.x, slack, "pivot x");
        ExpectNear(dropped.pivot.y, before.pivot.y + moved.y, slack, "pivot y");
        // Not squared.
        EXPECT_EQ(dropped.length, before.length);
        EXPECT_EQ(dropped.breadth, before.breadth);
        break;
    }
    case kGrabRotate: {
        const int turn = UInt16(after.baselineAngle - before.baselineAngle);
        EXPECT_TRUE(std::abs(turn - 0x4000) < 0x200 || std::abs(turn - 0xC000) < 0x200) << turn;
        EXPECT_EQ(after.length, before.length);
        ExpectNear(after.pivot.x, before.pivot.x, 1, "pivot x");
        ExpectNear(after.pivot.y, before.pivot.y, 1, "pivot y");
        break;
    }
    default:
        FAIL() << "no expectation for handle " << c.grab;
    }
    EXPECT_TRUE(Same(PlacementOf(kB), placementB));
    // The other sites stay; one undo gives the placement back and takes a copy away.
    Undo();
    EXPECT_TRUE(Same(PlacementOf(kA), before));
    EXPECT_EQ(Panel().GetSiteList().size(), sites);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Handles,
    testing::Values(HandleDrag{"corner resizes about the opposite corner", kGrabBottomRight, 40, 25,
                               GdkModifierType(0)},
                    HandleDrag{"Option on a corner squares first", kGrabBottomRight, 30, 10,
                               GDK_MOD1_MASK},
                    HandleDrag{"the pivot moves", kGrabPivot, 35, 45, GdkModifierType(0)},
                    HandleDrag{"Option on the pivot drags a copy without squaring", kGrabPivot, -25,
                               30, GDK_MOD1_MASK},
                    HandleDrag{"the rotation handle turns", kGrabRotate, 0, 0, GdkModifierType(0)}),
    [](const testing::TestParamInfo<HandleDrag>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(PointerToolOnDisplay, DraggingTheBodyOfASelectedSiteMovesTheWholeSelection) {
    Show();
    Click(ToPoint(Local(Site(kA)->Pivot())));
    Click(ToPoint(Local(Site(kB)->Pivot())), GDK_SHIFT_MASK);
    const Placement a = PlacementOf(kA);
    const Placement b = PlacementOf(kB);
    // From inside B, off every handle of A.
    const Point from = ToPoint(Local({SInt16(b.pivot.x + 150), SInt16(b.pivot.y + 150)}));
    const Point to = Offset(from, 30, 20);
    ServerDrag(from, to);
    const APoint moved = Delta(from, to);
    const double slack = 3 * LayoutPerPixel();
    for (const auto& [before, after] :
         {std::pair{a, PlacementOf(kA)}, std::pair{b, PlacementOf(kB)}}) {
        ExpectNear(after.pivot.x, before.pivot.x + moved.x, slack, "x");
        ExpectNear(after.pivot.y, before.pivot.y + moved.y, slack, "y");
    }
    // Both move back in one step.
    Undo();
    EXPECT_TRUE(Same(PlacementOf(kA), a));
    EXPECT_TRUE(Same(PlacementOf(kB), b));
}

TEST_F(PointerToolOnDisplay, AReadOnlyProjectSelectsAndShowsCursorsButChangesNoSite) {
    Show(true);
    Click(ToPoint(Local(Site(kA)->Pivot())));
    ASSERT_TRUE(Site(kA)->Current());
    const Placement before = PlacementOf(kA);
    const Point corner = ToPoint(HandleAt(kA, kGrabBottomRight));
    // The handle still finds its cursor.
    SPointerTool::AdjustCode code = SPointerTool::adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    EXPECT_TRUE(mTool->FindGrabCursor(code, grab, cursor, {corner.h, corner.v}, 0));
    EXPECT_EQ(cursor, SPointerTool::curs_SizeD1);
    Drag(corner, {Offset(corner, 20, 20), Offset(corner, 40, 30)});
    EXPECT_TRUE(Same(PlacementOf(kA), before));
}

// The text of a menu item: its box holds the mark, then the text.
std::string ItemText(GtkWidget* item) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
    if (child == nullptr) return "";
    if (GTK_IS_LABEL(child)) return gtk_label_get_text(GTK_LABEL(child));
    if (!GTK_IS_CONTAINER(child)) return "";
    std::string text;
    GList* parts = gtk_container_get_children(GTK_CONTAINER(child));
    if (GList* part = g_list_nth(parts, 1); part != nullptr && GTK_IS_LABEL(part->data))
        text = gtk_label_get_text(GTK_LABEL(part->data));
    g_list_free(parts);
    return text;
}

// When the pop-up menu shows, notes its items' texts and chooses the one of the text.
struct PopUpChoice {
    std::string text;
    std::vector<std::string> shown;
    bool chose = false;
    bool looked = false;

    static gboolean Look(gpointer data) {
        auto* choice = static_cast<PopUpChoice*>(data);
        GtkMenu* menu = MenusGtkOpenPopUp();
        if (menu == nullptr || !gtk_widget_get_mapped(GTK_WIDGET(menu))) return G_SOURCE_CONTINUE;
        GtkWidget* chosen = nullptr;
        GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* child = children; child != nullptr; child = child->next) {
            choice->shown.push_back(ItemText(GTK_WIDGET(child->data)));
            if (chosen == nullptr && choice->shown.back() == choice->text)
                chosen = GTK_WIDGET(child->data);
        }
        g_list_free(children);
        choice->chose = chosen != nullptr;
        if (chosen != nullptr)
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), chosen, TRUE);
        else
            gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
        choice->looked = true;
        return G_SOURCE_REMOVE;
    }
};

struct RightClickCase {
    const char* name;
    const SModelType* type;
    // An item only the menu of the kind has, and the command of the item chosen.
    const char* own;
    const char* chosen;
    CommandT command;
};

void PrintTo(const RightClickCase& c, std::ostream* os) {
    *os << c.name;
}

class RightClicks : public PointerToolOnDisplay,
                    public testing::WithParamInterface<RightClickCase> {};

TEST_P(RightClicks, ARightClickOnTheCanvasPopsUpTheProjectsMenuAndSendsTheItemChosen) {
    const RightClickCase& c = GetParam();
    ASSERT_TRUE(MenusUseGtk());
    Show(false, c.type);
    // The application's dispatcher tells the tool a contextual-menu click from the others.
    LEventDispatcher dispatcher;
    new SContextualMenuAttachment(&dispatcher);
    MouseTest::Target target;
    target.enabledCommands = {c.command};

    Point port = ToPoint(Local({0, 0}));
    const Point local = port;
    mPane->LocalToPortPoint(port);
    DisplayTestSupport::SendButton(mPane->GetMacWindow(), port, 3, true);
    EventRecord event{};
    ASSERT_TRUE(DisplayTestSupport::PumpUntil(
        [&] { return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown; }));
    // The right button is a click with the old Control key.
    EXPECT_NE(event.modifiers & controlKey, 0);
    dispatcher.ExecuteAttachments(msg_Event, &event);
    ASSERT_TRUE(SContextualMenuAttachment::InMenuEvent());

    PopUpChoice choice{c.chosen, {}, false, false};
    const guint look = g_timeout_add(20, &PopUpChoice::Look, &choice);
    SMouseDownEvent press{event, port, local, false};
    mPane->Click(press);
    SContextualMenuAttachment::sInContextMenuEvent = false;
    if (!choice.looked) g_source_remove(look);
    DisplayTestSupport::SendButton(mPane->GetMacWindow(), port, 3, false);
    DisplayTestSupport::PumpUntil([] { return !Button(); });
    FlushEvents(everyEvent, 0);

    EXPECT_TRUE(choice.chose) << testing::PrintToString(choice.shown);
    EXPECT_NE(std::find(choice.shown.begin(), choice.shown.end(), c.own), choice.shown.end());
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{c.command});
}

INSTANTIATE_TEST_SUITE_P(Projects, RightClicks,
                         testing::Values(RightClickCase{"a sign", &sSign, "Show Rulers", "Paste",
                                                        14},
                                         RightClickCase{"a calendar", &sCalendar,
                                                        "Change Calendar Date…", "Select All", 16},
                                         RightClickCase{"a card of four faces", &sGreetingCard,
                                                        "Inside Front", "Inside Front", 3063}),
                         [](const testing::TestParamInfo<RightClickCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
