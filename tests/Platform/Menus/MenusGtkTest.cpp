/*
 * Runs the menus against real GTK widgets and therefore needs a display. The tests change menu
 * records, let the main loop or DrawMenuBar rebuild the widgets, and read these back; or they
 * activate widgets and check which choice the program gets. Popups block inside PopUpMenuSelect,
 * so whatever drives them is scheduled beforehand through WhenPopUpShows. Rebuilding replaces
 * widgets, so they are looked up again after a change. Hooks, handlers and menus are process-wide,
 * so state can pass from one test to the next unless it is reset.
 */
#include "Platform/Menus/MenusGtk.h"
#include "MenuTestSupport.h"

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Menus/HelpMenu.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowsGtk.h"
#include "Support/TemporaryHome.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using MenuTestSupport::P;

// High half the menu id, low half the item counted from 1: menu 129, item 1 is 0x00810001.
SInt32 Choice(MenuID id, MenuItemIndex item) {
    return SInt32(UInt32(UInt16(id)) << 16 | item);
}

// GTK hands over the list but not the widgets. The list is freed here; the pointers hold only
// until the container drops its children in a rebuild.
std::vector<GtkWidget*> Children(GtkWidget* container) {
    std::vector<GtkWidget*> out;
    GList* list = gtk_container_get_children(GTK_CONTAINER(container));
    for (GList* l = list; l != nullptr; l = l->next)
        out.push_back(GTK_WIDGET(l->data));
    g_list_free(list);
    return out;
}

// The text of a menu bar title or of an item (its box holds the mark, then the text).
std::string Label(GtkWidget* item) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
    if (GTK_IS_LABEL(child)) return gtk_label_get_text(GTK_LABEL(child));
    std::vector<GtkWidget*> parts = Children(child);
    // The bar keeps mark and text apart, so an unmarked item reads "|New". A box with fewer than
    // two parts throws from at() and fails the test.
    return gtk_label_get_text(GTK_LABEL(parts.at(0))) + std::string("|") +
           gtk_label_get_text(GTK_LABEL(parts.at(1)));
}

// Gives the key name followed by its modifiers in a fixed order, such as "Z+shift+ctrl", or an
// empty string when the item has no key.
std::string Accel(GtkWidget* item) {
    GtkWidget* label = Children(gtk_bin_get_child(GTK_BIN(item))).at(1);
    guint key = 0;
    GdkModifierType mods = GdkModifierType(0);
    gtk_accel_label_get_accel(GTK_ACCEL_LABEL(label), &key, &mods);
    return key == 0
               ? ""
               : std::string(gdk_keyval_name(key)) + ((mods & GDK_SHIFT_MASK) ? "+shift" : "") +
                     ((mods & GDK_CONTROL_MASK) ? "+ctrl" : "");
}

// A key pressed and let go on the GDK window, as the X server would send it.
void SendKey(GdkWindow* window, guint keyval) {
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        // The event owns a reference to its window and gdk_event_free releases it, so one has to
        // be taken here.
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        // The hardware code is the first one the keymap offers for this key value; it stays 0 if
        // there is none.
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                              keyval, &keys, &count) &&
            count > 0)
            event->key.hardware_keycode = guint16(keys[0].keycode);
        g_free(keys);
        // A hand-made event has no device of its own, and GTK asks key events for theirs.
        gdk_event_set_device(event, DisplayTestSupport::Keyboard());
        // GDK queues a copy, so this event can be freed at once. The key is handled when the main
        // loop next runs, not here.
        gdk_display_put_event(gdk_display_get_default(), event);
        gdk_event_free(event);
    }
}

void PumpFor(int rounds) {
    for (int i = 0; i < rounds; ++i)
        EventsPump();
}

// Runs the action from the main loop once a popup is shown (within a second); a popup still
// open two seconds later is cancelled, so that a test that fails cannot hang.
void WhenPopUpShows(std::function<void(GtkMenu*)> action) {
    // The GLib callbacks capture nothing and reach the action through static storage. So one
    // action can wait at a time, and a further call replaces it.
    static std::function<void(GtkMenu*)> pending;
    static int waited;
    pending = std::move(action);
    waited = 0;
    g_timeout_add(
        20,
        [](gpointer) -> gboolean {
            GtkMenu* menu = MenusGtkOpenPopUp();
            // Fifty tries 20 ms apart make the second. A popup that exists but is not yet mapped
            // is waited for too; if none exists at the end, the action is dropped.
            if ((menu == nullptr || !gtk_widget_get_mapped(GTK_WIDGET(menu))) && ++waited < 50)
                return G_SOURCE_CONTINUE;
            if (menu != nullptr) pending(menu);
            return G_SOURCE_REMOVE;
        },
        nullptr);
    static guint guard = 0;
    // Removes the guard of an earlier call, which could otherwise cancel the popup of this one
    // before its two seconds are over.
    if (guard != 0) g_source_remove(guard);
    guard = g_timeout_add(
        2000,
        [](gpointer) -> gboolean {
            // Returning G_SOURCE_REMOVE destroys the source, so its id is forgotten here; the next
            // call must not remove a dead id.
            guard = 0;
            if (GtkMenu* menu = MenusGtkOpenPopUp()) {
                ADD_FAILURE() << "the popup was still open";
                gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
            }
            return G_SOURCE_REMOVE;
        },
        nullptr);
}

// Opens one document window with a File and an Edit menu in its bar and a Size submenu outside it.
// The window's bar is made from the records, so the menus are inserted before it is attached.
class MenusGtkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ASSERT_TRUE(MenusUseGtk());
        MenusHeadless::Reset();
        // The order is top, left, bottom, right: a window 300 wide and 200 high.
        Rect bounds = {100, 100, 300, 400};
        mWindow =
            NewCWindow(nullptr, &bounds, P("Doc"), true, documentProc, kWindowInFront, true, 0);
        ASSERT_NE(mWindow, nullptr);
        mFile = NewMenu(128, P("File"));
        // Five items: New with key N, a disabled Open, a divider, a bold and checked Fancy, and
        // Size, whose mark 0x83 is 131, the id of the submenu made next.
        AppendMenu(mFile, P("New/N;(Open/O;-;Fancy<B!\x12;Size/\x1B!\x83"));
        mSizes = NewMenu(131, P(""));
        AppendMenu(mSizes, P("Small;Large"));
        mEdit = NewMenu(129, P("Edit"));
        AppendMenu(mEdit, P("Undo/Z"));
        InsertMenu(mFile, 0);
        InsertMenu(mEdit, 0);
        // hierMenu lists the menu as a submenu without giving it a title in the bar, so the bar
        // shows two titles, not three.
        InsertMenu(mSizes, hierMenu);
        MenusAttachMenuBar(mWindow);
    }
    void TearDown() override {
        // Null when a test has already disposed of the window, or when SetUp stopped early.
        if (mWindow != nullptr) DisposeWindow(mWindow);
        MenusHeadless::Reset();
        // Lets pending idle work run out before the next test begins.
        PumpFor(5);
    }

    GtkWidget* Bar() { return GTK_WIDGET(GetWindowGtkMenuBar(mWindow)); }
    // Looks the menu up on every call, because a rebuild may have replaced the widget an earlier
    // call returned.
    GtkWidget* MenuOf(size_t title) {
        return gtk_menu_item_get_submenu(GTK_MENU_ITEM(Children(Bar()).at(title)));
    }

    WindowRef mWindow = nullptr;
    MenuRef mFile = nullptr, mSizes = nullptr, mEdit = nullptr;
};

TEST_F(MenusGtkTest, TheWindowsMenuBarShowsTheRecordsAndFollowsTheirChanges) {
    ASSERT_NE(GetWindowGtkMenuBar(mWindow), nullptr);
    std::vector<GtkWidget*> titles = Children(Bar());
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(Label(titles[0]), "File");
    EXPECT_EQ(Label(titles[1]), "Edit");
    std::vector<GtkWidget*> items = Children(MenuOf(0));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(Label(items[0]), "|New");
    EXPECT_EQ(Accel(items[0]), "N+ctrl");
    EXPECT_TRUE(gtk_widget_get_sensitive(items[0]));
    EXPECT_FALSE(gtk_widget_get_sensitive(items[1]));
    EXPECT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(items[2]));
    EXPECT_EQ(Label(items[3]), "\u2713|Fancy");
    GtkWidget* sizes = gtk_menu_item_get_submenu(GTK_MENU_ITEM(items[4]));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(Children(sizes).size(), 2u);
    // A submenu that holds its own menu again shows without it.
    SetMenuItemHierarchicalID(mSizes, 2, 128);
    // Rebuilds at once, without waiting for an idle moment. File holds Size and Size now names
    // File again, so following the ids 128, 131, 128 would never end; the chain is cut at the
    // repeated menu.
    DrawMenuBar();
    GtkWidget* nested = gtk_menu_item_get_submenu(GTK_MENU_ITEM(Children(MenuOf(0)).at(4)));
    EXPECT_EQ(gtk_menu_item_get_submenu(GTK_MENU_ITEM(Children(nested).at(1))), nullptr);

    // A key that takes Shift shows it.
    EXPECT_EQ(Accel(Children(MenuOf(1)).at(0)), "Z+ctrl");
    SetMenuItemModifiers(mEdit, 1, kMenuShiftModifier);
    DrawMenuBar();
    EXPECT_EQ(Accel(Children(MenuOf(1)).at(0)), "Z+shift+ctrl");

    // A change shows at the next idle moment.
    DisableMenuItem(mFile, 1);
    SetMenuItemText(mEdit, 1, P("Undo Typing"));
    // Nothing calls DrawMenuBar here: the changes above must have scheduled the rebuild
    // themselves.
    PumpFor(5);
    EXPECT_FALSE(gtk_widget_get_sensitive(Children(MenuOf(0)).at(0)));
    EXPECT_EQ(Label(Children(MenuOf(1)).at(0)), "|Undo Typing");
    DeleteMenu(129);
    DrawMenuBar();
    EXPECT_EQ(Children(Bar()).size(), 1u);
    // Item 0 stands for the whole menu, so the title in the bar goes grey.
    DisableMenuItem(mFile, 0);
    DrawMenuBar();
    EXPECT_FALSE(gtk_widget_get_sensitive(Children(Bar()).at(0)));
    // The bar goes with its window.
    DisposeWindow(mWindow);
    // Keeps TearDown from disposing of the window again. The DrawMenuBar below then has to cope
    // with a bar that is gone.
    mWindow = nullptr;
    DrawMenuBar();
}

TEST_F(MenusGtkTest, AMenuTheUserHasOpenIsRebuiltOnlyOnceClosed) {
    ASSERT_TRUE(DisplayTestSupport::WaitShown(mWindow));
    GtkWidget* file = Children(Bar()).at(0);
    // Selecting the title opens its menu as a click would, without needing the pointer.
    gtk_menu_shell_select_item(GTK_MENU_SHELL(Bar()), file);
    GtkWidget* items = MenuOf(0);
    DisableMenuItem(mFile, 1);
    PumpFor(5);
    // The same widget shows that no rebuild took place, and New still looks enabled although its
    // record is already disabled.
    EXPECT_EQ(MenuOf(0), items);
    EXPECT_TRUE(gtk_widget_get_sensitive(Children(items).at(0)));
    gtk_menu_shell_deselect(GTK_MENU_SHELL(Bar()));
    // The delayed rebuild comes from the main loop after closing, so it is waited for. The
    // condition fetches the menu afresh, since the old widget is replaced.
    EXPECT_TRUE(DisplayTestSupport::PumpUntil(
        [&] { return !gtk_widget_get_sensitive(Children(MenuOf(0)).at(0)); }, 2000));
}

TEST_F(MenusGtkTest, AMenuOfTheBarShowsWhatTheOpeningHookSetAsItOpens) {
    ASSERT_TRUE(DisplayTestSupport::WaitShown(mWindow));
    // The hook captures nothing, so the menu and the counter are static and are set again on each
    // run.
    static MenuRef file;
    static int opened;
    file = mFile;
    opened = 0;
    SetMenuOpeningHook([] {
        ++opened;
        DisableMenuItem(file, 1);
        SetMenuItemText(file, 4, P("Plain"));
        // Drawing the bar from the hook must not rebuild the menu under the user.
        DrawMenuBar();
    });
    // Shows New enabled before opening, so that its grey state below can only come from the hook.
    EXPECT_TRUE(gtk_widget_get_sensitive(Children(MenuOf(0)).at(0)));
    GtkWidget* title = Children(Bar()).at(0);
    gtk_menu_shell_select_item(GTK_MENU_SHELL(Bar()), title);
    // One opening calls the hook once, even though the hook itself redraws the bar.
    EXPECT_EQ(opened, 1);
    // The title is still the same widget: the items were brought up to date inside the open menu
    // and the bar was not rebuilt around it.
    EXPECT_EQ(Children(Bar()).at(0), title);
    std::vector<GtkWidget*> items = Children(MenuOf(0));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_FALSE(gtk_widget_get_sensitive(items[0]));
    // Only the text was changed, so the check mark of the record is still there.
    EXPECT_EQ(Label(items[3]), "\u2713|Plain");
    EXPECT_TRUE(gtk_widget_get_visible(items[3]));
    // The submenu must survive the refill, or Size would open nothing.
    EXPECT_NE(gtk_menu_item_get_submenu(GTK_MENU_ITEM(items[4])), nullptr);
    gtk_menu_shell_deselect(GTK_MENU_SHELL(Bar()));

    // A hook that fails leaves the menu as the records are; nothing crosses GTK.
    SetMenuOpeningHook([] { throw std::runtime_error("status failed"); });
    // Undoes what the first hook did, so that an enabled New shows the menu was filled from the
    // records despite the exception.
    EnableMenuItem(mFile, 1);
    gtk_menu_shell_select_item(GTK_MENU_SHELL(Bar()), Children(Bar()).at(0));
    EXPECT_TRUE(gtk_widget_get_sensitive(Children(MenuOf(0)).at(0)));
    gtk_menu_shell_deselect(GTK_MENU_SHELL(Bar()));
    // The hook outlasts the test, so it is cleared before another test opens a menu.
    SetMenuOpeningHook(nullptr);
}

TEST_F(MenusGtkTest, APopUpsLoopRunsTheNestedLoopIdler) {
    static int idled;
    idled = 0;
    EventsSetNestedLoopIdler([] {
        // The third tick closes the menu, as a user would.
        if (++idled == 3)
            if (GtkMenu* menu = MenusGtkOpenPopUp()) gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
    });
    // Has no action of its own; the call is made for its guard, which cancels the popup after two
    // seconds if the idler never runs.
    WhenPopUpShows([](GtkMenu*) {});
    EXPECT_EQ(PopUpMenuSelect(mFile, 150, 120, 1), 0);
    // Exactly three: the loop ends with the cancel and does not run the idler again.
    EXPECT_EQ(idled, 3);
    EventsSetNestedLoopIdler(nullptr);
}

TEST_F(MenusGtkTest, AChoiceInTheMenuBarReachesTheProgramAsMenuIdAndItem) {
    ASSERT_TRUE(DisplayTestSupport::WaitShown(mWindow));
    // A widget without a layout reports a height of 1. The bar needs its real size before a
    // position can be found to lie inside it.
    ASSERT_TRUE(
        DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_allocated_height(Bar()) > 1; }));
    // The program's loop sees a click in the menu bar and asks MenuSelect.
    gtk_menu_item_activate(GTK_MENU_ITEM(Children(MenuOf(1)).at(0)));
    EventRecord click;
    // Activating the item queued a mouse-down, so a program that knows only clicks finds its way
    // to MenuSelect.
    ASSERT_TRUE(GetNextEvent(mDownMask, &click));
    WindowRef where = nullptr;
    EXPECT_EQ(FindWindow(click.where, &where), inMenuBar);
    EXPECT_EQ(where, mWindow);
    EXPECT_EQ(MenuSelect(click.where), Choice(129, 1));
    FlushEvents(everyEvent, 0);
    // The click was made up, so no mouse button may seem to be held down afterwards.
    EXPECT_FALSE(Button());

    gtk_menu_item_activate(GTK_MENU_ITEM(Children(MenuOf(1)).at(0)));
    GtkWidget* sizes = gtk_menu_item_get_submenu(GTK_MENU_ITEM(Children(MenuOf(0)).at(4)));
    // This is Large in the Size submenu. The choice carries that submenu's own id, 131, and not
    // File's 128.
    gtk_menu_item_activate(GTK_MENU_ITEM(Children(sizes).at(1)));
    // Two choices were made before the program asked. They are answered one per call in the order
    // made, and then 0 says that none is left.
    EXPECT_EQ(MenuSelect({0, 0}), Choice(129, 1));
    EXPECT_EQ(MenuSelect({0, 0}), Choice(131, 2));
    EXPECT_EQ(MenuSelect({0, 0}), 0);
    // Opening a menu with a submenu chooses nothing.
    gtk_menu_item_activate(GTK_MENU_ITEM(Children(MenuOf(0)).at(4)));
    EXPECT_EQ(MenuSelect({0, 0}), 0);
    // With a choice handler installed, the choice goes there and no click is queued.
    static SInt32 handled = 0;
    SetMenuChoiceHandler([](SInt32 choice) { handled = choice; });
    // Drops the clicks queued by the activations above, so the GetNextEvent below can find only
    // one caused by the next choice.
    FlushEvents(everyEvent, 0);
    gtk_menu_item_activate(GTK_MENU_ITEM(Children(MenuOf(0)).at(0)));
    EXPECT_EQ(handled, Choice(128, 1));
    EventRecord e;
    EXPECT_FALSE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(MenuSelect({0, 0}), 0);
}

// While the menu bar holds the keys (after F10) the arrows that walk it reach the bar alone,
// never the program as key-downs; once it lets go, keys reach the program again.
TEST_F(MenusGtkTest, KeysThatWalkTheOpenMenuBarDoNotReachTheProgram) {
    ASSERT_TRUE(DisplayTestSupport::WaitShown(mWindow));
    ASSERT_TRUE(
        DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_allocated_height(Bar()) > 1; }));
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(Bar()));
    SendKey(window, GDK_KEY_F10);
    // Keys are handled in the main loop, so the arrow may be sent only once a menu shell holds the
    // grab; sent earlier it would go to the document.
    ASSERT_TRUE(DisplayTestSupport::PumpUntil([] {
        GtkWidget* grab = gtk_grab_get_current();
        return grab != nullptr && GTK_IS_MENU_SHELL(grab);
    }));
    // Clears whatever F10 itself may have left, so the check below is about the arrow alone.
    FlushEvents(everyEvent, 0);
    SendKey(window, GDK_KEY_Right);
    // The absence of an event cannot be waited for, so a fixed number of rounds gives the arrow
    // time to arrive.
    PumpFor(10);
    EventRecord e;
    EXPECT_FALSE(GetNextEvent(keyDownMask, &e)) << "the arrow walked the bar only";
    SendKey(window, GDK_KEY_Escape);
    // Escape too takes effect in the loop. The next arrow must wait for the grab to end, or the
    // bar would still take it.
    ASSERT_TRUE(DisplayTestSupport::PumpUntil([] { return gtk_grab_get_current() == nullptr; }));
    FlushEvents(everyEvent, 0);
    SendKey(window, GDK_KEY_Right);
    PumpFor(10);
    // The same key now arrives, which also proves that the earlier silence was not due to SendKey
    // failing.
    EXPECT_TRUE(GetNextEvent(keyDownMask, &e));
}

// The system's Help menu shows last in the window's bar; its own item opens the help book's
// title page and queues nothing for the program.
TEST_F(MenusGtkTest, TheHelpMenuShowsLastAndItsItemOpensTheBook) {
    TemporaryHome home("bm-gtkhelp");
    const std::filesystem::path folder = home.Root() / "Help";
    std::filesystem::create_directories(folder / "Brindlemark Help");
    std::ofstream(folder / "Brindlemark Help" / "index.html") << "<html></html>";
    AHRegisterHelpFolder(folder.string());
    // Set before HMGetHelpMenu, which names the menu's item after the book.
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         CFSTR("Brindlemark Help"));
    std::vector<std::string> opened;
    AHURIOpener before = AHSetURIOpener([&](const std::string& uri) {
        opened.push_back(uri);
        return OSStatus(noErr);
    });
    MenuRef help = nullptr;
    ASSERT_EQ(HMGetHelpMenu(&help, nullptr), noErr);
    // Zero asks for the end of the bar, but Help keeps the last place, so Window becomes the third
    // title and Help the fourth.
    InsertMenu(NewMenu(145, P("Window")), 0);
    DrawMenuBar();
    std::vector<GtkWidget*> titles = Children(Bar());
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(Label(titles[2]), "Window");
    EXPECT_EQ(Label(titles[3]), "Help");
    std::vector<GtkWidget*> items = Children(MenuOf(3));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Label(items[0]), "|Brindlemark Help");

    // Empties the queue so that a mouse-down found below could only come from the Help item.
    FlushEvents(everyEvent, 0);
    gtk_menu_item_activate(GTK_MENU_ITEM(items[0]));
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + folder.string() +
                                               "/Brindlemark%20Help/index.html"});
    EventRecord e;
    EXPECT_FALSE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(MenuSelect({0, 0}), 0);

    // The opener writes to a local list by reference, so it must be replaced before this function
    // returns.
    AHSetURIOpener(before);
    AHRegisterHelpFolder("");
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         nullptr);
}

TEST_F(MenusGtkTest, APopUpRunsItsOwnLoopWithThePumpGoingAndAnswersTheClickedItem) {
    static int ticks = 0;
    ticks = 0;
    // The ticks can rise only while the main loop runs. PopUpMenuSelect does not return until the
    // popup closes, so a count above zero shows that it keeps the loop going meanwhile.
    guint timer = g_timeout_add(
        5,
        [](gpointer) -> gboolean {
            ++ticks;
            return G_SOURCE_CONTINUE;
        },
        nullptr);
    WhenPopUpShows([](GtkMenu* menu) {
        // Widgets count from 0 and menu items from 1, so index 3 is item 4, Fancy. The disabled
        // item and the divider count as well.
        GtkWidget* item = Children(GTK_WIDGET(menu)).at(3);
        gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
    });
    EXPECT_EQ(PopUpMenuSelect(mFile, 150, 120, 1), Choice(128, 4));
    EXPECT_GT(ticks, 0);
    // The timer always asks to continue, so it has to be removed by hand.
    g_source_remove(timer);
    // Cancelled: no choice, and none queued for the menu bar.
    WhenPopUpShows([](GtkMenu* menu) { gtk_menu_shell_cancel(GTK_MENU_SHELL(menu)); });
    EXPECT_EQ(PopUpMenuSelect(mEdit, 150, 120, 1), 0);
    // A popup's answer is returned directly. One left in the queue would turn up here as a menu
    // bar choice.
    EXPECT_EQ(MenuSelect({0, 0}), 0);
}

TEST_F(MenusGtkTest, APopUpThatCannotTakeThePointerAnswersNoChoiceAtOnce) {
    // Another client of the display holds the pointer and the keyboard, so GTK drops the popup.
    GdkDisplay* other = gdk_display_open(gdk_display_get_name(gdk_display_get_default()));
    // A second connection counts as a different client, so its grab conflicts with GTK's; a grab
    // made on the first connection would not.
    ASSERT_NE(other, nullptr);
    GdkWindowAttr attributes = {};
    attributes.width = 20;
    attributes.height = 20;
    attributes.wclass = GDK_INPUT_OUTPUT;
    attributes.window_type = GDK_WINDOW_TOPLEVEL;
    GdkWindow* holder = gdk_window_new(
        gdk_screen_get_root_window(gdk_display_get_default_screen(other)), &attributes, 0);
    gdk_window_show(holder);
    GdkSeat* seat = gdk_display_get_default_seat(other);
    // All input is taken, pointer and keyboard, and the test goes no further unless the grab
    // really holds.
    ASSERT_EQ(gdk_seat_grab(seat, holder, GDK_SEAT_CAPABILITY_ALL, TRUE, nullptr, nullptr, nullptr,
                            nullptr),
              GDK_GRAB_SUCCESS);
    // Sends the buffered requests of this connection before GTK tries its own grab on the other
    // one.
    gdk_display_flush(other);
    // Only a way out: if the popup did open after all, this closes it so the test does not hang.
    WhenPopUpShows([](GtkMenu* menu) { gtk_menu_shell_cancel(GTK_MENU_SHELL(menu)); });
    EXPECT_EQ(PopUpMenuSelect(mFile, 120, 140, 1), 0);
    // The dropped popup must not stay recorded as open, or later calls would act on a menu that is
    // gone.
    EXPECT_EQ(MenusGtkOpenPopUp(), nullptr);
    gdk_seat_ungrab(seat);
    gdk_window_destroy(holder);
    // The other connection stays open: GDK cannot close a display whose events it still reads.
    gdk_display_flush(other);
}

TEST_F(MenusGtkTest, APopUpIsDrivenByKeys) {
    // The popup opens with item 1 under the mouse; Down moves to the next enabled item (the
    // second is disabled, the third a divider), Return chooses it.
    WhenPopUpShows([](GtkMenu* menu) {
        // The toplevel of a popup menu is its own window, not the document's, and that is where
        // the keys must go.
        GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(GTK_WIDGET(menu)));
        // Both keys are only queued here; the popup's loop handles them after this action returns.
        SendKey(window, GDK_KEY_Down);
        SendKey(window, GDK_KEY_Return);
    });
    EXPECT_EQ(PopUpMenuSelect(mFile, 120, 140, 1), Choice(128, 4));
}

// The pixels of the widget's window as drawn now.
cairo_surface_t* Snapshot(GtkWidget* widget) {
    GtkAllocation size;
    gtk_widget_get_allocation(widget, &size);
    // The format has no alpha, and the surface is painted white first, so translucent parts of the
    // menu blend with a known background. The caller has to destroy the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Draws the widget into the surface and does not copy the screen, so windows lying over the
    // menu do not matter.
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    // Needed before the pixel bytes are read directly, as DifferentShare does.
    cairo_surface_flush(surface);
    return surface;
}

// The share of pixels whose channels differ by more than a little.
double DifferentShare(cairo_surface_t* a, cairo_surface_t* b) {
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    // Images of different size count as wholly different, which also keeps the loops within both
    // buffers.
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return 1;
    int differ = 0;
    for (int y = 0; y < h; ++y) {
        // Rows may be padded, so each starts at a multiple of the stride and not of w * 4.
        const UInt8* ra = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
        const UInt8* rb = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
        // Four bytes a pixel, of which the first three are compared. Values of 100 and 148 still
        // count as alike, 100 and 149 do not.
        for (int x = 0; x < w * 4; x += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(ra[x + c] - rb[x + c]) > 48) {
                    // One differing channel is enough; leaving the loop keeps a pixel from being
                    // counted up to three times.
                    ++differ;
                    break;
                }
    }
    return double(differ) / double(w * h);
}

TEST_F(MenusGtkTest, AShownMenuLooksAsItsReference) {
    static cairo_surface_t* shot = nullptr;
    WhenPopUpShows([](GtkMenu* menu) {
        // Gives the menu a few rounds to settle before its picture is taken.
        PumpFor(3);
        shot = Snapshot(gtk_widget_get_toplevel(GTK_WIDGET(menu)));
        // Without this PopUpMenuSelect would not return until the guard cancelled the popup and
        // reported a failure.
        gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
    });
    PopUpMenuSelect(mFile, 100, 100, 1);
    ASSERT_NE(shot, nullptr);
    const std::string reference = BM_TEST_DATA "/Platform/menu.png";
    // With the variable set, the picture just taken becomes the reference and is then compared
    // with itself, so such a run checks only that it can be written and read.
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        ASSERT_EQ(cairo_surface_write_to_png(shot, reference.c_str()), CAIRO_STATUS_SUCCESS);
    }
    cairo_surface_t* expected = cairo_image_surface_create_from_png(reference.c_str());
    // Cairo returns a surface even when the file is missing or unreadable; the failure shows only
    // in its status.
    ASSERT_EQ(cairo_surface_status(expected), CAIRO_STATUS_SUCCESS) << reference;
    // Allows for small drawing differences: of 20000 pixels, fewer than 400 may differ.
    EXPECT_LT(DifferentShare(shot, expected), 0.02);
    cairo_surface_destroy(expected);
    cairo_surface_destroy(shot);
    // The pointer is static and its surface is gone, so a repeated run must start from null.
    shot = nullptr;
}

} // namespace
