// Drawers as GtkRevealer side panes of their parents.

#include "Platform/Drawers/Drawers.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsGdk.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <map>

namespace {

// The largest top or bottom margin of a pane, in pixels; offsets beyond it are cut to it, not
// refused.
constexpr int kMostOffset = 4000;

// An entry can exist before the window is a drawer: SetDrawerPreferredEdge makes one with no
// parent and no revealer.
struct Drawer {
    WindowRef parent = nullptr;
    OptionBits edge = kWindowEdgeRight;
    // Our reference to the pane, which its parent's holder holds too.
    GtkWidget* revealer = nullptr;
    // The handler sits on the parent's GTK window, not on the pane, so DisposeDrawerWindow needs
    // this id to take it off.
    gulong keyHandler = 0;
    // The offset of the pane's top from the parent's top.
    int leading = 0;
};

// Map entries stay where they are when others come or go, so a Drawer pointer holds until its own
// entry is erased in DisposeDrawerWindow.
std::map<WindowRef, Drawer>& Drawers() {
    static std::map<WindowRef, Drawer> drawers;
    return drawers;
}

Drawer* Find(WindowRef window) {
    auto at = Drawers().find(window);
    return at != Drawers().end() ? &at->second : nullptr;
}

// An answer other than null means that the revealer is there too, as SetDrawerParent sets both
// together.
Drawer* WithParent(WindowRef window) {
    Drawer* drawer = Find(window);
    return drawer != nullptr && drawer->parent != nullptr ? drawer : nullptr;
}

// The pane stands under the box above the parent's content (its menu bar and toolbar): its top
// margin is what the leading offset leaves below that box.
void PlaceTop(const Drawer& drawer) {
    gint above = 0;
    if (GtkBox* top = GetWindowGtkTopBox(drawer.parent))
        gtk_widget_get_preferred_height(GTK_WIDGET(top), nullptr, &above);
    // With a leading offset of 60 and a box 45 high the margin is 15; with an offset of 30 it
    // would be -15 and becomes 0.
    gtk_widget_set_margin_top(drawer.revealer, std::clamp(drawer.leading - above, 0, kMostOffset));
}

// Once the pane has slid closed, the parent gives its width back.
void RevealedChanged(GObject* revealer, GParamSpec*, gpointer data) {
    // The signal carries the window, not the entry, so a drawer already taken from the map is
    // simply not found.
    const Drawer* drawer = Find(static_cast<WindowRef>(data));
    if (drawer == nullptr || drawer->parent == nullptr) return;
    // The signal also comes when the pane has finished opening, and CloseDrawer calls this while
    // the pane may still be sliding. Only a pane that is neither meant to be open nor still
    // showing goes on.
    if (gtk_revealer_get_reveal_child(GTK_REVEALER(revealer)) ||
        gtk_revealer_get_child_revealed(GTK_REVEALER(revealer)))
        return;
    // A closed pane is hidden, so that GTK gives it no pixel of the content's.
    gtk_widget_hide(GTK_WIDGET(revealer));
    WindowsSetSidePaneWidth(drawer->parent, 0);
}

// A key typed while the focus is in the pane goes to the drawer's handlers first; the menus'
// keys go on.
gboolean KeyPressed(GtkWidget* toplevel, GdkEventKey* key, gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    const Drawer* drawer = Find(window);
    if (drawer == nullptr || EventsGdkIsCommandKey(key)) return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(toplevel));
    // The focus may be the pane itself or any widget inside it; a key typed elsewhere in the
    // parent goes its usual way.
    if (focus == nullptr ||
        (focus != drawer->revealer && !gtk_widget_is_ancestor(focus, drawer->revealer)))
        return FALSE;
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent,
                    GetCurrentEventTime(), 0, &event) != noErr)
        return FALSE;
    // Stays like this when a handler throws, so the key then goes on to the pane's widgets.
    OSStatus status = eventNotHandledErr;
    try {
        status = SendEventToEventTarget(event, GetWindowEventTarget(window));
    } catch (...) {
        // Nothing may cross GTK's callback.
    }
    ReleaseEvent(event);
    return status != eventNotHandledErr;
}

} // namespace

OSStatus SetDrawerParent(WindowRef drawerWindow, WindowRef parent) {
    if (drawerWindow == nullptr || parent == nullptr || drawerWindow == parent) return paramErr;
    GtkFixed* fixed = GetWindowGtkFixed(drawerWindow);
    GtkWindow* parentWindow = GetWindowGtkWindow(parent);
    if (fixed == nullptr || parentWindow == nullptr || WithParent(drawerWindow) != nullptr)
        return paramErr;
    // Reached only after the checks, so a refused call leaves no entry. An entry made by
    // SetDrawerPreferredEdge is taken over with its edge.
    Drawer& drawer = Drawers()[drawerWindow];
    drawer.parent = parent;
    drawer.revealer = gtk_revealer_new();
    // A new widget's reference is floating; sinking it makes it ours, so the pane outlives its
    // removal from the parent until DisposeDrawerWindow lets go.
    g_object_ref_sink(drawer.revealer);
    gtk_revealer_set_transition_type(GTK_REVEALER(drawer.revealer),
                                     GTK_REVEALER_TRANSITION_TYPE_SLIDE_LEFT);
    gtk_revealer_set_reveal_child(GTK_REVEALER(drawer.revealer), FALSE);
    // GTK hands out a copy of the child list, so children can be removed while it is walked; the
    // list itself must be freed.
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* at = children; at != nullptr; at = at->next) {
        GtkWidget* content = GTK_WIDGET(at->data);
        // The fixed may hold the only reference, and removing the widget would then destroy it
        // before the revealer takes it.
        g_object_ref(content);
        gtk_container_remove(GTK_CONTAINER(fixed), content);
        // A revealer holds a single child, so the first widget out of the fixed becomes the pane's
        // content.
        if (gtk_bin_get_child(GTK_BIN(drawer.revealer)) == nullptr)
            gtk_container_add(GTK_CONTAINER(drawer.revealer), content);
        g_object_unref(content);
    }
    g_list_free(children);
    EventsGdkMarkWidgetArea(drawer.revealer);
    g_signal_connect(drawer.revealer, "notify::child-revealed", G_CALLBACK(RevealedChanged),
                     drawerWindow);
    // A handler connected this way runs before GtkWindow's own, which passes the key to the
    // focused widget; that is how the drawer's target comes first.
    drawer.keyHandler =
        g_signal_connect(parentWindow, "key-press-event", G_CALLBACK(KeyPressed), drawerWindow);
    WindowsSetSidePane(parent, drawer.revealer);
    return noErr;
}

WindowRef GetDrawerParent(WindowRef drawer) {
    const Drawer* found = Find(drawer);
    return found != nullptr ? found->parent : nullptr;
}

// Works before the window has a parent, for any window with a GtkFixed.
OSStatus SetDrawerPreferredEdge(WindowRef drawerWindow, OptionBits edge) {
    if (drawerWindow == nullptr || GetWindowGtkFixed(drawerWindow) == nullptr) return paramErr;
    Drawers()[drawerWindow].edge = edge;
    return noErr;
}

OptionBits GetDrawerPreferredEdge(WindowRef drawer) {
    const Drawer* found = Find(drawer);
    return found != nullptr ? found->edge : OptionBits(kWindowEdgeDefault);
}

OSStatus SetDrawerOffsets(WindowRef drawerWindow, CGFloat leadingOffset, CGFloat trailingOffset) {
    Drawer* drawer = WithParent(drawerWindow);
    if (drawer == nullptr) return paramErr;
    // The fraction is cut off and negative offsets become 0: 12.9 gives 12, -5 gives 0.
    drawer->leading = std::clamp(int(leadingOffset), 0, kMostOffset);
    PlaceTop(*drawer);
    gtk_widget_set_margin_bottom(drawer->revealer, std::clamp(int(trailingOffset), 0, kMostOffset));
    return noErr;
}

OSStatus OpenDrawer(WindowRef drawerWindow, OptionBits, Boolean) {
    const Drawer* drawer = WithParent(drawerWindow);
    if (drawer == nullptr) return paramErr;
    GtkWidget* content = gtk_bin_get_child(GTK_BIN(drawer->revealer));
    gint width = 0;
    // The content is measured, not the revealer, whose own width request shrinks with the slide
    // and is nothing while closed.
    if (content != nullptr) gtk_widget_get_preferred_width(content, nullptr, &width);
    // The parent gets the width before the slide starts, so the pane opens into room already
    // there.
    WindowsSetSidePaneWidth(drawer->parent, width);
    PlaceTop(*drawer);
    // RevealedChanged hid the pane when it last closed. It is shown before it is revealed, as GTK
    // does not animate a revealer that is not mapped.
    gtk_widget_show(drawer->revealer);
    gtk_revealer_set_reveal_child(GTK_REVEALER(drawer->revealer), TRUE);
    return noErr;
}

OSStatus CloseDrawer(WindowRef drawerWindow, Boolean) {
    const Drawer* drawer = WithParent(drawerWindow);
    if (drawer == nullptr) return paramErr;
    // For a pane on the screen this only starts the slide; the width goes back later, when GTK
    // reports the end of it.
    gtk_revealer_set_reveal_child(GTK_REVEALER(drawer->revealer), FALSE);
    // A pane that was not on the screen has closed at once.
    RevealedChanged(G_OBJECT(drawer->revealer), nullptr, drawerWindow);
    return noErr;
}

// A window that is no drawer counts as closed, so it goes to OpenDrawer and gets paramErr there.
OSStatus ToggleDrawer(WindowRef drawerWindow) {
    const WindowDrawerState state = GetDrawerState(drawerWindow);
    if (state == kWindowDrawerOpen || state == kWindowDrawerOpening)
        return CloseDrawer(drawerWindow, true);
    return OpenDrawer(drawerWindow, kWindowEdgeDefault, true);
}

WindowDrawerState GetDrawerState(WindowRef drawerWindow) {
    const Drawer* drawer = WithParent(drawerWindow);
    if (drawer == nullptr) return kWindowDrawerClosed;
    GtkRevealer* revealer = GTK_REVEALER(drawer->revealer);
    // The first flag is where the pane is heading, the second keeps the opposite value until the
    // slide has ended. A drawer turned back halfway through opening has false and true, and so
    // answers closing.
    const bool opens = gtk_revealer_get_reveal_child(revealer);
    const bool shown = gtk_revealer_get_child_revealed(revealer);
    if (opens) return shown ? kWindowDrawerOpen : kWindowDrawerOpening;
    return shown ? kWindowDrawerClosing : kWindowDrawerClosed;
}

void DisposeDrawerWindow(WindowRef drawerWindow) {
    if (drawerWindow == nullptr) return;
    auto at = Drawers().find(drawerWindow);
    GtkWidget* revealer = nullptr;
    if (at != Drawers().end()) {
        // A copy, as erasing destroys the entry; with the entry gone first, callbacks during the
        // teardown find no drawer.
        const Drawer drawer = at->second;
        Drawers().erase(at);
        revealer = drawer.revealer;
        if (drawer.parent != nullptr) {
            if (GtkWindow* parentWindow = GetWindowGtkWindow(drawer.parent))
                g_signal_handler_disconnect(parentWindow, drawer.keyHandler);
            // The handler's data is the window about to be disposed of, so it must not fire after
            // this.
            g_signal_handlers_disconnect_by_data(revealer, drawerWindow);
            WindowsSetSidePane(drawer.parent, nullptr);
            WindowsSetSidePaneWidth(drawer.parent, 0);
        }
    }
    // The content was moved into the pane, so the pane is kept until the window and its views are
    // gone. A window that is not a drawer is disposed of here as well.
    DisposeWindowWithViews(drawerWindow);
    if (revealer != nullptr) {
        gtk_widget_destroy(revealer);
        // Gives up the reference taken in SetDrawerParent.
        g_object_unref(revealer);
    }
}
