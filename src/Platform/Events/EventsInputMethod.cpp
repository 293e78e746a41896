#include "Platform/Events/EventsInputMethod.h"

#include "Platform/Events/EventQueue.h"
#include "Platform/Events/Events.h"
#include "Platform/Text/MacRoman.h"

#include <string>

namespace {

GtkIMContext* sContext = nullptr;
// The toplevel the input method works for now.
GdkWindow* sClient = nullptr;
// While a key is being filtered, what the input method commits is gathered here.
bool sFiltering = false;
std::string sCommitted;

// Each character of the UTF-8 text as a key-down event of no key code.
void QueueText(const char* utf8) {
    for (const char* p = utf8; p != nullptr && *p != '\0'; p = g_utf8_next_char(p)) {
        const int mac = UnicodeToMacRoman(char32_t(g_utf8_get_char(p)));
        if (mac < 0) {
            SysBeep(1);
            continue;
        }
        EventRecord record{};
        record.what = keyDown;
        record.message = EventMessage(UInt8(mac));
        record.when = TickCount();
        record.where = EventQueue::Mouse();
        record.modifiers = GetCurrentKeyModifiers();
        EventQueue::QueueOnly(record);
    }
}

void Committed(GtkIMContext*, const gchar* text, gpointer) {
    if (sFiltering)
        sCommitted += text;
    else
        QueueText(text);
}

GtkIMContext* Context() {
    if (sContext == nullptr) {
        sContext = gtk_im_multicontext_new();
        g_signal_connect(sContext, "commit", G_CALLBACK(Committed), nullptr);
    }
    return sContext;
}

void SetClient(GdkWindow* toplevel) {
    if (toplevel == sClient) return;
    sClient = toplevel;
    gtk_im_context_set_client_window(Context(), toplevel);
}

} // namespace

namespace EventsInputMethod {

bool Filter(GdkEventKey& key) {
    if (key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK | GDK_MOD4_MASK))
        return false;
    GtkIMContext* context = Context();
    SetClient(gdk_window_get_toplevel(key.window));
    sFiltering = true;
    sCommitted.clear();
    const bool taken = gtk_im_context_filter_keypress(context, &key);
    sFiltering = false;
    if (!taken) return false;
    // A key that commits just its own character goes the usual way, key code and all.
    const gunichar own = gdk_keyval_to_unicode(key.keyval);
    if (own != 0 && g_utf8_strlen(sCommitted.c_str(), -1) == 1 &&
        g_utf8_get_char(sCommitted.c_str()) == own)
        return false;
    QueueText(sCommitted.c_str());
    // A release still goes its usual way, so the key map hears the key come up.
    return key.type == GDK_KEY_PRESS;
}

void Focus(GdkWindow* toplevel, bool in) {
    GtkIMContext* context = Context();
    if (in) {
        SetClient(toplevel);
        gtk_im_context_focus_in(context);
    } else {
        gtk_im_context_focus_out(context);
    }
}

void Forget(GdkWindow* toplevel) {
    if (sContext != nullptr && toplevel == sClient) SetClient(nullptr);
}

} // namespace EventsInputMethod
