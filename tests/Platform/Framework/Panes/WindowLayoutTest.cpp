// Windows built from compiled layouts, without a display: panes at their frames, bound edges
// following a resize, clicks reaching the deepest enabled pane, layouts that are refused, and
// the window taking everything it holds with it.

#include "PanesTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

using namespace PanesTest;

namespace {

// Holds what the plain and the parameterised fixtures share. It does not derive from a gtest
// class, so each fixture can inherit it next to its own gtest base and call Open and Close from
// SetUp and TearDown.
class PanesFixture {
protected:
    // The classes are registered before a test builds a window from a layout, since a layout with
    // an unknown class is refused. The function returns void because ASSERT_NE leaves it with a
    // plain return.
    void Open() {
        EventsReset();
        WindowsReset();
        gRecord = {};
        RegisterTestClasses();
        TRegistrar<LWindow>::Register();
        TRegistrar<LDialogBox>::Register();
        std::string bytes = TestFiles::ReadFile(BM_PANES_LAYOUTS);
        OSErr err = noErr;
        // OpenFork gives -1 on failure. The error code is streamed only after the call has failed,
        // so the message shows the value the call stored.
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << BM_PANES_LAYOUTS << ": " << err;
    }
    // Expects the test to have deleted its windows already. The pane count, window list, default
    // view and default commander are checked for leftovers, and WindowsReset comes after those
    // checks so that it cannot hide a window the test left open.
    void Close() {
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        EXPECT_EQ(gRecord.alive, 0) << "every pane deleted";
        EXPECT_EQ(GetWindowList(), nullptr) << "every window disposed of";
        EXPECT_EQ(LPane::GetDefaultView(), nullptr);
        EXPECT_EQ(LCommander::GetDefaultCommander(), nullptr);
        WindowsReset();
    }
    // The top of the command chain, with no commander above it. As a member of the fixture it
    // outlives the windows that a test hangs under it.
    LCommander mApp{nullptr};
};

class WindowLayoutTest : public ::testing::Test, protected PanesFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    // Gives the frame in port coordinates as "left,top,right,bottom", which is not the order of
    // Rect's own fields. A pane that is not found gives "missing", so a comparison fails with a
    // readable text instead of following a null pointer.
    std::string Frame(LWindow& window, const char* id) {
        LPane* pane = window.FindPaneByID(IdOf(id));
        if (pane == nullptr) return "missing";
        Rect r;
        pane->CalcPortFrameRect(r);
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }
    // Turns a point in the window's content into a global mouse-down. Point takes the vertical
    // value first, hence top + v before left + h. The event is only returned, not queued; callers
    // hand it to HandleClick themselves.
    EventRecord MouseDown(LWindow& window, SInt16 h, SInt16 v) {
        Rect content;
        window.GetGlobalBounds(content);
        EventRecord e{};
        e.what = mouseDown;
        e.where = {SInt16(content.top + v), SInt16(content.left + h)};
        e.when = TickCount();
        return e;
    }
};

TEST_F(WindowLayoutTest, PanesSitAtTheirFramesAndBoundEdgesFollowAResize) {
    LWindow* window = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSuperCommander(), &mApp);
    EXPECT_EQ(LWindow::FetchWindowObject(window->GetMacWindow()), window);
    Str255 title;
    window->GetDescriptor(title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Panes");
    EXPECT_TRUE(window->HasAttribute(windAttr_CloseBox));
    EXPECT_EQ(window->GetUserCon(), 7);
    EXPECT_EQ(gRecord.alive, 9);

    // The content is 320 by 240, so "corn", a 16 by 16 pane, starts at 304,224.
    const std::vector<std::pair<const char*, std::string>> before = {
        {"head", "0,0,320,40"},     {"titl", "10,10,110,30"}, {"body", "0,40,320,240"},
        {"innr", "20,60,220,160"},  {"leaf", "30,70,80,100"}, {"dead", "120,70,170,100"},
        {"corn", "304,224,320,240"}};
    for (const auto& [id, frame] : before)
        EXPECT_EQ(Frame(*window, id), frame) << id;

    Rect bounds;
    window->GetGlobalBounds(bounds);
    EXPECT_EQ(bounds.left, 100);
    // Growing by 100 and 60 takes the content to 420 by 300. "head" is bound at the right and
    // widens, "body" grows both ways, and "corn" keeps its size and moves from 304,224 to 404,284.
    // The unbound panes stay where they were.
    bounds.right = SInt16(bounds.right + 100);
    bounds.bottom = SInt16(bounds.bottom + 60);
    window->DoSetBounds(bounds);
    const std::vector<std::pair<const char*, std::string>> after = {
        {"head", "0,0,420,40"},    {"titl", "10,10,110,30"}, {"body", "0,40,420,300"},
        {"innr", "20,60,220,160"}, {"leaf", "30,70,80,100"}, {"corn", "404,284,420,300"}};
    for (const auto& [id, frame] : after)
        EXPECT_EQ(Frame(*window, id), frame) << id;

    // The minimum size holds.
    bounds.right = SInt16(bounds.left + 10);
    bounds.bottom = SInt16(bounds.top + 10);
    window->DoSetBounds(bounds);
    // The bounds are read back because the window does not take the 10 by 10 it was asked for. It
    // stops at 100 by 80, which puts the corner pane at 100 - 16 = 84 and 80 - 16 = 64.
    window->GetGlobalBounds(bounds);
    EXPECT_EQ(bounds.right - bounds.left, 100);
    EXPECT_EQ(bounds.bottom - bounds.top, 80);
    EXPECT_EQ(Frame(*window, "corn"), "84,64,100,80");

    delete window;
    // The same number as were alive after creation: fewer would be a leak, more a pane deleted
    // twice.
    EXPECT_EQ(gRecord.deleted, 9) << "each pane once";
}

// A drag of the grow box from the bottom right corner, and the size and corner pane it gives.
struct GrowCase {
    const char* name;
    // How far the mouse moves between press and release; negative values go left and up.
    SInt16 dh, dv;
    SInt16 maxWidth, maxHeight; // 0: the layout's (none)
    SInt16 width, height;
    // The expected left and top of the "corn" pane, as "left,top". Being 16 pixels square and
    // bound to the corner, it lies 16 less than the width and the height.
    const char* corner;
};

class GrowBoxTest : public ::testing::TestWithParam<GrowCase>, protected PanesFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_P(GrowBoxTest, TheGrowBoxSizesTheWindowWithinItsLimitsAndTheBoundEdgesFollow) {
    const GrowCase& c = GetParam();
    LWindow* window = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(window, nullptr);
    window->Select();
    // The Rect carries limits, not a place: top and left are the least height and width, bottom
    // and right the greatest. 80 and 100 repeat the layout's own minimum, so only the maximum
    // changes.
    if (c.maxWidth > 0) window->SetMinMaxSize(Rect{80, 100, c.maxHeight, c.maxWidth});
    Rect content;
    window->GetGlobalBounds(content);
    // Two pixels inside the bottom right corner, vertical value first. The checks below make sure
    // that this point really hits the grow box of this window before the drag is tried.
    const Point start = {SInt16(content.bottom - 2), SInt16(content.right - 2)};
    WindowRef found = nullptr;
    ASSERT_EQ(FindWindow(start, &found), inGrow);
    ASSERT_EQ(found, window->GetMacWindow());
    EventRecord down{mouseDown, 0, TickCount(), start, 0};
    EventRecord up{mouseUp, 0, TickCount(), {SInt16(start.v + c.dv), SInt16(start.h + c.dh)}, 0};
    // No real mouse is moving, so press and release are both queued before HandleClick runs. The
    // release carries the end of the drag, the start point moved by dh and dv.
    EventsInject(down);
    EventsInject(up);
    window->HandleClick(down, inGrow);

    Rect now;
    window->GetGlobalBounds(now);
    // A drag of the grow box must leave the top left corner in place; only the right and bottom
    // edges move.
    EXPECT_EQ(now.left, content.left);
    EXPECT_EQ(now.top, content.top);
    EXPECT_EQ(now.right - now.left, c.width);
    EXPECT_EQ(now.bottom - now.top, c.height);
    LPane* corner = window->FindPaneByID(IdOf("corn"));
    ASSERT_NE(corner, nullptr);
    Rect frame;
    corner->CalcPortFrameRect(frame);
    EXPECT_EQ(std::to_string(frame.left) + "," + std::to_string(frame.top), c.corner);
    delete window;
}

// Starting from 320 by 240, the first drag gives 320 + 60 by 240 + 40. The second would give 20 by
// -60 and is raised to 100 by 80. The third would give 820 by 740 and is cut to the 400 by 300 set
// for that case.
INSTANTIATE_TEST_SUITE_P(
    Drags, GrowBoxTest,
    ::testing::Values(GrowCase{"larger", 60, 40, 0, 0, 380, 280, "364,264"},
                      GrowCase{"smaller than the least", -300, -300, 0, 0, 100, 80, "84,64"},
                      GrowCase{"larger than the most", 500, 500, 400, 300, 400, 300, "384,284"},
                      GrowCase{"not moved", 0, 0, 0, 0, 320, 240, "304,224"}),
    DescribedCaseName());

// Floating windows stay in front of the regular ones, which take the activation among
// themselves while the floaters stay active.
TEST_F(WindowLayoutTest, FloatingWindowsStayInFrontOfTheRegularOnes) {
    LWindow* first = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(first, nullptr);
    first->Select();
    // Built directly rather than from a layout, because it needs the floating attribute. Its
    // rectangle is chosen to overlap the windows made from layout 128.
    auto* floater = new LWindow(&mApp, Rect{120, 120, 200, 200}, nullptr, noGrowDocProc,
                                windAttr_Floating | windAttr_Enabled);
    floater->Select();
    // Created and selected after the floater, so it would be frontmost if selecting alone decided
    // the order.
    LWindow* second = LWindow::CreateWindow(128, &mApp);
    second->Select();
    EXPECT_EQ(GetWindowList(), floater->GetMacWindow()) << "a regular window selected later";
    EXPECT_EQ(FrontNonFloatingWindow(), second->GetMacWindow());
    EXPECT_TRUE(IsWindowHilited(second->GetMacWindow()));
    EXPECT_FALSE(IsWindowHilited(first->GetMacWindow()));
    EXPECT_TRUE(floater->IsActive());
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(first->IsActive());
    // Where they overlap, the floater is found.
    WindowRef found = nullptr;
    // The point is inside the floater, which spans 120 to 200 both ways. The part code is ignored,
    // as only the window found matters here.
    FindWindow(Point{150, 150}, &found);
    EXPECT_EQ(found, floater->GetMacWindow());

    first->Select();
    EXPECT_EQ(GetWindowList(), floater->GetMacWindow());
    // Selecting the first window brings it to the front of the regular windows only, directly
    // behind the floater.
    EXPECT_EQ(GetNextWindow(floater->GetMacWindow()), first->GetMacWindow());
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(floater->IsActive());
    // Made in front of all, a regular window still goes behind the floater.
    auto* third = new LWindow(&mApp, Rect{300, 300, 340, 400}, nullptr, documentProc,
                              windAttr_Regular | windAttr_Enabled);
    EXPECT_EQ(GetWindowList(), floater->GetMacWindow());
    EXPECT_EQ(GetNextWindow(floater->GetMacWindow()), third->GetMacWindow());
    // Every window is deleted by hand, because Close expects an empty window list.
    delete third;
    delete second;
    delete first;
    delete floater;
}

// A click at h, v in the window's content and the one event it should record. An empty expected
// text means that no pane may record anything.
struct ClickCase {
    const char* name;
    SInt16 h, v;
    const char* expected;
};

class ClickRoutingTest : public ::testing::TestWithParam<ClickCase>, protected PanesFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_P(ClickRoutingTest, AClickGoesToTheDeepestEnabledPaneUnderIt) {
    const ClickCase& c = GetParam();
    LWindow* window = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(window, nullptr);
    window->Select();
    Rect content;
    window->GetGlobalBounds(content);
    EventRecord e{};
    e.what = mouseDown;
    e.where = {SInt16(content.top + c.v), SInt16(content.left + c.h)};
    e.when = TickCount();
    // Whatever creating and selecting the window recorded is dropped, so the comparison sees the
    // click alone.
    gRecord.events.clear();
    window->HandleClick(e, inContent);
    // The whole list is compared with a single entry, so a click that also reached a second pane
    // would fail.
    if (c.expected[0] == 0)
        EXPECT_TRUE(gRecord.events.empty());
    else
        EXPECT_EQ(gRecord.events, std::vector<std::string>{c.expected});
    delete window;
}

// Positions are reported in the coordinates of the view itself, or of the view that holds the
// pane. "innr" starts at 20,60, so a click at 35,75 on its leaf reads 15,15, not the 5,5 counted
// from the leaf's own corner. In "body", which starts at 0,40, the click at 250,70 reads 250,30.
const ClickCase kClicks[] = {
    {"a leaf in a nested view", 35, 75, "click leaf at 15,15"},
    {"a disabled pane passes the click to its view", 125, 75, "click innr at 105,15"},
    {"the empty part of a view", 200, 150, "click innr at 180,90"},
    {"the panes of a disabled view are not reached", 250, 70, "click body at 250,30"},
    {"a pane bound to the corner", 310, 230, "click corn at 310,230"},
    {"a pane in the header", 12, 12, "click titl at 12,12"},
};
INSTANTIATE_TEST_SUITE_P(Panes, ClickRoutingTest, ::testing::ValuesIn(kClicks),
                         DescribedCaseName());

// The layout to build and the exception code that building it must end in.
struct RefusedLayout {
    const char* name;
    ResIDT id;
    ExceptionCode code;
};

class RefusedLayoutTest : public ::testing::TestWithParam<RefusedLayout>, protected PanesFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

TEST_P(RefusedLayoutTest, FailsWithAnErrorAndLeavesNothingBehind) {
    EXPECT_THROWS_CODE(LWindow::CreateWindow(GetParam().id, &mApp), GetParam().code);
    // A window that fails halfway must also have left its commander. Close then checks that none
    // of its panes or windows remain.
    EXPECT_EQ(mApp.GetSubCommanders().GetCount(), 0u);
}

// The err_ codes come from what a layout says, while resNotFound and readErr come from resources
// that are absent or too short. A missing WIND and a missing layout share one code.
const RefusedLayout kRefused[] = {
    {"a layout that makes no window", 129, err_BadLayout},
    {"an unknown class", 130, err_UnknownClass},
    {"a superview given as an address", 131, err_BadLayout},
    {"a missing WIND", 132, resNotFound},
    {"a WIND cut short", 133, readErr},
    {"a missing layout", 555, resNotFound},
    {"a pane that nothing holds", 134, err_BadLayout},
};
INSTANTIATE_TEST_SUITE_P(Panes, RefusedLayoutTest, ::testing::ValuesIn(kRefused),
                         DescribedCaseName());

TEST_F(WindowLayoutTest, AnUnknownClassIsNamedInTheError) {
    // Caught by hand because the text of the message is checked, not only its code. ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        LWindow::CreateWindow(130, &mApp);
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_NE(e.GetErrorMessage().find("Zzzz"), std::string::npos) << e.GetErrorMessage();
    }
}

TEST_F(WindowLayoutTest, AWindowRecordOfAbsurdSizeIsCutToTheLargestWindow) {
    LWindow* window = LWindow::CreateWindow(135, &mApp);
    ASSERT_NE(window, nullptr);
    Rect bounds;
    window->GetGlobalBounds(bounds);
    EXPECT_EQ(bounds.right - bounds.left, kMostWindowExtent);
    EXPECT_EQ(bounds.bottom - bounds.top, kMostWindowExtent);
    // The limit must hold for a later resize as well as at creation, so the window is asked to
    // reach far to the right and has to come back at the same largest width.
    bounds.right = 32000;
    window->DoSetBounds(bounds);
    window->GetGlobalBounds(bounds);
    EXPECT_EQ(bounds.right - bounds.left, kMostWindowExtent);
    delete window;
}

// A listener inside the window hears a broadcaster outside it; a broadcaster inside is heard
// by a listener outside.
class ListeningPane : public TestPane, public LListener, public LBroadcaster {
public:
    using TestPane::TestPane;
    void ListenToMessage(MessageT message, void*) override {
        gRecord.events.push_back("heard " + std::to_string(message));
    }
};

class Outside : public LListener {
public:
    int heard = 0;
    void ListenToMessage(MessageT, void*) override { ++heard; }
};

// Adds one to the test's counter when it is destroyed. It keeps a reference, so the counter must
// outlive the attachment's owner.
class CountedAttachment : public LAttachment {
public:
    explicit CountedAttachment(int& deletions) : mDeletions(deletions) {}
    ~CountedAttachment() override { ++mDeletions; }

private:
    int& mDeletions;
};

TEST_F(WindowLayoutTest, DeletingAWindowTakesItsPanesAttachmentsAndLinksOnce) {
    LWindow* window = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(window, nullptr);
    LView* body = dynamic_cast<LView*>(window->FindPaneByID(PaneIDT(FourCC("body"))));
    ASSERT_NE(body, nullptr);
    // A new pane joins the default view, so "body" is made the default just for this construction.
    // It is cleared right after, both for later panes and because Close expects none.
    LPane::SetDefaultView(body);
    auto* ear = new ListeningPane(PaneInfo(FourCC("ear "), 10, 10, 0, 0));
    LPane::SetDefaultView(nullptr);
    LBroadcaster outsideVoice;
    // Links are made in both directions: the pane listens to a broadcaster outside the window and
    // is itself heard by a listener outside. Deleting the window has to undo both.
    outsideVoice.AddListener(ear);
    Outside outsideEar;
    ear->AddListener(&outsideEar);
    int attachmentsDeleted = 0;
    ear->AddAttachment(new CountedAttachment(attachmentsDeleted));
    window->AddAttachment(new CountedAttachment(attachmentsDeleted));
    ear->BroadcastMessage(1);
    EXPECT_EQ(outsideEar.heard, 1);

    window->Select();
    EXPECT_TRUE(window->IsOnDuty());
    // A pane the last one clicked and moused must not be remembered past its life.
    window->HandleClick(MouseDown(*window, 2, 42), inContent);
    EXPECT_EQ(LPane::GetLastPaneClicked(), ear);
    LPane::SetLastPaneMoused(ear);

    delete window;
    // The layout's nine panes and the one added here.
    EXPECT_EQ(gRecord.deleted, 10);
    // One attachment hung on a pane and one on the window itself; each is destroyed with its
    // owner.
    EXPECT_EQ(attachmentsDeleted, 2);
    EXPECT_FALSE(outsideVoice.HasListener(ear));
    EXPECT_FALSE(outsideEar.HasBroadcaster(ear));
    outsideVoice.BroadcastMessage(2); // reaches no dead pane
    EXPECT_EQ(LPane::GetLastPaneClicked(), nullptr);
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
    EXPECT_EQ(LCommander::GetTarget(), &mApp) << "the target leaves the window first";
    EXPECT_EQ(mApp.GetSubCommanders().GetCount(), 0u);
}

TEST_F(WindowLayoutTest, TheCloseBoxClosesTheWindowUnlessItsCommanderRefuses) {
    // Stands between the application and the window in the command chain, so its answer decides
    // whether the window may go. It refuses until allow is set.
    class Keeper : public LCommander {
    public:
        explicit Keeper(LCommander* super) : LCommander(super) {}
        Boolean AllowSubRemoval(LCommander*) override { return allow; }
        Boolean allow = false;
    } keeper(&mApp);
    LWindow* window = LWindow::CreateWindow(128, &keeper);
    ASSERT_NE(window, nullptr);
    window->Select();
    window->HandleClick(MouseDown(*window, 0, 0), inGoAway);
    EXPECT_EQ(UDesktop::FetchTopRegular(), window) << "kept";
    keeper.allow = true;
    // This click deletes the window, so the test does not delete it and must not use the pointer
    // afterwards.
    window->HandleClick(MouseDown(*window, 0, 0), inGoAway);
    EXPECT_EQ(UDesktop::FetchTopRegular(), nullptr);
    EXPECT_EQ(gRecord.alive, 0);
}

TEST_F(WindowLayoutTest, AModalWindowKeepsClicksFromTheWindowsBehindIt) {
    LWindow* document = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(document, nullptr);
    document->Select();
    Rect bounds{300, 300, 400, 500};
    auto* modal = new LDialogBox(&mApp, bounds, nullptr, movableDBoxProc,
                                 windAttr_Modal | windAttr_Enabled | windAttr_Targetable);
    modal->Select();
    EXPECT_FALSE(document->IsActive());
    EXPECT_TRUE(modal->IsActive());
    EXPECT_EQ(UDesktop::FetchTopModal(), modal);

    gRecord.events.clear();
    // The first click would reach the leaf and the second would close the window if no modal
    // window were up. Neither may leave a trace.
    document->HandleClick(MouseDown(*document, 35, 75), inContent);
    document->HandleClick(MouseDown(*document, 0, 0), inGoAway);
    EXPECT_TRUE(gRecord.events.empty());
    EXPECT_NE(UDesktop::FindWindow(document), nullptr) << "the close box behind is not pressed";
    document->Select();
    EXPECT_FALSE(document->IsActive()) << "not brought over the modal window";
    EXPECT_EQ(UDesktop::FetchTopModal(), modal);

    delete modal;
    // The same click as before now reaches the leaf, which shows that the modal window alone had
    // held it back.
    document->HandleClick(MouseDown(*document, 35, 75), inContent);
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"click leaf at 15,15"});
    delete document;
}

TEST_F(WindowLayoutTest, TheDesktopDeactivatesAndComesBackInNestedBlocks) {
    LWindow* document = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(document, nullptr);
    document->Select();
    ASSERT_TRUE(document->IsActive());
    {
        // Each block deactivates the desktop when it is entered. Only leaving the outermost one
        // activates it again, so the end of the inner block must change nothing.
        StDesktopDeactivator outer;
        EXPECT_FALSE(document->IsActive());
        { StDesktopDeactivator inner; }
        EXPECT_FALSE(document->IsActive()) << "the inner block does not reactivate";
    }
    EXPECT_TRUE(document->IsActive());
    EXPECT_FALSE(UDesktop::IsDeactivated());
    delete document;
}

// Windows whose widgets take their own input (built from interface files) take none while a
// modal window of either kind is up or the desktop is deactivated.
TEST_F(WindowLayoutTest, WidgetWindowsTakeNoInputUnderAModalWindowOrADeactivatedDesktop) {
    LWindow* document = LWindow::CreateWindow(128, &mApp);
    ASSERT_NE(document, nullptr);
    document->Select();
    EXPECT_TRUE(EventsWidgetWindowsTakeInput());
    {
        // Input is held back here in three ways in turn: a deactivated desktop, a modal dialog
        // box, and a window set as modal directly. After each one ends, input must be taken again.
        StDesktopDeactivator suspended;
        EXPECT_FALSE(EventsWidgetWindowsTakeInput());
    }
    EXPECT_TRUE(EventsWidgetWindowsTakeInput());
    auto* modal = new LDialogBox(&mApp, Rect{300, 300, 400, 500}, nullptr, movableDBoxProc,
                                 windAttr_Modal | windAttr_Enabled | windAttr_Targetable);
    // Showing the dialog is enough to block the input; it is not selected here.
    modal->Show();
    EXPECT_FALSE(EventsWidgetWindowsTakeInput());
    delete modal;
    EXPECT_TRUE(EventsWidgetWindowsTakeInput());
    // The call returns the previous modal window, which is put back below so that the state does
    // not leak into what follows.
    const WindowRef before = WindowsSetModalWindow(document->GetMacWindow());
    EXPECT_FALSE(EventsWidgetWindowsTakeInput());
    WindowsSetModalWindow(before);
    EXPECT_TRUE(EventsWidgetWindowsTakeInput());
    delete document;
}

// A dialog box with an OK and a Cancel pane.
class DialogKeysTest : public ::testing::Test, protected PanesFixture {
protected:
    // Open comes first because it resets the windows and clears the record. The two panes join the
    // dialog by way of the default view, and the dialog then knows its buttons by their pane IDs.
    // Selecting it makes it the target for keys.
    void SetUp() override {
        Open();
        Rect bounds{100, 100, 200, 300};
        mDialog = new LDialogBox(&mApp, bounds, nullptr, movableDBoxProc,
                                 windAttr_Modal | windAttr_Enabled | windAttr_Targetable);
        LPane::SetDefaultView(mDialog);
        mOK = new TestPane(PaneInfo(FourCC("OKbt"), 60, 20, 130, 70));
        mCancel = new TestPane(PaneInfo(FourCC("Cncl"), 60, 20, 60, 70));
        LPane::SetDefaultView(nullptr);
        mDialog->SetDefaultButton(FourCC("OKbt"));
        mDialog->SetCancelButton(FourCC("Cncl"));
        mDialog->Select();
    }
    void TearDown() override {
        // The dialog goes before Close, which checks that no pane or window is left. A test that
        // has seen the dialog close itself sets the pointer to null, and deleting null does
        // nothing.
        delete mDialog;
        Close();
    }
    // Packs the character into the low byte of the message and the key code into the next, so
    // Return, 0x0D with key 0x24, becomes 0x240D. The event goes straight to the current target,
    // and the result tells whether the key was used.
    Boolean Key(UInt8 c, UInt8 keyCode, EventModifiers modifiers = 0) {
        EventRecord e{};
        e.what = keyDown;
        e.message = EventMessage(c) | (EventMessage(keyCode) << 8);
        e.modifiers = modifiers;
        return LCommander::GetTarget()->ProcessKeyPress(e);
    }
    LDialogBox* mDialog = nullptr;
    TestPane* mOK = nullptr;
    TestPane* mCancel = nullptr;
};

TEST_F(DialogKeysTest, ReturnEnterEscapeAndCommandPeriodPressTheButtons) {
    // Key sends to whatever the target is, so the presses below mean something only if that is the
    // dialog.
    ASSERT_EQ(LCommander::GetTarget(), mDialog);
    EXPECT_TRUE(Key(0x0D, 0x24));
    EXPECT_TRUE(Key(0x03, 0x4C));
    EXPECT_TRUE(Key(0x1B, 0x35));
    EXPECT_TRUE(Key('.', 0x2F, cmdKey));
    EXPECT_EQ(gRecord.events, (std::vector<std::string>{"press OKbt 10", "press OKbt 10",
                                                        "press Cncl 10", "press Cncl 10"}));
}

// A button of the dialog that broadcasts the dialog's OK.
class OKButton : public TestPane, public LBroadcaster {
public:
    using TestPane::TestPane;
    // Writing to the member after the broadcast is the point of this class. If the dialog deleted
    // itself while hearing the message, the button would already be gone at that line.
    void HotSpotResult(SInt16) override {
        BroadcastMessage(msg_OK, nullptr);
        pressed = true; // the button is still whole after its broadcast
    }
    bool pressed = false;
};

TEST_F(DialogKeysTest, ADialogClosedByItsOwnButtonsMessageOutlivesTheBroadcast) {
    LPane::SetDefaultView(mDialog);
    auto* button = new OKButton(PaneInfo(FourCC("Clos"), 60, 20, 10, 10));
    LPane::SetDefaultView(nullptr);
    // The dialog listens to a button it holds, so closing at once would destroy the broadcaster in
    // the middle of its own call.
    button->AddListener(mDialog);
    button->SimulateHotSpotClick(10);
    // Read before the periodicals get time, because the button is deleted together with the
    // dialog.
    EXPECT_TRUE(button->pressed);
    EXPECT_NE(UDesktop::FindWindow(mDialog), nullptr) << "not closed under the broadcast";
    EventRecord null{};
    // Gives the periodicals one pass, as an event loop would; the dialog's put-off closing happens
    // here.
    LPeriodical::DevoteTimeForPass(null, false);
    EXPECT_EQ(UDesktop::FindWindow(mDialog), nullptr) << "closed once the loop has time";
    // The dialog has deleted itself, so TearDown must not delete it again.
    mDialog = nullptr;
}

TEST_F(DialogKeysTest, ADisabledOrMissingButtonLeavesTheKeyAlone) {
    mOK->Disable();
    // False means that the dialog left the key unused, so it is free for others. The button exists
    // but is disabled, and nothing is pressed.
    EXPECT_FALSE(Key(0x0D, 0x24));
    // No pane has this ID, so Escape finds no button to press and is left alone too.
    mDialog->SetCancelButton(FourCC("none"));
    EXPECT_FALSE(Key(0x1B, 0x35));
    EXPECT_FALSE(Key('.', 0x2F)) << "a period without Command is only a key";
    EXPECT_TRUE(gRecord.events.empty());
}

} // namespace
