// The application on the virtual display: a GTK dialog's nested loop keeps its repeaters and
// its windows' updates going, a menu of the bar shows the commands' status as it opens, and the
// window manager's close button closes what the close box closes.

#include "Platform/Framework/Application/LApplication.h"

#include "AppTestSupport.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Application/LSingleDoc.h"
#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/Menus/MenusGtk.h"
#include "Platform/Printing/PMDialogs.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/CaseNames.h"

#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;
using namespace PanesTest;

size_t Draws() {
    size_t n = 0;
    for (const std::string& e : gRecord.events)
        n += e.rfind("draw ", 0) == 0;
    return n;
}

// Cancels the GTK dialogs that are up, as the user would.
void CancelDialogs() {
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next)
        if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
            gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
    g_list_free(windows);
}

// Counts its time while the dialog is up; on its third, asks the pane to be drawn again, and
// once that is drawn (or after some seconds, when something is wrong) cancels the dialog.
class DialogWatcher : public LPeriodical {
public:
    explicit DialogWatcher(LPane* pane) : mPane(pane) {}
    void SpendTime(const EventRecord&) override {
        ++count;
        if (count == 3) {
            drawsBefore = Draws();
            mPane->Refresh();
        }
        if ((count > 3 && Draws() > drawsBefore) || count > 100) CancelDialogs();
    }
    int count = 0;
    size_t drawsBefore = 0;

private:
    LPane* mPane;
};

class Target : public LCommander {
public:
    explicit Target(LCommander* super) : LCommander(super) {}
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        if (command == 500 || command == 501) {
            enabled = command == 501;
            return;
        }
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
};

// A document whose window is up on the display.
class ShownDoc : public LSingleDoc {
public:
    explicit ShownDoc(LCommander* super) : LSingleDoc(super) {
        auto* window = new LWindow(this, Rect{100, 100, 200, 300},
                                   reinterpret_cast<const UInt8*>("\x04"
                                                                  "Plan"),
                                   documentProc, windAttr_Regular | windAttr_Enabled);
        SetWindow(window);
        window->Show();
    }
    WindowRef Mac() const { return GetWindow()->GetMacWindow(); }
};

// The titles a window's GTK menu bar shows, and the items of its first menu.
std::vector<std::string> Titles(WindowRef window) {
    std::vector<std::string> out;
    GtkMenuBar* bar = GetWindowGtkMenuBar(window);
    if (bar == nullptr) return out;
    GList* titles = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* t = titles; t != nullptr; t = t->next)
        out.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(t->data)));
    g_list_free(titles);
    return out;
}

std::vector<GtkWidget*> FirstMenuItems(WindowRef window) {
    std::vector<GtkWidget*> out;
    GList* titles = gtk_container_get_children(GTK_CONTAINER(GetWindowGtkMenuBar(window)));
    GtkWidget* menu = titles ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(titles->data)) : nullptr;
    g_list_free(titles);
    if (menu == nullptr) return out;
    GList* list = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* l = list; l != nullptr; l = l->next)
        out.push_back(GTK_WIDGET(l->data));
    g_list_free(list);
    return out;
}

class ApplicationDisplayTest : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        AppTest::SetUp();
        gRecord = {};
    }

    // A shown window under the application with one recording pane.
    LWindow* MakeWindow(LApplication& app, LPane** pane) {
        auto* window = new LWindow(&app, Rect{80, 80, 240, 380},
                                   reinterpret_cast<const UInt8*>("\x03"
                                                                  "Doc"),
                                   documentProc, windAttr_Regular | windAttr_Enabled);
        *pane = new TestPane(PaneInfo(IdOf("pane"), 200, 80, 20, 20));
        (*pane)->PutInside(window);
        window->Show();
        return window;
    }
};

TEST_F(ApplicationDisplayTest, APrintDialogKeepsTheRepeatersAndTheWindowsUpdatesGoing) {
    LApplication app;
    LPane* pane = nullptr;
    LWindow* window = MakeWindow(app, &pane);
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    DialogWatcher watcher(pane);
    watcher.StartRepeating();

    PMPrintSession session = nullptr;
    PMPrintSettings settings = nullptr;
    PMPageFormat format = nullptr;
    ASSERT_EQ(PMCreateSession(&session), kPMNoError);
    ASSERT_EQ(PMCreatePrintSettings(&settings), kPMNoError);
    ASSERT_EQ(PMCreatePageFormat(&format), kPMNoError);
    Boolean accepted = true;
    // Without the ticks nothing would close the dialog: a failing test must not hang.
    const guint guard = g_timeout_add(
        10000,
        [](gpointer) -> gboolean {
            CancelDialogs();
            return G_SOURCE_CONTINUE;
        },
        nullptr);
    EXPECT_EQ(PMSessionPrintDialog(session, settings, format, &accepted), kPMNoError);
    g_source_remove(guard);
    EXPECT_FALSE(accepted);
    EXPECT_GT(watcher.count, 3);
    EXPECT_LE(watcher.count, 100) << "the window's update was not drawn while the dialog was up";
    EXPECT_GT(Draws(), watcher.drawsBefore);
    PMRelease(format);
    PMRelease(settings);
    PMRelease(session);
}

TEST_F(ApplicationDisplayTest, ACommandItsCommanderDisablesShowsGreyedWhenItsMenuOpens) {
    AddBytes("MENU", 128, MenuBytes(128, "Edit", {{"Find", 'F'}, {"Again", 'G'}}));
    AddBytes("Mcmd", 128, CommandBytes({500, 501}));
    AddBytes("MBAR", 128, MenuBarBytes({128}));
    ASSERT_TRUE(MenusUseGtk());
    LApplication app;
    auto* bar = new LMenuBar(128);
    LPane* pane = nullptr;
    LWindow* window = MakeWindow(app, &pane);
    bar->AttachToWindow(window->GetMacWindow());
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    Target target(&app);
    LCommander::SwitchTarget(&target);

    GtkMenuShell* shell = GTK_MENU_SHELL(GetWindowGtkMenuBar(window->GetMacWindow()));
    ASSERT_NE(shell, nullptr);
    auto items = [&] {
        GList* titles = gtk_container_get_children(GTK_CONTAINER(shell));
        GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(titles->data));
        g_list_free(titles);
        GList* list = gtk_container_get_children(GTK_CONTAINER(menu));
        std::vector<GtkWidget*> out;
        for (GList* l = list; l != nullptr; l = l->next)
            out.push_back(GTK_WIDGET(l->data));
        g_list_free(list);
        return out;
    };
    ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] { return items().size() == 2; }));
    // The records say nothing of the target yet: both items stand enabled.
    EXPECT_TRUE(gtk_widget_get_sensitive(items()[0]));

    GList* titles = gtk_container_get_children(GTK_CONTAINER(shell));
    gtk_menu_shell_select_item(shell, GTK_WIDGET(titles->data));
    g_list_free(titles);
    ASSERT_EQ(items().size(), 2u);
    EXPECT_FALSE(gtk_widget_get_sensitive(items()[0]));
    EXPECT_TRUE(gtk_widget_get_sensitive(items()[1]));
    // Shown greyed on the screen once the menu is drawn.
    ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_mapped(items()[0]); }));
    EXPECT_TRUE(gtk_widget_get_state_flags(items()[0]) & GTK_STATE_FLAG_INSENSITIVE);
    gtk_menu_shell_deselect(shell);
    LCommander::SwitchTarget(&app);
}

// One menu bar record drives the bar of every document window, and of the start window while
// no document is open; a menu opening in the start window shows the application's status.
TEST_F(ApplicationDisplayTest, DocumentWindowsAndTheStartWindowCarryTheOneMenuBar) {
    AddBytes("MENU", 128, MenuBytes(128, "File", {{"New", 'N'}, {"Close", 'W'}}));
    AddBytes("Mcmd", 128, CommandBytes({cmd_New, cmd_Close}));
    AddBytes("MENU", 129, MenuBytes(129, "Edit", {{"Undo", 'Z'}}));
    AddBytes("MBAR", 128, MenuBarBytes({128}));
    ASSERT_TRUE(MenusUseGtk());
    LDocApplication app;
    auto* bar = new LMenuBar(128);
    app.SetState(programState_ProcessingEvents);
    LDocApplication::DocumentListChanged();
    WindowRef start = app.GetStartWindow();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(IsWindowVisible(start));
    EXPECT_EQ(Titles(start), std::vector<std::string>{"File"});

    auto* first = new ShownDoc(&app);
    auto* second = new ShownDoc(&app);
    EXPECT_FALSE(IsWindowVisible(start)) << "the start window stays up beside a document";
    ASSERT_TRUE(DisplayTestSupport::WaitShown(second->Mac()));
    EXPECT_EQ(Titles(first->Mac()), std::vector<std::string>{"File"});
    EXPECT_EQ(Titles(second->Mac()), std::vector<std::string>{"File"});

    // A menu installed later shows in every bar, the hidden start window's too.
    bar->InstallMenu(new LMenu(129), 0);
    const std::vector<std::string> both = {"File", "Edit"};
    ASSERT_TRUE(DisplayTestSupport::PumpUntil(
        [&] { return Titles(first->Mac()) == both && Titles(second->Mac()) == both; }));
    EXPECT_EQ(Titles(start), both);

    delete first;
    EXPECT_FALSE(IsWindowVisible(start));
    delete second;
    EXPECT_TRUE(IsWindowVisible(start)) << "the last document closed: the start window is back";
    EXPECT_EQ(app.GetStartWindow(), start);
    ASSERT_TRUE(DisplayTestSupport::WaitShown(start));
    EXPECT_EQ(Titles(start), both);

    // The records say nothing of the status yet; opening the menu asks the application,
    // which has no window to close.
    ASSERT_EQ(FirstMenuItems(start).size(), 2u);
    EXPECT_TRUE(gtk_widget_get_sensitive(FirstMenuItems(start)[1]));
    GtkMenuShell* shell = GTK_MENU_SHELL(GetWindowGtkMenuBar(start));
    GList* titles = gtk_container_get_children(GTK_CONTAINER(shell));
    gtk_menu_shell_select_item(shell, GTK_WIDGET(titles->data));
    g_list_free(titles);
    ASSERT_EQ(FirstMenuItems(start).size(), 2u);
    EXPECT_TRUE(gtk_widget_get_sensitive(FirstMenuItems(start)[0]));
    EXPECT_FALSE(gtk_widget_get_sensitive(FirstMenuItems(start)[1]));
    gtk_menu_shell_deselect(shell);
}

// The user clicking the close button the window manager puts in the window's title bar.
void CloseButton(LWindow& window) {
    gtk_window_close(GetWindowGtkWindow(window.GetMacWindow()));
}

// Turns the application's event loop until done answers true or the milliseconds have passed;
// done's answer at the end.
bool RunUntil(LApplication& app, const std::function<bool()>& done, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
        app.ProcessNextEvent();
    return done();
}

TEST_F(ApplicationDisplayTest, TheCloseButtonEndsADialogWithTheCloseMessage) {
    LApplication app;
    const Rect bounds = {100, 100, 200, 300};
    auto* dialog =
        new LDialogBox(nullptr, bounds,
                       reinterpret_cast<const UInt8*>("\x01"
                                                      "D"),
                       movableDBoxProc, windAttr_Modal | windAttr_CloseBox | windAttr_Enabled);
    StDialogHandler handler(dialog, &app);
    dialog->Show();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(dialog->GetMacWindow()));
    CloseButton(*dialog);
    MessageT message = msg_Nothing;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (message == msg_Nothing && std::chrono::steady_clock::now() < end)
        message = handler.DoDialog();
    EXPECT_EQ(message, MessageT(cmd_Close));
    EXPECT_EQ(handler.GetDialog(), dialog) << "the window stays until the handler goes";
}

struct CloseButtonCase {
    const char* name;
    bool closeBox;
};

class CloseButtonCases : public ApplicationDisplayTest,
                         public ::testing::WithParamInterface<CloseButtonCase> {};

// A window with a close box is asked to close as its close box asks it (its supercommander
// is asked to let it go); one without keeps its place.
TEST_P(CloseButtonCases, TheCloseButtonClosesAWindowOnlyThroughItsCloseBox) {
    class Keeper : public LCommander {
    public:
        explicit Keeper(LCommander* super) : LCommander(super) {}
        Boolean AllowSubRemoval(LCommander*) override {
            ++asked;
            return true;
        }
        int asked = 0;
    };
    LApplication app;
    Keeper keeper(&app);
    auto* window = new LWindow(&keeper, Rect{80, 80, 240, 380},
                               reinterpret_cast<const UInt8*>("\x03"
                                                              "Doc"),
                               documentProc,
                               windAttr_Regular | windAttr_Enabled |
                                   (GetParam().closeBox ? UInt32(windAttr_CloseBox) : 0u));
    window->Show();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    CloseButton(*window);
    const bool closed = RunUntil(
        app, [&] { return UDesktop::FindWindow(window) == nullptr; },
        GetParam().closeBox ? 5000 : 500);
    EXPECT_EQ(closed, GetParam().closeBox);
    EXPECT_EQ(keeper.asked, GetParam().closeBox ? 1 : 0);
    if (!closed) {
        EXPECT_TRUE(IsWindowVisible(window->GetMacWindow()));
        EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(GetWindowGtkWindow(window->GetMacWindow()))));
        delete window;
    }
}

INSTANTIATE_TEST_SUITE_P(Display, CloseButtonCases,
                         ::testing::Values(CloseButtonCase{"with a close box", true},
                                           CloseButtonCase{"without a close box", false}),
                         DescribedCaseName());

} // namespace
