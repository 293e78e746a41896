// Edit fields: each key press goes through the field's key filter before the entry sees it;
// a change no passed key made (a paste, a cut, a drop) goes to its validation procedure.

#include "Platform/HIView/NibControlRecord.h"

#include "Platform/Events/EventsGdk.h"

namespace {

// The entry has taken the key (or did nothing with it) by the time this runs.
gboolean KeyPassedTaken(gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (EventTargetRecord::IsLiveView(view) && view->nib != nullptr) view->nib->keyPassed = false;
    return G_SOURCE_REMOVE;
}

gboolean KeyPressed(GtkWidget*, GdkEventKey* key, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    NibControl* nib = view->nib;
    // Modifier keys alone are no key-down events.
    if (key->is_modifier) return FALSE;
    if (nib->keyFilter == nullptr) {
        nib->keyPassed = true;
        g_idle_add_full(G_PRIORITY_HIGH, KeyPassedTaken, view, nullptr);
        return FALSE;
    }
    EventRecord record{};
    if (!EventsGdkTranslate(reinterpret_cast<const GdkEvent*>(key), &record)) return FALSE;
    SInt16 keyCode = SInt16((record.message & keyCodeMask) >> 8);
    SInt16 charCode = SInt16(record.message & charCodeMask);
    EventModifiers modifiers = record.modifiers;
    if (nib->keyFilter(view, &keyCode, &charCode, &modifiers) == kControlKeyFilterBlockKey)
        return TRUE;
    // The filter may have gone with the window.
    if (!EventTargetRecord::IsLiveView(view)) return TRUE;
    nib->keyPassed = true;
    g_idle_add_full(G_PRIORITY_HIGH, KeyPassedTaken, view, nullptr);
    return FALSE;
}

void Changed(GtkEditable*, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    NibControl* nib = view->nib;
    if (nib->updating > 0 || nib->keyPassed) return;
    if (nib->validation != nullptr) nib->validation(view);
}

} // namespace

namespace NibControls {

void BindEditField(HIViewRef view) {
    g_signal_connect(view->widget, "key-press-event", G_CALLBACK(KeyPressed), view);
    g_signal_connect(view->widget, "changed", G_CALLBACK(Changed), view);
}

} // namespace NibControls
