// The widgets of an interface file's controls: which kind each is, what they tell the
// control's handlers, and their state brought in line with the control's.

#include "Platform/HIView/NibControlRecord.h"
#include "Platform/HIView/NibWidgets.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Menus/Menus.h"

#include <algorithm>

namespace {

// Style classes tell KindOf apart the plain boxes that stand for a radio group or little arrows,
// which share one GTK type.
bool HasStyleClass(GtkWidget* widget, const char* name) {
    return gtk_style_context_has_class(gtk_widget_get_style_context(widget), name);
}

// Takes the box's direct children only, in the order GTK lists them. That order becomes the
// group's numbering, so it decides which value each button stands for. The list from GTK is a copy
// to be freed here; its widgets still belong to the box.
std::vector<GtkWidget*> RadioButtons(GtkWidget* box) {
    std::vector<GtkWidget*> buttons;
    GList* children = gtk_container_get_children(GTK_CONTAINER(box));
    for (GList* at = children; at != nullptr; at = at->next)
        if (GTK_IS_RADIO_BUTTON(at->data)) buttons.push_back(GTK_WIDGET(at->data));
    g_list_free(children);
    return buttons;
}

// Stores the new value before telling the handlers, so a handler that reads the control sees the
// state after the click. While Show is setting the widget, updating is above 0 and the signal ends
// here; otherwise a value set by the program would be reported as a click.
void Toggled(GtkToggleButton* button, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (view->nib->updating > 0) return;
    view->value = gtk_toggle_button_get_active(button) ? 1 : 0;
    NibControls::Clicked(view, kControlButtonPart);
}

void ButtonClicked(GtkButton*, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (view->nib->updating > 0) return;
    NibControls::Clicked(view, kControlButtonPart);
}

// A radio button that comes on gives the group its number; the one going off tells nothing.
void RadioToggled(GtkToggleButton* button, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (view->nib->updating > 0 || !gtk_toggle_button_get_active(button)) return;
    const auto& parts = view->nib->parts;
    const auto at = std::find(parts.begin(), parts.end(), GTK_WIDGET(button));
    if (at == parts.end()) return;
    // Values count from 1 while positions count from 0: the third button is at position 2 and
    // gives value 3.
    view->value = SInt32(at - parts.begin()) + 1;
    NibControls::Clicked(view, SInt16(view->value));
}

void PageChanged(GObject* notebook, GParamSpec*, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (view->nib->updating > 0) return;
    const gint page = gtk_notebook_get_current_page(GTK_NOTEBOOK(notebook));
    // The page is negative when the notebook has none. A page the view already holds is not
    // reported again: with value 2, a notification for page 1 stops here, while one for page 2
    // sets value 3 and sends the events.
    if (page < 0 || page + 1 == view->value) return;
    view->value = page + 1;
    NibControls::Clicked(view, SInt16(view->value));
}

// Counts the pages afresh on each call, so Show checks against the notebook as it stands, whereas
// Bind stores the count once as the maximum.
SInt32 Pages(HIViewRef view) {
    return gtk_notebook_get_n_pages(GTK_NOTEBOOK(view->widget));
}

} // namespace

namespace NibControls {

// The order of the tests matters, since GTK's radio button is a check button, which is a toggle
// button, which is a button. Testing GTK_IS_BUTTON first would make them all push buttons. A radio
// button asked about on its own counts as a check box; only its box makes a group.
NibControlKind KindOf(GtkWidget* widget) {
    if (GTK_IS_RADIO_BUTTON(widget) || GTK_IS_CHECK_BUTTON(widget)) return NibControlKind::CheckBox;
    if (GTK_IS_TOGGLE_BUTTON(widget)) return NibControlKind::ToggleButton;
    if (GTK_IS_BUTTON(widget)) return NibControlKind::PushButton;
    if (GTK_IS_COMBO_BOX(widget)) return NibControlKind::Popup;
    if (GTK_IS_ENTRY(widget)) return NibControlKind::EditText;
    if (GTK_IS_LABEL(widget)) return NibControlKind::StaticText;
    if (GTK_IS_FRAME(widget)) return NibControlKind::GroupBox;
    if (GTK_IS_NOTEBOOK(widget)) return NibControlKind::Tabs;
    if (GTK_IS_BOX(widget) && HasStyleClass(widget, "radio-group"))
        return NibControlKind::RadioGroup;
    if (GTK_IS_BOX(widget) && HasStyleClass(widget, "little-arrows"))
        return NibControlKind::LittleArrows;
    return NibControlKind::UserPane;
}

void Bind(HIViewRef view, GtkWidget* widget, NibControlKind kind) {
    view->kind = EventTargetRecord::Kind::Widget;
    // The view takes its own reference, so the pointer stays valid even if the container lets go
    // of the widget.
    view->widget = GTK_WIDGET(g_object_ref(widget));
    view->visible = gtk_widget_get_visible(widget);
    view->enabled = gtk_widget_get_sensitive(widget);
    // The record must exist before the switch: the cases and the kinds' own Bind functions fill it
    // in through view->nib.
    view->nib = new NibControl;
    view->nib->kind = kind;
    switch (kind) {
    case NibControlKind::PushButton:
        g_signal_connect(widget, "clicked", G_CALLBACK(ButtonClicked), view);
        break;
    case NibControlKind::ToggleButton:
    case NibControlKind::CheckBox:
        view->maximum = 1;
        view->value = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget)) ? 1 : 0;
        g_signal_connect(widget, "toggled", G_CALLBACK(Toggled), view);
        break;
    case NibControlKind::RadioGroup: {
        view->nib->parts = RadioButtons(widget);
        view->minimum = 1;
        view->maximum = SInt32(view->nib->parts.size());
        for (size_t i = 0; i < view->nib->parts.size(); ++i) {
            GtkWidget* button = view->nib->parts[i];
            if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button)))
                view->value = SInt32(i) + 1;
            g_signal_connect(button, "toggled", G_CALLBACK(RadioToggled), view);
        }
        break;
    }
    case NibControlKind::Tabs:
        view->minimum = 1;
        view->maximum = Pages(view);
        // A notebook without pages reports -1, which gives value 0, below the minimum of 1.
        view->value = gtk_notebook_get_current_page(GTK_NOTEBOOK(widget)) + 1;
        g_signal_connect(widget, "notify::page", G_CALLBACK(PageChanged), view);
        break;
    case NibControlKind::Popup:
        BindPopup(view);
        break;
    case NibControlKind::LittleArrows:
        BindArrows(view);
        break;
    case NibControlKind::EditText:
        BindEditField(view);
        break;
    case NibControlKind::StaticText:
    case NibControlKind::GroupBox:
    case NibControlKind::UserPane:
        break;
    }
}

// Does nothing for a view without a record or widget. The setters below emit the widget's signals
// while they run, so updating is raised around them all; it is a count, not a flag, so nested
// calls keep the handlers quiet until the outermost one ends.
void Show(HIViewRef view) {
    NibControl* nib = view->nib;
    if (nib == nullptr || view->widget == nullptr) return;
    ++nib->updating;
    switch (nib->kind) {
    case NibControlKind::ToggleButton:
    case NibControlKind::CheckBox:
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(view->widget), view->value != 0);
        break;
    case NibControlKind::RadioGroup:
        // GTK keeps one button of a group on: a value naming none leaves them as they are.
        if (view->value >= 1 && size_t(view->value) <= nib->parts.size())
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(nib->parts[size_t(view->value) - 1]),
                                         TRUE);
        break;
    case NibControlKind::Tabs:
        // A value that names no page leaves the current one showing: with two pages, value 2
        // selects page 1 and value 3 changes nothing.
        if (view->value >= 1 && view->value <= Pages(view))
            gtk_notebook_set_current_page(GTK_NOTEBOOK(view->widget), view->value - 1);
        break;
    case NibControlKind::Popup:
        ShowPopup(view);
        break;
    default:
        break;
    }
    gtk_widget_set_sensitive(view->widget, view->enabled);
    gtk_widget_set_visible(view->widget, view->visible);
    --nib->updating;
}

// A second call finds no record and returns. StopArrows comes first because the repeat timer holds
// the view and reads its record; for a control with no timer running it only clears fields. The
// parts' handlers are found by the view pointer they were connected with, so they must go before
// the record they use is deleted.
void Free(HIViewRef view) {
    NibControl* nib = view->nib;
    if (nib == nullptr) return;
    StopArrows(view);
    for (GtkWidget* part : nib->parts)
        g_signal_handlers_disconnect_by_data(part, view);
    if (nib->ownsMenu && nib->menu != nullptr) DisposeMenu(nib->menu);
    delete nib;
    view->nib = nullptr;
}

// A handler may dispose of the window: what follows then has no view to go to.
void Clicked(HIViewRef view, SInt16 part) {
    EventTargetRecord::SendControlEvent(view, kEventClassControl, kEventControlClick, part);
    if (!EventTargetRecord::IsLiveView(view)) return;
    EventTargetRecord::SendControlEvent(view, kEventClassControl, kEventControlHit, part);
    if (!EventTargetRecord::IsLiveView(view)) return;
    // The command id is read only now, so a click or hit handler that changes it decides which
    // command is sent. An id of 0 means no command.
    if (view->command != 0) SendCommand(view, kHICommandFromControl, view->command, nullptr, 0);
}

OSStatus SendCommand(HIViewRef view, UInt32 attributes, UInt32 command, MenuRef menu,
                     MenuItemIndex item) {
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, GetCurrentEventTime(), 0,
                &event);
    HICommand hiCommand{};
    hiCommand.attributes = attributes;
    hiCommand.commandID = command;
    hiCommand.menu.menuRef = menu;
    hiCommand.menu.menuItemIndex = item;
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof hiCommand, &hiCommand);
    // The handlers run inside this call, so the event can be released straight after it, and their
    // answer is what the caller gets.
    const OSStatus status = SendEventToEventTarget(event, view);
    ReleaseEvent(event);
    return status;
}

} // namespace NibControls

// The widget is lent, with no reference added for the caller.
GtkWidget* NibControlWidget(ControlRef control) {
    return control != nullptr ? control->widget : nullptr;
}

// The index counts from 0, unlike a radio group's value: the button for value 3 is part 2. For
// little arrows, 0 is up and 1 is down. An index past the end answers null, as does a view without
// a record.
GtkWidget* NibControlPart(ControlRef control, size_t index) {
    if (control == nullptr || control->nib == nullptr || index >= control->nib->parts.size())
        return nullptr;
    return control->nib->parts[index];
}
