// The GTK side of toolbars: a GtkToolbar in the window's box above the content, under the menu
// bar, its context menu of display modes, and the customizing dialog.

#include "Platform/Events/EventsGdk.h"
#include "Platform/HIToolbar/HIToolbarRecord.h"
#include "Platform/Quartz/CGObjects.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <algorithm>

// Create allocates this and ToolbarDestroyed frees it, so a non-null `gtk` in the toolbar's record
// means that its widget exists. The functions below test that pointer before they touch any
// widget.
struct ToolbarGtk {
    // Borrowed: the window's box holds the widget, and its "destroy" signal ends this struct.
    GtkWidget* toolbar = nullptr;
    // Null while no customizing dialog is open; DialogDestroyed clears it.
    GtkWidget* dialog = nullptr;
    // An owned reference, made at the first Customize and kept when the dialog closes, so that the
    // next dialog fills the same store again.
    GtkListStore* rows = nullptr;
};

namespace {

// InstallStyle spells this class out in its selectors, so the two have to change together.
constexpr const char* kStyleClass = "brindlemark-toolbar";
// The names under which Create and Rebuild hang the toolbar's and the items' records on their
// widgets, as bare pointers without a reference.
constexpr const char* kToolbarKey = "brindlemark-hitoolbar";
constexpr const char* kItemKey = "brindlemark-hitoolbar-item";

// The rows of the customizing dialog.
enum Column { kShown, kLabel, kIdentifier, kColumns };

// Tight padding and small labels, so that the items fit the heights of the modes and sizes.
void InstallStyle() {
    // The provider applies to the whole screen, so one installation serves the toolbars of all
    // windows; a second would only stack the same rules again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css,
                                    ".brindlemark-toolbar { padding: 0 2px; }"
                                    ".brindlemark-toolbar button { padding: 1px 2px; "
                                    "min-height: 0; min-width: 0; }"
                                    ".brindlemark-toolbar label { font-size: 10px; }",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference to the provider, so the rules stay in force after this
    // one is dropped.
    g_object_unref(css);
}

// The side of the square icon in pixels. The default size counts as normal, so it gives 32 as
// well.
int IconSize(HIToolbarRef toolbar) {
    return toolbar->size == kHIToolbarDisplaySizeSmall ? 24 : 32;
}

GtkToolbarStyle StyleOf(HIToolbarDisplayMode mode) {
    switch (mode) {
    case kHIToolbarDisplayModeIconOnly:
        return GTK_TOOLBAR_ICONS;
    case kHIToolbarDisplayModeLabelOnly:
        return GTK_TOOLBAR_TEXT;
    // The default mode lands here together with icon and label, which is why PopUpMenu ticks "Icon
    // & Text" for it.
    default:
        return GTK_TOOLBAR_BOTH;
    }
}

// The image scaled to the icon size, or null without one.
GdkPixbuf* NewPixbuf(CGImageRef image, int side) {
    // An empty image counts as no image, and ShowItem then puts a blank of the same size in its
    // place.
    if (image == nullptr || image->pixels.get() == nullptr || image->width == 0 ||
        image->height == 0)
        return nullptr;
    GdkPixbuf* full = gdk_pixbuf_get_from_surface(image->pixels.get(), 0, 0, int(image->width),
                                                  int(image->height));
    if (full == nullptr) return nullptr;
    // Both sides become `side`, whatever the proportions: a 64 by 32 image comes out as 32 by 32
    // at the normal size. The caller owns the result.
    GdkPixbuf* scaled = gdk_pixbuf_scale_simple(full, side, side, GDK_INTERP_BILINEAR);
    g_object_unref(full);
    return scaled;
}

void Clicked(GtkToolButton*, gpointer data) {
    ToolbarRecord::SendCommand(static_cast<HIToolbarItemRef>(data));
}

// Brings an existing tool item up to date with its record. Both Rebuild and ItemChanged come
// through here, so a new button and a changed one look the same. The item's `toolbar` must be set,
// since the icon size is read from it.
void ShowItem(HIToolbarItemRef item, GtkToolItem* tool) {
    gtk_widget_set_sensitive(GTK_WIDGET(tool), item->enabled);
    // Separators and spaces are no tool buttons: they have neither label nor icon, and only their
    // sensitivity follows the record.
    if (!GTK_IS_TOOL_BUTTON(tool)) return;
    GtkToolButton* button = GTK_TOOL_BUTTON(tool);
    gtk_tool_button_set_label(button, CFStringToUTF8(item->label).c_str());
    GtkWidget* icon = nullptr;
    if (GdkPixbuf* pixbuf = NewPixbuf(item->image, IconSize(item->toolbar))) {
        icon = gtk_image_new_from_pixbuf(pixbuf);
        g_object_unref(pixbuf);
    } else {
        // Room of the icon's size, so that an item without a picture lines up with the others.
        icon = gtk_image_new();
        gtk_widget_set_size_request(icon, IconSize(item->toolbar), IconSize(item->toolbar));
    }
    // ItemChanged has no show_all after it, so the new icon has to be shown here or it would stay
    // hidden.
    gtk_widget_show(icon);
    gtk_tool_button_set_icon_widget(button, icon);
}

// Makes the bare widget for an item; label, icon and sensitivity come from ShowItem afterwards.
// The three standard items share one GTK class: the separator draws its line, the space is a blank
// 16 pixels wide, and the flexible space is the same blank but expands into the room left over.
GtkToolItem* NewToolItem(HIToolbarItemRef item) {
    const std::string& id = item->identifier;
    if (ToolbarRecord::IsStandard(id)) {
        GtkToolItem* separator = gtk_separator_tool_item_new();
        const bool line = id == CFStringToUTF8(kHIToolbarSeparatorIdentifier);
        gtk_separator_tool_item_set_draw(GTK_SEPARATOR_TOOL_ITEM(separator), line);
        if (!line) gtk_widget_set_size_request(GTK_WIDGET(separator), 16, -1);
        gtk_tool_item_set_expand(separator,
                                 id == CFStringToUTF8(kHIToolbarFlexibleSpaceIdentifier));
        return separator;
    }
    GtkToolItem* button = gtk_tool_button_new(nullptr, nullptr);
    // The keys stay the window's: no item takes the focus.
    if (GtkWidget* inner = gtk_bin_get_child(GTK_BIN(button)))
        gtk_widget_set_can_focus(inner, FALSE);
    // The handler gets the bare item pointer, so the button has to be gone before the item is.
    g_signal_connect(button, "clicked", G_CALLBACK(Clicked), item);
    return button;
}

void ApplyLook(HIToolbarRef toolbar) {
    GtkWidget* widget = toolbar->gtk->toolbar;
    gtk_toolbar_set_style(GTK_TOOLBAR(widget), StyleOf(toolbar->mode));
    // The width of -1 leaves that side to GTK; only the height is requested.
    gtk_widget_set_size_request(widget, -1, ToolbarRecord::Height(toolbar));
}

// The context menu's choices.
void ChooseMode(GtkCheckMenuItem* choice, gpointer data) {
    // Changing a radio choice emits "toggled" on the item switched off as well as on the one
    // switched on. Only the one switched on carries the new mode.
    if (!gtk_check_menu_item_get_active(choice)) return;
    auto* toolbar = static_cast<HIToolbarRef>(data);
    const auto mode = HIToolbarDisplayMode(
        GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(choice), "brindlemark-mode")));
    if (mode != toolbar->mode) ToolbarRecord::SetLook(toolbar, mode, toolbar->size);
}

// Clearing the tick sets the normal size explicitly, even if the toolbar had the default size
// before the menu was used.
void ChooseSmall(GtkCheckMenuItem* choice, gpointer data) {
    auto* toolbar = static_cast<HIToolbarRef>(data);
    ToolbarRecord::SetLook(toolbar, toolbar->mode,
                           gtk_check_menu_item_get_active(choice) ? kHIToolbarDisplaySizeSmall
                                                                  : kHIToolbarDisplaySizeNormal);
}

void ChooseCustomize(GtkMenuItem*, gpointer data) {
    ToolbarGtkSide::Customize(static_cast<HIToolbarRef>(data));
}

// Builds a new menu for each request, so that its ticks and its "Customize Toolbar…" entry match
// the toolbar's present state.
gboolean PopUpMenu(GtkToolbar* widget, gint, gint, gint, gpointer data) {
    auto* toolbar = static_cast<HIToolbarRef>(data);
    GtkWidget* menu = gtk_menu_new();
    gtk_widget_set_name(menu, "toolbar-context-menu");
    GSList* group = nullptr;
    const struct {
        const char* text;
        HIToolbarDisplayMode mode;
    } modes[] = {{"Icon & Text", kHIToolbarDisplayModeIconAndLabel},
                 {"Icon Only", kHIToolbarDisplayModeIconOnly},
                 {"Text Only", kHIToolbarDisplayModeLabelOnly}};
    // No radio item stands for the default mode, so it is shown as the one it looks like.
    const HIToolbarDisplayMode current = toolbar->mode == kHIToolbarDisplayModeDefault
                                             ? kHIToolbarDisplayModeIconAndLabel
                                             : toolbar->mode;
    for (const auto& m : modes) {
        GtkWidget* choice = gtk_radio_menu_item_new_with_label(group, m.text);
        // The group list changes as an item joins, so it is read again for the next one.
        group = gtk_radio_menu_item_get_group(GTK_RADIO_MENU_ITEM(choice));
        g_object_set_data(G_OBJECT(choice), "brindlemark-mode", GUINT_TO_POINTER(m.mode));
        // Set before the handler is connected, so that ticking the current mode does not count as
        // a choice. With icon only, ticking the second item still switches off the first, whose
        // handler is already connected; ChooseMode returns at once because that item is now
        // inactive.
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(choice), m.mode == current);
        g_signal_connect(choice, "toggled", G_CALLBACK(ChooseMode), toolbar);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), choice);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
    GtkWidget* small = gtk_check_menu_item_new_with_label("Use Small Size");
    // Here too the tick comes before the handler; otherwise opening the menu on a small toolbar
    // would call SetLook.
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(small),
                                   toolbar->size == kHIToolbarDisplaySizeSmall);
    g_signal_connect(small, "toggled", G_CALLBACK(ChooseSmall), toolbar);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), small);
    if ((toolbar->attributes & kHIToolbarIsConfigurable) != 0) {
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
        GtkWidget* customize = gtk_menu_item_new_with_label("Customize Toolbar…");
        g_signal_connect(customize, "activate", G_CALLBACK(ChooseCustomize), toolbar);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), customize);
    }
    gtk_widget_show_all(menu);
    // The menu goes with the toolbar, or when the next one replaces it.
    if (GtkWidget* old = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(widget), "menu")))
        gtk_widget_destroy(old);
    gtk_menu_attach_to_widget(GTK_MENU(menu), GTK_WIDGET(widget), nullptr);
    g_object_set_data(G_OBJECT(widget), "menu", menu);
    // At the click; without one (the menu's key), under the toolbar's corner.
    if (GdkEvent* event = gtk_get_current_event()) {
        gtk_menu_popup_at_pointer(GTK_MENU(menu), event);
        gdk_event_free(event);
    } else {
        gtk_menu_popup_at_widget(GTK_MENU(menu), GTK_WIDGET(widget), GDK_GRAVITY_SOUTH_WEST,
                                 GDK_GRAVITY_NORTH_WEST, nullptr);
    }
    // TRUE tells GTK that the request was handled.
    return TRUE;
}

// The one place where the GTK side is taken down, whether Destroy was called or the window took
// its widgets with it.
void ToolbarDestroyed(GtkWidget*, gpointer data) {
    auto* toolbar = static_cast<HIToolbarRef>(data);
    ToolbarGtk* gtk = toolbar->gtk;
    if (gtk == nullptr) return;
    // Cleared before the dialog is destroyed: DialogDestroyed runs during that call and must find
    // null here, not the struct about to be deleted.
    toolbar->gtk = nullptr;
    if (gtk->dialog != nullptr) gtk_widget_destroy(gtk->dialog);
    if (gtk->rows != nullptr) g_object_unref(gtk->rows);
    delete gtk;
    // The tool items go with the toolbar widget. With these pointers cleared, ItemChanged returns
    // early instead of reaching a dead widget.
    for (HIToolbarItemRef item : toolbar->items)
        item->widget = nullptr;
    ToolbarRecord::WindowGone(toolbar);
}

// The customizing dialog.

std::string LabelOf(HIToolbarRef toolbar, const std::string& identifier) {
    if (identifier == CFStringToUTF8(kHIToolbarSeparatorIdentifier)) return "Separator";
    if (identifier == CFStringToUTF8(kHIToolbarSpaceIdentifier)) return "Space";
    if (identifier == CFStringToUTF8(kHIToolbarFlexibleSpaceIdentifier)) return "Flexible Space";
    std::string label;
    if (HIToolbarItemRef item = ToolbarRecord::NewItem(toolbar, identifier)) {
        label = CFStringToUTF8(item->label);
        CFRelease(item);
    }
    return label.empty() ? identifier : label;
}

void AddRow(HIToolbarRef toolbar, const std::string& identifier, bool shown) {
    GtkTreeIter row;
    gtk_list_store_append(toolbar->gtk->rows, &row);
    // The store copies both strings, so LabelOf's temporary may end with this statement. The -1
    // closes the column list.
    gtk_list_store_set(toolbar->gtk->rows, &row, kShown, shown, kLabel,
                       LabelOf(toolbar, identifier).c_str(), kIdentifier, identifier.c_str(), -1);
}

// The items shown, in their order, then the allowed ones not shown (and one of each standard
// item) in the delegate's order.
void FillRows(HIToolbarRef toolbar) {
    gtk_list_store_clear(toolbar->gtk->rows);
    const std::vector<std::string> shown = ToolbarRecord::Identifiers(toolbar);
    for (const std::string& identifier : shown)
        AddRow(toolbar, identifier, true);
    for (const std::string& identifier :
         ToolbarRecord::AskIdentifiers(toolbar, kEventToolbarGetAllowedIdentifiers))
        if (ToolbarRecord::IsStandard(identifier) ||
            std::find(shown.begin(), shown.end(), identifier) == shown.end())
            AddRow(toolbar, identifier, false);
}

// The rows' arrangement becomes the toolbar's.
void ApplyRows(HIToolbarRef toolbar) {
    std::vector<std::string> identifiers;
    GtkTreeModel* model = GTK_TREE_MODEL(toolbar->gtk->rows);
    GtkTreeIter row;
    for (gboolean more = gtk_tree_model_get_iter_first(model, &row); more;
         more = gtk_tree_model_iter_next(model, &row)) {
        gboolean shown = FALSE;
        gchar* identifier = nullptr;
        // The string comes back as a copy, which is freed below after `identifiers` has made its
        // own.
        gtk_tree_model_get(model, &row, kShown, &shown, kIdentifier, &identifier, -1);
        if (shown) identifiers.emplace_back(identifier);
        g_free(identifier);
    }
    ToolbarRecord::SetItems(toolbar, identifiers, true);
}

// The renderer only reports the click; the tick changes because the store's value is flipped here.
// `path` is the row's position as text, so "2" is the third row.
void Toggled(GtkCellRendererToggle*, gchar* path, gpointer data) {
    auto* toolbar = static_cast<HIToolbarRef>(data);
    GtkTreeIter row;
    if (!gtk_tree_model_get_iter_from_string(GTK_TREE_MODEL(toolbar->gtk->rows), &row, path))
        return;
    gboolean shown = FALSE;
    gtk_tree_model_get(GTK_TREE_MODEL(toolbar->gtk->rows), &row, kShown, &shown, -1);
    gtk_list_store_set(toolbar->gtk->rows, &row, kShown, !shown, -1);
    ApplyRows(toolbar);
}

GtkTreeView* RowsView(HIToolbarRef toolbar) {
    return GTK_TREE_VIEW(g_object_get_data(G_OBJECT(toolbar->gtk->dialog), "rows-view"));
}

// Swaps the selected row with its neighbour, ticked or not. With A ticked, B unticked and C
// ticked, moving C up once gives A, C, B and the toolbar still reads A, C; a second move gives C,
// A.
void Move(HIToolbarRef toolbar, bool up) {
    GtkTreeIter row;
    GtkTreeModel* model = nullptr;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(RowsView(toolbar)), &model,
                                         &row))
        return;
    // The step is made on a copy, because a failed step at either end of the list invalidates the
    // iterator it was given.
    GtkTreeIter other = row;
    if (!(up ? gtk_tree_model_iter_previous(model, &other)
             : gtk_tree_model_iter_next(model, &other)))
        return;
    gtk_list_store_swap(toolbar->gtk->rows, &row, &other);
    ApplyRows(toolbar);
}

// The numbers 1 to 3 are those given to the buttons in NewDialog, and GTK's own responses are
// negative, so they cannot clash. These three leave the dialog open; Done and the window's close
// button reach the default case.
void Responded(GtkDialog* dialog, gint response, gpointer data) {
    auto* toolbar = static_cast<HIToolbarRef>(data);
    switch (response) {
    case 1:
        Move(toolbar, true);
        break;
    case 2:
        Move(toolbar, false);
        break;
    case 3:
        ToolbarRecord::SetItems(
            toolbar, ToolbarRecord::AskIdentifiers(toolbar, kEventToolbarGetDefaultIdentifiers),
            true);
        // Follows SetItems because the rows are read from the toolbar's current items; filled
        // earlier, they would show the old set.
        FillRows(toolbar);
        break;
    default:
        gtk_widget_destroy(GTK_WIDGET(dialog));
        break;
    }
}

void DialogDestroyed(GtkWidget*, gpointer data) {
    auto* toolbar = static_cast<HIToolbarRef>(data);
    if (toolbar->gtk != nullptr) toolbar->gtk->dialog = nullptr;
}

// Needs `rows` to exist already. The view takes its own reference to the store, so closing the
// dialog leaves the toolbar's reference intact.
GtkWidget* NewDialog(HIToolbarRef toolbar) {
    GtkWidget* dialog = gtk_dialog_new_with_buttons(
        "Customize Toolbar", GetWindowGtkWindow(toolbar->window), GTK_DIALOG_DESTROY_WITH_PARENT,
        "Move _Up", 1, "Move _Down", 2, "_Restore Default Set", 3, "_Done", GTK_RESPONSE_CLOSE,
        nullptr);
    gtk_widget_set_name(dialog, "customize-toolbar");
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(toolbar->gtk->rows));
    gtk_widget_set_name(view, "toolbar-items");
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    GtkCellRenderer* toggle = gtk_cell_renderer_toggle_new();
    g_signal_connect(toggle, "toggled", G_CALLBACK(Toggled), toolbar);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Shown", toggle, "active",
                                                kShown, nullptr);
    gtk_tree_view_insert_column_with_attributes(
        GTK_TREE_VIEW(view), -1, "Item", gtk_cell_renderer_text_new(), "text", kLabel, nullptr);
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_widget_set_size_request(scroller, 280, 360);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), scroller, TRUE,
                       TRUE, 0);
    // RowsView fetches the view under this name when Move needs the selection.
    g_object_set_data(G_OBJECT(dialog), "rows-view", view);
    g_signal_connect(dialog, "response", G_CALLBACK(Responded), toolbar);
    g_signal_connect(dialog, "destroy", G_CALLBACK(DialogDestroyed), toolbar);
    return dialog;
}

} // namespace

namespace ToolbarGtkSide {

bool OnDisplay(WindowRef window) {
    return GetWindowGtkTopBox(window) != nullptr;
}

// Does nothing when the widget already exists, or when the toolbar has no window or the window no
// box to hold it.
void Create(HIToolbarRef toolbar) {
    if (toolbar->gtk != nullptr || toolbar->window == nullptr) return;
    GtkBox* top = GetWindowGtkTopBox(toolbar->window);
    if (top == nullptr) return;
    InstallStyle();
    // Set before Rebuild and SetVisible below, which both return early without it.
    toolbar->gtk = new ToolbarGtk;
    GtkWidget* widget = gtk_toolbar_new();
    toolbar->gtk->toolbar = widget;
    gtk_widget_set_name(widget, "main-toolbar");
    g_object_set_data(G_OBJECT(widget), kToolbarKey, toolbar);
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), kStyleClass);
    // Keeps a show_all on the window from revealing a toolbar that is meant to be hidden;
    // SetVisible alone decides.
    gtk_widget_set_no_show_all(widget, TRUE);
    // Its clicks are its items' (and its context menu's), never the program's.
    EventsGdkMarkWidgetArea(widget);
    g_signal_connect(widget, "popup-context-menu", G_CALLBACK(PopUpMenu), toolbar);
    g_signal_connect(widget, "destroy", G_CALLBACK(ToolbarDestroyed), toolbar);
    // Packed from the bottom, so that it stays under a menu bar that comes later.
    gtk_box_pack_end(top, widget, FALSE, FALSE, 0);
    Rebuild(toolbar);
    SetVisible(toolbar, toolbar->visible);
}

// Destroying the widget runs ToolbarDestroyed, so WindowGone is called on this path too.
void Destroy(HIToolbarRef toolbar) {
    if (toolbar->gtk == nullptr) return;
    gtk_widget_destroy(toolbar->gtk->toolbar); // ToolbarDestroyed frees the rest
    toolbar->gtk = nullptr;
}

void SetVisible(HIToolbarRef toolbar, bool visible) {
    if (toolbar->gtk == nullptr) return;
    gtk_widget_set_visible(toolbar->gtk->toolbar, visible);
}

// Throws away all tool items and makes new ones in the order of `items`.
void Rebuild(HIToolbarRef toolbar) {
    if (toolbar->gtk == nullptr) return;
    GtkWidget* widget = toolbar->gtk->toolbar;
    // This list is a copy of the container's, so destroying the children does not disturb the
    // walk; the list itself still has to be freed.
    GList* old = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = old; child != nullptr; child = child->next)
        gtk_widget_destroy(GTK_WIDGET(child->data));
    g_list_free(old);
    ApplyLook(toolbar);
    for (HIToolbarItemRef item : toolbar->items) {
        GtkToolItem* tool = NewToolItem(item);
        g_object_set_data(G_OBJECT(tool), kItemKey, item);
        item->widget = tool;
        ShowItem(item, tool);
        gtk_toolbar_insert(GTK_TOOLBAR(widget), tool, -1);
        gtk_widget_show_all(GTK_WIDGET(tool));
    }
}

// Updates one item in place. An item that stands in no toolbar, or whose toolbar has no widget, is
// skipped; Rebuild reads its record when a widget is made.
void ItemChanged(HIToolbarItemRef item) {
    if (item->widget == nullptr || item->toolbar == nullptr || item->toolbar->gtk == nullptr)
        return;
    ShowItem(item, GTK_TOOL_ITEM(item->widget));
}

// A dialog already open is brought to the front with its rows as they stand; otherwise the rows
// are filled afresh and a new dialog is built on them.
bool Customize(HIToolbarRef toolbar) {
    if (toolbar->gtk == nullptr) return false;
    if (toolbar->gtk->dialog == nullptr) {
        // The types follow the order of Column: shown, label, identifier.
        if (toolbar->gtk->rows == nullptr)
            toolbar->gtk->rows =
                gtk_list_store_new(kColumns, G_TYPE_BOOLEAN, G_TYPE_STRING, G_TYPE_STRING);
        FillRows(toolbar);
        toolbar->gtk->dialog = NewDialog(toolbar);
    }
    gtk_widget_show_all(toolbar->gtk->dialog);
    gtk_window_present(GTK_WINDOW(toolbar->gtk->dialog));
    return true;
}

} // namespace ToolbarGtkSide
