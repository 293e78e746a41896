/*
 * Lets tests read and work the inspector's controls by their ids, and its GTK widgets by name, in
 * the window that gMainWindowRef holds. Reading goes straight to the control, while actions are
 * sent as toolbox or GDK events, or call the inspector's own functions. What an action posts is
 * delivered by Settle, which ClickCloseBox runs itself and the other actions leave to the caller.
 */
#include "InspectorWindowProbe.h"

#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"
#include "GUI/Panes/TextInspector/InspectorControlIDs.h"
#include "GUI/Panes/TextInspector/TextInspectorControls.h"
#include "GUI/Panes/TextInspector/TextInspectorState.h"

#include "Platform/Events/Events.h"
#include "Platform/HIView/EventQueues.h"
#include "Platform/HIView/Nibs.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtest/gtest.h>

namespace InspectorProbe {

namespace {

// An EXPECT is used because an ASSERT cannot stand in a function that returns a value; a missing
// control is reported by name and null still goes on to the caller.
ControlRef Find(const ID& id) {
    ControlRef control = InspectorControl({id.signature, id.id});
    EXPECT_NE(control, nullptr) << NameOf(id);
    return control;
}

// Searches depth first, the widget itself before its children, and stops at the first match. The
// list of children belongs to the caller and is freed here; the widgets in it do not.
GtkWidget* FindWidget(GtkWidget* widget, const std::string& name) {
    if (GTK_IS_BUILDABLE(widget)) {
        const char* own = gtk_buildable_get_name(GTK_BUILDABLE(widget));
        if (own != nullptr && name == own) return widget;
    }
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GtkWidget* found = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* at = children; at != nullptr && found == nullptr; at = at->next)
        found = FindWidget(GTK_WIDGET(at->data), name);
    g_list_free(children);
    return found;
}

// Takes over the caller's reference: the event is released here and must not be used afterwards.
OSStatus Send(EventRef event, EventTargetRef target) {
    const OSStatus status = SendEventToEventTarget(event, target);
    ReleaseEvent(event);
    return status;
}

} // namespace

std::string NameOf(const ID& id) {
    std::string name(4, ' ');
    // The signature's highest byte is its first letter: 0x41424344 with id 7 reads "ABCD 7".
    for (int i = 0; i < 4; ++i)
        name[size_t(i)] = char(id.signature >> (24 - 8 * i));
    return name + " " + std::to_string(id.id);
}

std::vector<ID> TextControls() {
    std::vector<ID> ids;
    for (const ControlID& id : controlIds)
        ids.push_back({id.signature, id.id});
    return ids;
}

std::vector<size_t> AlignmentPlaces() {
    return {std::begin(kAlignmentControls), std::end(kAlignmentControls)};
}

SInt32 ValueOf(const ID& id) {
    return GetControl32BitValue(Find(id));
}

void SetValue(const ID& id, SInt32 value) {
    SetControl32BitValue(Find(id), value);
}

SInt32 Maximum(const ID& id) {
    return GetControl32BitMaximum(Find(id));
}

bool Enabled(const ID& id) {
    return IsControlEnabled(Find(id)) != 0;
}

bool Visible(const ID& id) {
    return IsControlVisible(Find(id)) != 0;
}

std::string Text(const ID& id) {
    CFStringRef text = nullptr;
    // The "?" keeps a failed read apart from a control whose text is empty.
    if (CopyStaticTextCFString(Find(id), &text) != noErr || text == nullptr) return "?";
    const std::string utf8 = CFStringToUTF8(text);
    CFRelease(text);
    return utf8;
}

MenuRef MenuOf(const ID& id) {
    // Starts as null because the call's status is not looked at; a failed call then gives null.
    MenuRef menu = nullptr;
    GetControlData(Find(id), kControlEntireControl, kControlPopupButtonMenuRefTag, sizeof menu,
                   &menu, nullptr);
    return menu;
}

void Focus(const ID& id) {
    SetKeyboardFocus(gMainWindowRef, Find(id), kControlEditTextPart);
}

void Click(const ID& id) {
    HIViewSimulateClick(Find(id), kControlButtonPart, 0, nullptr);
}

// Sends the track event to the control's own target with the part already named, so its handlers
// run without a mouse. The result is the status of that dispatch.
OSStatus Track(const ID& arrows, SInt16 part) {
    ControlRef control = Find(arrows);
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassControl, kEventControlTrack, GetCurrentEventTime(), 0, &event);
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof control, &control);
    SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
    return Send(event, GetControlEventTarget(control));
}

// The command goes to the window's target, marked as coming from a control and naming no menu.
OSStatus Command(UInt32 commandID) {
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, GetCurrentEventTime(), 0,
                &event);
    const HICommand command{kHICommandFromControl, commandID, {nullptr, 0}};
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command);
    return Send(event, GetWindowEventTarget(gMainWindowRef));
}

bool ClickCloseBox(EventRecord& mouseDown) {
    GtkWidget* window = GTK_WIDGET(GetWindowGtkWindow(gMainWindowRef));
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    // Freeing a GDK event also drops a reference to its window, so the event needs one of its own.
    // The queue gets a copy of the event, which is why this one can be freed at once.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    event->any.send_event = TRUE;
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
    // The close request arrives as a mouse-down some time later, so it is polled for, with a
    // millisecond's sleep between tries. After 200 rounds without one the answer is false.
    for (int round = 0; round < 200; ++round) {
        Settle();
        if (GetNextEvent(mDownMask, &mouseDown)) return true;
        g_usleep(1000);
    }
    return false;
}

void FieldsChanged() {
    FontPointSizeChange();
    FontWidthChange();
}

SInt32 ChipsFillStyle() {
    SColorChipBrowser* chips = SColorChipBrowser::Registry();
    EXPECT_NE(chips, nullptr);
    // Without a browser the test fails and gets -1; ChipsSelected reports nothing in that case and
    // gives 0.
    return chips != nullptr ? chips->GetGradientType() : -1;
}

UInt8 ChipsSelected() {
    SColorChipBrowser* chips = SColorChipBrowser::Registry();
    return chips != nullptr ? chips->GetLastChip() : 0;
}

GtkWidget* Widget(const char* name) {
    GtkWidget* found = FindWidget(GTK_WIDGET(GetWindowGtkWindow(gMainWindowRef)), name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Each round empties the GLib loop without blocking, then delivers the toolbox queue. The rounds
// repeat because a delivered event can give GLib new work, and that work can post events in turn.
void Settle() {
    for (int round = 0; round < 3; ++round) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        EventQueueDeliver();
    }
}

void UseInterfaceFolder(const std::string& folder) {
    NibsSetInterfaceFolder(folder);
}

void DisposeWithViews(WindowRef window) {
    DisposeWindowWithViews(window);
}

} // namespace InspectorProbe
