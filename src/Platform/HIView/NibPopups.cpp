// Popup buttons: a combo box showing a menu record's items (their text, enabling, mark and font)
// whose choice is the control's value and a command of the menu.

#include "Platform/HIView/NibControlRecord.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>

#include <string>

namespace {

enum Column { kMarkup, kSensitive, kColumns };

std::string PascalToString(const Str255 text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The item's text in its font (the family's name, as fontconfig knows it), after its mark.
std::string Markup(const MenuItemRecord& item) {
    std::string text = MacRomanToUTF8(item.text);
    if (item.mark != noMark) text = (item.mark == checkMark ? "\u2713 " : "\u2022 ") + text;
    gchar* escaped = g_markup_escape_text(text.c_str(), -1);
    std::string markup = escaped;
    g_free(escaped);
    if (item.fontID != 0) {
        Str255 name{};
        GetFontName(item.fontID, name);
        if (name[0] > 0) {
            gchar* family = g_markup_escape_text(MacRomanToUTF8(PascalToString(name)).c_str(), -1);
            markup = std::string("<span font_family=\"") + family + "\">" + markup + "</span>";
            g_free(family);
        }
    }
    return markup;
}

void Chosen(GtkComboBox* combo, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    NibControl* nib = view->nib;
    if (nib->updating > 0) return;
    const gint active = gtk_combo_box_get_active(combo);
    if (active < 0) return;
    view->value = active + 1;
    NibControls::Clicked(view, SInt16(view->value));
    if (!EventTargetRecord::IsLiveView(view)) return;
    MenuRef menu = IsValidMenu(nib->menu) ? nib->menu : nullptr;
    NibControls::SendCommand(view, kHICommandFromMenu, 0, menu, MenuItemIndex(view->value));
}

// The items the file gives the combo box become the popup's own menu.
MenuRef MenuOfItems(GtkComboBox* combo) {
    static MenuID nextID = 30000;
    const Str255 title = {0};
    MenuRef menu = NewMenu(nextID++, title);
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    GtkTreeIter at;
    for (gboolean more = model != nullptr && gtk_tree_model_get_iter_first(model, &at); more;
         more = gtk_tree_model_iter_next(model, &at)) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &at, 0, &text, -1);
        const std::string roman = UTF8ToMacRoman(text != nullptr ? text : "");
        g_free(text);
        Str255 item{};
        item[0] = UInt8(std::min<size_t>(roman.size(), 255));
        std::copy_n(roman.begin(), item[0], item + 1);
        AppendMenuItemText(menu, item);
    }
    return menu;
}

} // namespace

namespace NibControls {

void BindPopup(HIViewRef view) {
    GtkComboBox* combo = GTK_COMBO_BOX(view->widget);
    NibControl* nib = view->nib;
    nib->menu = MenuOfItems(combo);
    nib->ownsMenu = true;
    view->minimum = 1;
    view->value = gtk_combo_box_get_active(combo) + 1;
    GtkListStore* store = gtk_list_store_new(kColumns, G_TYPE_STRING, G_TYPE_BOOLEAN);
    gtk_combo_box_set_model(combo, GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_cell_layout_clear(GTK_CELL_LAYOUT(combo));
    GtkCellRenderer* cell = gtk_cell_renderer_text_new();
    // Long items are cut short rather than widening the popup past the window's layout.
    g_object_set(cell, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo), cell, TRUE);
    gtk_cell_layout_set_attributes(GTK_CELL_LAYOUT(combo), cell, "markup", kMarkup, "sensitive",
                                   kSensitive, nullptr);
    g_signal_connect(combo, "changed", G_CALLBACK(Chosen), view);
    ShowPopup(view);
}

// Called with the control's updates held: the model is filled again only when the menu changed.
void ShowPopup(HIViewRef view) {
    NibControl* nib = view->nib;
    // A menu the program disposed of leaves the popup empty.
    if (nib->menu != nullptr && !IsValidMenu(nib->menu)) {
        nib->menu = nullptr;
        nib->ownsMenu = false;
    }
    GtkComboBox* combo = GTK_COMBO_BOX(view->widget);
    const SInt32 count = nib->menu != nullptr ? CountMenuItems(nib->menu) : 0;
    if (!nib->maximumSet) view->maximum = count;
    const UInt32 generation = nib->menu != nullptr ? nib->menu->generation + 1 : 0;
    if (generation != nib->shownGeneration || generation == 0) {
        nib->shownGeneration = generation;
        GtkListStore* store = GTK_LIST_STORE(gtk_combo_box_get_model(combo));
        gtk_list_store_clear(store);
        for (SInt32 i = 0; i < count; ++i) {
            const MenuItemRecord& item = nib->menu->items[size_t(i)];
            GtkTreeIter at;
            gtk_list_store_append(store, &at);
            gtk_list_store_set(store, &at, kMarkup, Markup(item).c_str(), kSensitive,
                               gboolean(item.enabled && nib->menu->enabled), -1);
        }
    }
    const gint active = view->value >= 1 && view->value <= count ? view->value - 1 : -1;
    if (gtk_combo_box_get_active(combo) != active) gtk_combo_box_set_active(combo, active);
}

} // namespace NibControls
