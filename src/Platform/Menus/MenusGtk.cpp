#include "Platform/Menus/MenusGtk.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/WindowsGtk.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The most submenus one menu shows, however its items name each other: GTK needs a menu widget
// for every place a submenu appears, so menus naming each other over and over would otherwise
// build without end.
constexpr int kMaxSubmenus = 256;

struct Bar {
    WindowRef window;
    GtkWidget* bar;
};

struct PopUpState {
    GtkWidget* menu = nullptr;
    bool done = false;
    SInt32 choice = 0;
};

std::vector<Bar> sBars;
guint sRebuild = 0;
// Set while the opening hook runs: the bar is not rebuilt under the menu being opened.
bool sOpening = false;
PopUpState* sPopUp = nullptr;

SInt32 Result(MenuID menuID, MenuItemIndex item) {
    return SInt32(UInt32(UInt16(menuID)) << 16 | item);
}

std::string UTF8(UInt8 c) {
    return MacRomanToUTF8(std::string(1, char(c)));
}

std::string MarkText(UInt8 mark) {
    switch (mark) {
    case noMark:
        return "";
    case commandMark:
        return "\u2318";
    case checkMark:
        return "\u2713";
    case diamondMark:
        return "\u25C6";
    default:
        return UTF8(mark);
    }
}

std::string Markup(const MenuItemRecord& item) {
    gchar* escaped = g_markup_escape_text(MacRomanToUTF8(item.text).c_str(), -1);
    std::string markup = escaped;
    g_free(escaped);
    if (item.style & bold) markup = "<b>" + markup + "</b>";
    if (item.style & italic) markup = "<i>" + markup + "</i>";
    if (item.style & underline) markup = "<u>" + markup + "</u>";
    return markup;
}

// The menu bar an item of the bar's menus belongs to, or null.
GtkWidget* BarOf(GtkWidget* item) {
    for (GtkWidget* w = item; w != nullptr;) {
        if (GTK_IS_MENU_BAR(w)) return w;
        GtkWidget* parent = gtk_widget_get_parent(w);
        if (GTK_IS_MENU(w) && gtk_menu_get_attach_widget(GTK_MENU(w)) != nullptr)
            parent = gtk_menu_get_attach_widget(GTK_MENU(w));
        w = parent;
    }
    return nullptr;
}

// A click (down and up) in the middle of the bar's left end, in global coordinates: the event
// loop of the program finds the menu bar there and asks MenuSelect for the choice.
void ClickIn(GtkWidget* bar) {
    GtkWidget* top = gtk_widget_get_toplevel(bar);
    GdkWindow* gdk = gtk_widget_get_window(top);
    gint x = 0, y = 0, originX = 0, originY = 0;
    // A bar not laid out yet has no place to click; the choice waits for MenuSelect.
    if (gdk == nullptr || gtk_widget_get_allocated_height(bar) <= 1 ||
        !gtk_widget_translate_coordinates(bar, top, 0, 0, &x, &y))
        return;
    gdk_window_get_origin(gdk, &originX, &originY);
    EventRecord click = {};
    click.where = {SInt16(originY + y + gtk_widget_get_allocated_height(bar) / 2),
                   SInt16(originX + x + 2)};
    click.what = mouseDown;
    EventsInject(click);
    click.what = mouseUp;
    EventsInject(click);
}

void OnActivate(GtkMenuItem* item, gpointer choice) {
    SInt32 result = GPOINTER_TO_INT(choice);
    if (sPopUp != nullptr) {
        sPopUp->choice = result;
        return;
    }
    if (MenuChosen(MenuID(UInt32(result) >> 16), MenuItemIndex(result & 0xFFFF)))
        if (GtkWidget* bar = BarOf(GTK_WIDGET(item))) ClickIn(bar);
}

// The menus being built, from the outermost, and the submenus left to build.
struct Building {
    std::vector<MenuRef> path;
    int submenusLeft = kMaxSubmenus;
};

GtkWidget* BuildMenu(MenuRef menu, Building& building);

GtkWidget* ItemWidget(MenuRef menu, size_t index, Building& building) {
    const MenuItemRecord& record = menu->items[index];
    if (!record.text.empty() && record.text.front() == '-') return gtk_separator_menu_item_new();
    GtkWidget* item = gtk_menu_item_new();
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    GtkWidget* mark = gtk_label_new(MarkText(record.mark).c_str());
    gtk_label_set_width_chars(GTK_LABEL(mark), 2);
    GtkWidget* label = gtk_accel_label_new("");
    gtk_label_set_markup(GTK_LABEL(label), Markup(record).c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_accel_label_set_accel_widget(GTK_ACCEL_LABEL(label), item);
    if (record.command > ' ') {
        guint key = gdk_keyval_to_upper(gdk_unicode_to_keyval(MacRomanToUnicode(record.command)));
        GdkModifierType mods = GDK_CONTROL_MASK;
        if (record.modifiers & kMenuShiftModifier) mods = GdkModifierType(mods | GDK_SHIFT_MASK);
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, mods);
    }
    gtk_box_pack_start(GTK_BOX(box), mark, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(item), box);
    gtk_widget_set_sensitive(item, record.enabled && menu->enabled);
    MenuRef submenu = record.command == hMenuCmd ? GetMenuHandle(record.submenuID) : nullptr;
    const std::vector<MenuRef>& path = building.path;
    // A submenu that contains this menu again is left out, and so are those past the budget.
    if (submenu != nullptr && std::find(path.begin(), path.end(), submenu) == path.end() &&
        building.submenusLeft > 0) {
        --building.submenusLeft;
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), BuildMenu(submenu, building));
    } else if (record.command != hMenuCmd) {
        gpointer choice = GINT_TO_POINTER(Result(menu->menuID, MenuItemIndex(index + 1)));
        g_signal_connect(item, "activate", G_CALLBACK(OnActivate), choice);
    }
    return item;
}

GtkWidget* BuildMenu(MenuRef menu, Building& building) {
    GtkWidget* shell = gtk_menu_new();
    building.path.push_back(menu);
    for (size_t i = 0; i < menu->items.size(); ++i)
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), ItemWidget(menu, i, building));
    building.path.pop_back();
    return shell;
}

GtkWidget* BuildMenu(MenuRef menu) {
    Building building;
    return BuildMenu(menu, building);
}

std::string TitleText(MenuRef menu) {
    Str255 title;
    GetMenuTitle(menu, title);
    // An icon title names an icon suite, not text; it shows as a mark of its own.
    if (MenuTitleIconSuite(title) != nullptr) return "\u25A3";
    return MacRomanToUTF8(menu->title);
}

// The menu's items again, from its record as it is now, in the shell that shows it.
void Refill(GtkWidget* shell, MenuRef menu) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* child = children; child != nullptr; child = child->next)
        gtk_widget_destroy(GTK_WIDGET(child->data));
    g_list_free(children);
    Building building;
    building.path.push_back(menu);
    for (size_t i = 0; i < menu->items.size(); ++i) {
        GtkWidget* item = ItemWidget(menu, i, building);
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
        gtk_widget_show_all(item);
    }
}

// A menu of the bar is opening: the program sets its items' state, and the menu shows it.
void OnTitleSelect(GtkMenuItem* title, gpointer menuID) {
    sOpening = true;
    RunMenuOpeningHook();
    sOpening = false;
    MenuRef menu = GetMenuHandle(MenuID(GPOINTER_TO_INT(menuID)));
    GtkWidget* shell = gtk_menu_item_get_submenu(title);
    const std::vector<MenuRef>& bar = MenuBarMenus();
    // A menu the hook took out of the bar stays as it was until the bar is rebuilt.
    if (menu != nullptr && shell != nullptr && std::find(bar.begin(), bar.end(), menu) != bar.end())
        Refill(shell, menu);
}

void Fill(GtkWidget* bar) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* child = children; child != nullptr; child = child->next)
        gtk_widget_destroy(GTK_WIDGET(child->data));
    g_list_free(children);
    for (MenuRef menu : MenuBarMenus()) {
        GtkWidget* title = gtk_menu_item_new_with_label(TitleText(menu).c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), BuildMenu(menu));
        gtk_widget_set_sensitive(title, menu->enabled);
        g_signal_connect(title, "select", G_CALLBACK(OnTitleSelect), GINT_TO_POINTER(menu->menuID));
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
    }
    gtk_widget_show_all(bar);
}

void Changed();

void RebuildNow() {
    if (sOpening) {
        Changed();
        return;
    }
    if (sRebuild != 0) {
        g_source_remove(sRebuild);
        sRebuild = 0;
    }
    for (const Bar& bar : sBars)
        Fill(bar.bar);
}

// Whether the user has one of the bar's menus open: rebuilding would close it under the mouse.
bool InUse() {
    for (const Bar& bar : sBars)
        if (gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(bar.bar)) != nullptr) return true;
    return false;
}

gboolean RebuildWhenIdle(gpointer) {
    if (InUse()) {
        // Again once the menu may be closed.
        sRebuild = g_timeout_add(100, RebuildWhenIdle, nullptr);
        return G_SOURCE_REMOVE;
    }
    sRebuild = 0;
    RebuildNow();
    return G_SOURCE_REMOVE;
}

void Changed() {
    if (sRebuild == 0 && !sBars.empty()) sRebuild = g_idle_add(RebuildWhenIdle, nullptr);
}

void OnBarDestroyed(GtkWidget* widget, gpointer) {
    std::erase_if(sBars, [&](const Bar& bar) { return bar.bar == widget; });
}

void OnDeactivate(GtkMenuShell*, gpointer data) {
    static_cast<PopUpState*>(data)->done = true;
}

SInt32 PopUp(MenuRef menu, Point topLeft, SInt16 item) {
    if (sPopUp != nullptr) return 0; // one popup at a time
    PopUpState state;
    state.menu = BuildMenu(menu);
    g_object_ref_sink(state.menu);
    g_signal_connect(state.menu, "deactivate", G_CALLBACK(OnDeactivate), &state);
    gtk_widget_show_all(state.menu);
    GdkRectangle at = {topLeft.h, topLeft.v, 1, 1};
    sPopUp = &state;
    gtk_menu_popup_at_rect(GTK_MENU(state.menu), gdk_get_default_root_window(), &at,
                           GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
    GList* children = gtk_container_get_children(GTK_CONTAINER(state.menu));
    if (GList* under = g_list_nth(children, guint(std::max<SInt16>(item, 1) - 1)))
        gtk_menu_shell_select_item(GTK_MENU_SHELL(state.menu), GTK_WIDGET(under->data));
    g_list_free(children);
    // GTK drops a popup whose pointer and keyboard grab fail, without a word: the menu is not
    // shown then and the answer is no choice.
    GtkWidget* shown = gtk_widget_get_toplevel(state.menu);
    // The program's windows and repeaters go on while the menu is up.
    StNestedLoopTicker ticker;
    while (!state.done && gtk_widget_get_visible(shown)) {
        EventsPump();
        if (!state.done) EventsWaitForActivity(1);
    }
    sPopUp = nullptr;
    gtk_widget_destroy(state.menu);
    g_object_unref(state.menu);
    return state.choice;
}

} // namespace

bool MenusUseGtk() {
    if (!WindowsOnDisplay()) return false;
    InstallMenuBackend({Changed, RebuildNow, PopUp});
    return true;
}

void MenusAttachMenuBar(WindowRef window) {
    GtkBox* top = GetWindowGtkTopBox(window);
    if (top == nullptr || GetWindowGtkMenuBar(window) != nullptr) return;
    GtkWidget* bar = gtk_menu_bar_new();
    g_signal_connect(bar, "destroy", G_CALLBACK(OnBarDestroyed), nullptr);
    gtk_box_pack_start(top, bar, FALSE, FALSE, 0);
    sBars.push_back({window, bar});
    Fill(bar);
}

void MenusDetachMenuBar(WindowRef window) {
    if (GtkMenuBar* bar = GetWindowGtkMenuBar(window)) gtk_widget_destroy(GTK_WIDGET(bar));
}

GtkMenuBar* GetWindowGtkMenuBar(WindowRef window) {
    for (const Bar& bar : sBars)
        if (bar.window == window) return GTK_MENU_BAR(bar.bar);
    return nullptr;
}

GtkMenu* MenusGtkOpenPopUp() {
    return sPopUp != nullptr ? GTK_MENU(sPopUp->menu) : nullptr;
}
