// The widgets of controls: each shows its record and sets back what the widget would change by
// itself, except where the user moves an indicator (a scroll bar's or slider's thumb), whose
// new value the record takes as tracking the thumb would.

#include "Platform/Controls/ControlsGtk.h"

#include "Platform/Controls/ControlRecord.h"

#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/WindowsGtk.h"

namespace {

// Ties one GTK widget to one control record. State flows from the record to the widget through
// Show; the widget's own signals either restore the record's state (Toggled) or pass a moved thumb
// to SetControlValue (Moved), which comes back through Show. The record must outlive this object.
class ControlWidget : public ControlView {
public:
    ControlWidget(ControlRef control, GtkWidget* widget) : mControl(control), mWidget(widget) {
        // Takes a reference of our own, so the pointer stays valid even if the window destroys its
        // widgets first.
        g_object_ref_sink(mWidget);
        if (control->kind == radioButProc) {
            // A radio button alone in its group cannot be turned off; an unseen partner takes
            // the group's choice when the record's value is 0.
            mPartner = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(mWidget));
            g_object_ref_sink(mPartner);
        }
        // Check boxes and radio buttons are toggle buttons, and no widget is both a toggle button
        // and a range, so one handler id serves both cases.
        if (GTK_IS_TOGGLE_BUTTON(mWidget))
            mHandler = g_signal_connect(mWidget, "toggled", G_CALLBACK(Toggled), this);
        if (GTK_IS_BUTTON(mWidget))
            mClickGuard = g_signal_connect(mWidget, "clicked", G_CALLBACK(ClickedByShow), this);
        if (GTK_IS_RANGE(mWidget))
            mHandler = g_signal_connect(mWidget, "value-changed", G_CALLBACK(Moved), this);
    }
    ~ControlWidget() override {
        // Disconnected before the widget is destroyed, so no late signal reaches an object that is
        // going away.
        if (mHandler != 0) g_signal_handler_disconnect(mWidget, mHandler);
        if (mClickGuard != 0) g_signal_handler_disconnect(mWidget, mClickGuard);
        gtk_widget_destroy(mWidget);
        // Destroying takes the widget out of its window; this drops the reference taken in the
        // constructor.
        g_object_unref(mWidget);
        if (mPartner != nullptr) {
            gtk_widget_destroy(mPartner);
            g_object_unref(mPartner);
        }
    }

    void Show(const OpaqueControlRef& c) override {
        mShowing = true;
        // Without the block, setting the toggle or range below would emit the signal that leads
        // straight back into Show.
        if (mHandler != 0) g_signal_handler_block(mWidget, mHandler);
        std::string title = MacRomanToUTF8(c.title);
        // A popup's label is the text of its current item, not the control's title.
        if (c.kind == popupMenuProc && c.popupMenu != nullptr) {
            Str255 item;
            GetMenuItemText(c.popupMenu, MenuItemIndex(c.value), item);
            title = MacRomanToUTF8(std::string(reinterpret_cast<const char*>(item + 1), item[0]));
        }
        if (GTK_IS_BUTTON(mWidget)) gtk_button_set_label(GTK_BUTTON(mWidget), title.c_str());
        if (GTK_IS_TOGGLE_BUTTON(mWidget)) {
            const bool on = c.value != 0;
            // GTK lets a radio button go off only when another in its group goes on, so value 0
            // switches the partner on instead.
            if (mPartner != nullptr && !on)
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(mPartner), TRUE);
            else
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(mWidget), on);
        }
        if (GTK_IS_RANGE(mWidget)) {
            // The upper end is put one above the minimum when the two are equal, so the range is
            // never empty. A thumb dragged into that extra step is brought back, since the record
            // clamps the value.
            gtk_range_set_range(GTK_RANGE(mWidget), c.minimum,
                                c.maximum > c.minimum ? c.maximum : c.minimum + 1);
            gtk_range_set_value(GTK_RANGE(mWidget), c.value);
        }
        if (GTK_IS_PROGRESS_BAR(mWidget)) {
            // As a double, so the division keeps its fraction: 35 in 10 to 60 gives 25 / 50 = 0.5.
            // An empty range shows no progress.
            const double span = double(c.maximum) - c.minimum;
            gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(mWidget),
                                          span > 0 ? (c.value - c.minimum) / span : 0.0);
        }
        // Written only when the text differs, because setting an entry's text disturbs its cursor
        // and selection even if the text is the same.
        if (GTK_IS_ENTRY(mWidget) &&
            MacRomanToUTF8(c.title) != gtk_entry_get_text(GTK_ENTRY(mWidget)))
            gtk_entry_set_text(GTK_ENTRY(mWidget), title.c_str());
        gtk_widget_set_sensitive(mWidget, c.hilite != kControlInactivePart);
        // Only plain buttons, popups included, get the pressed look from hilite; on a toggle
        // button the active flag belongs to its checked state.
        if (GTK_IS_BUTTON(mWidget) && GTK_IS_TOGGLE_BUTTON(mWidget) == FALSE) {
            GtkStateFlags pressed = GTK_STATE_FLAG_ACTIVE;
            if (c.hilite != 0 && c.hilite != kControlInactivePart)
                gtk_widget_set_state_flags(mWidget, pressed, FALSE);
            else
                gtk_widget_unset_state_flags(mWidget, pressed);
        }
        WindowsPlaceWidget(c.owner, mWidget, &c.bounds);
        gtk_widget_set_visible(mWidget, c.visible);
        if (mHandler != 0) g_signal_handler_unblock(mWidget, mHandler);
        mShowing = false;
    }

    GtkWidget* Widget() const { return mWidget; }

private:
    // GTK has already flipped the button when this runs. Show puts the record's value back, so the
    // mark changes for good only when the program sets the value.
    static void Toggled(GtkWidget*, gpointer self) {
        auto* view = static_cast<ControlWidget*>(self);
        view->Show(*view->mControl);
    }
    // Setting a toggle's state from the record clicks it: no later handler takes that click
    // for the user's.
    static void ClickedByShow(GtkWidget* widget, gpointer self) {
        // GTK flips the toggle before connected handlers run, so stopping the signal here hides
        // the click but keeps the new state. A user's own click arrives with mShowing false and
        // goes on to later handlers.
        if (static_cast<ControlWidget*>(self)->mShowing)
            g_signal_stop_emission_by_name(widget, "clicked");
    }
    static void Moved(GtkRange* range, gpointer self) {
        auto* view = static_cast<ControlWidget*>(self);
        // The cast drops the fraction, so 41.7 is stored as 41, and the Show that follows moves
        // the thumb to that whole number.
        SetControlValue(view->mControl, SInt16(gtk_range_get_value(range)));
    }

    ControlRef mControl;
    GtkWidget* mWidget;
    // Set only for radio buttons. It is never placed in a window, so the reference held here keeps
    // it alive.
    GtkWidget* mPartner = nullptr;
    gulong mHandler = 0;
    gulong mClickGuard = 0;
    // True only while Show is running; ClickedByShow reads it to tell our clicks from the user's.
    bool mShowing = false;
};

GtkWidget* NewWidget(const OpaqueControlRef& c) {
    // Decided once, from the bounds at creation: 200 by 16 is horizontal, 16 by 200 vertical, and
    // a square counts as horizontal. Resizing the control later does not turn the widget.
    const bool wide = c.bounds.right - c.bounds.left >= c.bounds.bottom - c.bounds.top;
    const GtkOrientation orientation = wide ? GTK_ORIENTATION_HORIZONTAL : GTK_ORIENTATION_VERTICAL;
    switch (c.kind) {
    case checkBoxProc:
        return gtk_check_button_new_with_label("");
    case radioButProc:
        return gtk_radio_button_new_with_label(nullptr, "");
    case scrollBarProc:
        return gtk_scrollbar_new(orientation, nullptr);
    case kControlSliderProc: {
        GtkWidget* scale = gtk_scale_new(orientation, nullptr);
        gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
        return scale;
    }
    case kControlProgressBarProc:
        return gtk_progress_bar_new();
    case kControlEditTextProc:
        return gtk_entry_new();
    case popupMenuProc: {
        // A button showing the current item: a click on it is queued as a mouse-down, and the
        // Dialog Manager pops the control's menu up from there.
        GtkWidget* button = gtk_button_new_with_label("");
        gtk_button_set_image(GTK_BUTTON(button), gtk_image_new_from_icon_name(
                                                     "pan-down-symbolic", GTK_ICON_SIZE_BUTTON));
        gtk_button_set_image_position(GTK_BUTTON(button), GTK_POS_RIGHT);
        gtk_button_set_always_show_image(GTK_BUTTON(button), TRUE);
        return button;
    }
    default:
        // Push buttons and any kind not listed above. The empty label is filled in by the first
        // Show.
        return gtk_button_new_with_label("");
    }
}

} // namespace

namespace ControlsGtk {

// The caller owns the view; DisposeControl deletes it. The widget stays blank until the caller's
// first Show.
ControlView* MakeView(ControlRef control) {
    if (GetWindowGtkFixed(control->owner) == nullptr) return nullptr;
    GtkWidget* widget = NewWidget(*control);
    Compact(widget);
    return new ControlWidget(control, widget);
}

void Compact(GtkWidget* widget) {
    // Built on the first call and shared by all later ones; it is kept for the whole run.
    static GtkCssProvider* provider = [] {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css,
                                        "button, entry, combobox button { min-height: 0; "
                                        "padding-top: 0; padding-bottom: 0; }",
                                        -1, nullptr);
        return css;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

GtkWidget* WidgetOf(ControlRef control) {
    // A null view passes through dynamic_cast as null, so a control without a widget gives null as
    // well.
    auto* view = control != nullptr ? dynamic_cast<ControlWidget*>(control->view) : nullptr;
    return view != nullptr ? view->Widget() : nullptr;
}

} // namespace ControlsGtk
