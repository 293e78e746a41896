// The widgets of a dialog's own items where its window has a display: static texts as labels
// (the parameter texts put in place), edit texts as entries whose typing writes the item's
// text handle, the alert's icon as a themed image; control items have their controls' widgets,
// the default button marked as such. User items, pictures and icons draw into the port. Where
// the dialog has an item-hit procedure, the user's clicks on control widgets and typing into
// entries call it.

#include "Platform/Dialogs/DialogItemWidgets.h"
#include "Platform/Dialogs/DialogRecord.h"

#include "Platform/Controls/ControlsGtk.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/WindowsGtk.h"

#include <cstring>
#include <vector>

namespace {

// Gives an item's text as UTF-8 for GTK. Both strings are Pascal strings, so byte 0 is the length
// and the characters start at byte 1. Only static text goes through SubstituteParamText; edit text
// is shown as stored, since Typed writes the entry's content back into the same handle.
std::string ShownText(const DialogItem& item) {
    Str255 raw, shown;
    GetDialogItemText(item.text, raw);
    if ((item.type & 0x7F) == statText) {
        SubstituteParamText(raw, shown);
        return MacRomanToUTF8(std::string(reinterpret_cast<const char*>(shown + 1), shown[0]));
    }
    return MacRomanToUTF8(std::string(reinterpret_cast<const char*>(raw + 1), raw[0]));
}

// Holds one slot per dialog item in mWidgets, null where the item gets no label or entry of its
// own, so an item's index is also its widget's index. Changes flow from the dialog to the widgets
// through ItemChanged, and from the user to the dialog through Typed and Clicked, which both end
// in Hit.
class DialogWidgets : public DialogView {
public:
    explicit DialogWidgets(OpaqueDialogPtr& dialog) : mDialog(dialog) {
        // Sized before the loop because ItemChanged, called inside it, already looks widgets up by
        // index.
        mWidgets.resize(dialog.items.size(), nullptr);
        for (size_t i = 0; i < dialog.items.size(); ++i) {
            const DialogItem& item = dialog.items[i];
            // The mask drops the itemDisable bit: a disabled static text of type 136 gives 136 &
            // 0x7F = 8, which is statText.
            const SInt16 kind = SInt16(item.type & 0x7F);
            GtkWidget* widget = nullptr;
            if (kind == statText) {
                widget = gtk_label_new("");
                gtk_label_set_line_wrap(GTK_LABEL(widget), TRUE);
                gtk_label_set_xalign(GTK_LABEL(widget), 0);
                gtk_label_set_yalign(GTK_LABEL(widget), 0);
            } else if (kind == editText) {
                widget = gtk_entry_new();
                ControlsGtk::Compact(widget);
                g_signal_connect(widget, "changed", G_CALLBACK(Typed), this);
            }
            if (widget != nullptr) {
                // Turns the floating reference into one this view owns, so the pointer stays valid
                // until the destructor's unref even if the container lets go of the widget.
                g_object_ref_sink(widget);
                mWidgets[i] = widget;
            }
            if (GtkWidget* control = ControlsGtk::WidgetOf(item.control)) {
                // Stores the item number, which counts from 1, for Clicked to read back: the item
                // at index 0 is stored as 1.
                g_object_set_data(G_OBJECT(control), kItemKey, GINT_TO_POINTER(int(i + 1)));
                g_signal_connect(control, "clicked", G_CALLBACK(Clicked), this);
                mControls.push_back(control);
            }
            ItemChanged(dialog, i);
        }
    }
    // Every handler connected with this as its data has to go before the view does, or a later
    // signal would call into a deleted object.
    ~DialogWidgets() override {
        // Control widgets are not owned here, so they only lose their handler and are neither
        // destroyed nor unreferenced.
        for (GtkWidget* control : mControls)
            g_signal_handlers_disconnect_by_data(control, this);
        for (GtkWidget* widget : mWidgets) {
            if (widget == nullptr) continue;
            g_signal_handlers_disconnect_by_data(widget, this);
            // Destroying takes the widget out of its container; the view's own reference keeps the
            // memory valid until the unref that follows.
            gtk_widget_destroy(widget);
            g_object_unref(widget);
        }
        if (mIcon != nullptr) {
            gtk_widget_destroy(mIcon);
            g_object_unref(mIcon);
        }
    }

    void ItemChanged(const OpaqueDialogPtr& dialog, size_t index) override {
        ShowIcon(dialog);
        if (index >= dialog.items.size()) return;
        const DialogItem& item = dialog.items[index];
        if (item.control != nullptr) {
            if (GtkWidget* button = ControlsGtk::WidgetOf(item.control)) {
                GtkStyleContext* style = gtk_widget_get_style_context(button);
                // Items count from 1, hence index + 1. The class is also removed in the other
                // case, so a button that stops being the default loses its look the next time it
                // is updated.
                if (DialogItemIndex(index + 1) == dialog.defaultItem)
                    gtk_style_context_add_class(style, GTK_STYLE_CLASS_SUGGESTED_ACTION);
                else
                    gtk_style_context_remove_class(style, GTK_STYLE_CLASS_SUGGESTED_ACTION);
            }
            return;
        }
        GtkWidget* widget = index < mWidgets.size() ? mWidgets[index] : nullptr;
        if (widget == nullptr) return;
        const std::string text = ShownText(item);
        // Setting an entry's text emits "changed"; the flag makes Typed ignore it, so an update by
        // the program is neither written back nor reported as a hit.
        mUpdating = true;
        if (GTK_IS_LABEL(widget) && text != gtk_label_get_text(GTK_LABEL(widget)))
            gtk_label_set_text(GTK_LABEL(widget), text.c_str());
        // Setting only a differing text leaves the cursor and selection alone when the entry
        // already shows it.
        if (GTK_IS_ENTRY(widget) && text != gtk_entry_get_text(GTK_ENTRY(widget)))
            gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
        mUpdating = false;
        // Labels stay sensitive even with itemDisable set, so a disabled static text is not drawn
        // greyed out.
        gtk_widget_set_sensitive(widget, (item.type & itemDisable) == 0 || GTK_IS_LABEL(widget));
        WindowsPlaceWidget(dialog.window, widget, &item.rect);
        // A text whose rectangle is empty shows nothing.
        gtk_widget_set_visible(widget, !item.hidden && item.rect.bottom > item.rect.top);
    }

    GtkWidget* WidgetAt(size_t index) const {
        return index < mWidgets.size() ? mWidgets[index] : nullptr;
    }

    void Focus(const OpaqueDialogPtr& dialog, size_t index) override {
        GtkWidget* widget = index < mWidgets.size() ? mWidgets[index] : nullptr;
        if (widget == nullptr || !GTK_IS_ENTRY(widget)) return;
        gtk_widget_grab_focus(widget);
        // The selection comes from the dialog's text edit record and is set after the focus grab,
        // because an entry may select its whole text on gaining focus.
        gtk_editable_select_region(GTK_EDITABLE(widget), dialog.te.selStart, dialog.te.selEnd);
    }

private:
    static constexpr const char* kItemKey = "bm-dialog-item";

    // A click the user made on the widget (a button let go over it, or a key while it has the
    // focus), not one the program's changes of the item make.
    static bool ByUser(GtkWidget* widget) {
        // Returns a copy that must be freed, or null when no event is being handled, as when the
        // program itself triggers the signal from idle code.
        GdkEvent* event = gtk_get_current_event();
        if (event == nullptr) return false;
        bool user = false;
        switch (event->type) {
        case GDK_BUTTON_RELEASE:
            user = gtk_get_event_widget(event) == widget;
            break;
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
            user = gtk_widget_has_focus(widget);
            break;
        default:
            break;
        }
        gdk_event_free(event);
        return user;
    }

    // Reports an item to the dialog's procedure, with the item counted from 1. Calls made while
    // the procedure is running are dropped, so it is never re-entered through this view.
    void Hit(DialogItemIndex item) {
        // What the procedure does to other items does not hit them.
        if (mDialog.itemHit == nullptr || mHitting) return;
        mHitting = true;
        mDialog.itemHit(&mDialog, item);
        mHitting = false;
    }

    static void Clicked(GtkWidget* widget, gpointer self) {
        if (!ByUser(widget)) return;
        static_cast<DialogWidgets*>(self)->Hit(
            DialogItemIndex(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), kItemKey))));
    }

    // Finds the entry's item by its place in mWidgets, stores the new text in the item's handle
    // and then reports the hit, so the procedure already sees the typed text.
    static void Typed(GtkEditable* entry, gpointer self) {
        auto* view = static_cast<DialogWidgets*>(self);
        if (view->mUpdating) return;
        for (size_t i = 0; i < view->mWidgets.size(); ++i) {
            if (view->mWidgets[i] != GTK_WIDGET(entry)) continue;
            std::string text = UTF8ToMacRoman(gtk_entry_get_text(GTK_ENTRY(entry)));
            // A Pascal string's length byte holds at most 255, so a text of 300 characters keeps
            // its first 255 in the handle. The cut comes after conversion, when each character is
            // one byte.
            if (text.size() > 255) text.resize(255);
            Str255 s;
            s[0] = UInt8(text.size());
            std::memcpy(s + 1, text.data(), text.size());
            view->mUpdating = true;
            SetDialogItemText(view->mDialog.items[i].text, s);
            view->mUpdating = false;
            view->Hit(DialogItemIndex(i + 1));
            return;
        }
    }

    // Creates the icon at most once; a negative alertIcon means none. Once made, the image is kept
    // even if alertIcon changes later.
    void ShowIcon(const OpaqueDialogPtr& dialog) {
        if (mIcon != nullptr || dialog.alertIcon < 0) return;
        static const char* const kNames[] = {"dialog-error", "dialog-information",
                                             "dialog-warning"};
        // The remainder keeps the index inside the three names: 1 gives "dialog-information", and
        // so does 4.
        mIcon = gtk_image_new_from_icon_name(kNames[dialog.alertIcon % 3], GTK_ICON_SIZE_DIALOG);
        g_object_ref_sink(mIcon);
        // In the order top, left, bottom, right, this is a square of 32 by 32 placed 20 from the
        // left and 10 from the top.
        const Rect place{10, 20, 42, 52};
        WindowsPlaceWidget(dialog.window, mIcon, &place);
        gtk_widget_show(mIcon);
    }

    // A reference, not a copy: the dialog record has to outlive this view.
    OpaqueDialogPtr& mDialog;
    std::vector<GtkWidget*> mWidgets;
    std::vector<GtkWidget*> mControls;
    GtkWidget* mIcon = nullptr;
    bool mUpdating = false;
    bool mHitting = false;
};

} // namespace

// Answers for an item counted from 1. A control's widget wins over the view's own, and null comes
// back for an item outside the list or one with no widget.
GtkWidget* GetDialogItemWidget(DialogRef dialog, DialogItemIndex item) {
    if (GetDialogWindow(dialog) == nullptr || item < 1 || size_t(item) > dialog->items.size())
        return nullptr;
    if (ControlRef control = dialog->items[size_t(item - 1)].control)
        return ControlsGtk::WidgetOf(control);
    // The cast gives null both for a dialog without a view and for a view of another class.
    auto* view = dynamic_cast<DialogWidgets*>(dialog->view);
    return view != nullptr ? view->WidgetAt(size_t(item - 1)) : nullptr;
}

namespace DialogsGtk {

// The view comes from new and passes to the caller. Null means the window has no container to
// place widgets in.
DialogView* MakeView(OpaqueDialogPtr& dialog) {
    if (GetWindowGtkFixed(dialog.window) == nullptr) return nullptr;
    return new DialogWidgets(dialog);
}

} // namespace DialogsGtk
