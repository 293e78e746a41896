#pragma once
// Driving the dialog bundle's GtkBuilder dialogs as the program reaches them: the built bundle
// loaded by path, its exports found by name, its windows found among the toplevels by title and
// their widgets by their ids in the window file, with work scheduled to run while a modal run
// turns.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace bundle_dialogs {

inline CFBundleRef DialogBundle() {
    static CFBundleRef bundle = [] {
        CFURLRef url = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, BM_DIALOG_BUNDLE, false);
        CFBundleRef made = CFBundleCreate(kCFAllocatorDefault, url);
        CFRelease(url);
        return made;
    }();
    return bundle;
}

template <typename Function> Function Export(const char* name) {
    CFStringRef text = CFStringCreateWithCString(nullptr, name, kCFStringEncodingMacRoman);
    void* pointer = CFBundleGetFunctionPointerForName(DialogBundle(), text);
    CFRelease(text);
    return reinterpret_cast<Function>(pointer);
}

// The widget of that id below the root, depth first.
inline GtkWidget* FindWidget(GtkWidget* root, const char* id) {
    const char* name =
        GTK_IS_BUILDABLE(root) ? gtk_buildable_get_name(GTK_BUILDABLE(root)) : nullptr;
    if (name != nullptr && std::string(name) == id) return root;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(root)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(root));
        for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
            found = FindWidget(GTK_WIDGET(c->data), id);
        g_list_free(children);
    }
    return found;
}

// The toplevel of that title (shown, unless hidden ones are asked for too), or null.
inline GtkWindow* ShownWindow(const std::string& title, bool hiddenToo = false) {
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
        const char* text = gtk_window_get_title(GTK_WINDOW(w->data));
        if (text != nullptr && title == text &&
            (hiddenToo || gtk_widget_get_visible(GTK_WIDGET(w->data))))
            found = GTK_WINDOW(w->data);
    }
    g_list_free(windows);
    return found;
}

inline GtkWidget* WidgetOf(const std::string& title, const char* id, bool hiddenToo = false) {
    GtkWindow* window = ShownWindow(title, hiddenToo);
    return window != nullptr ? FindWidget(GTK_WIDGET(window), id) : nullptr;
}

// Runs the work once the condition holds, looking every 20 ms (from inside any loop that turns
// the default context), for at most the time given; then it gives up and counts a miss.
struct Pending {
    std::function<bool()> ready;
    std::function<void()> work;
    int ticksLeft;
    int* misses;
};

inline gboolean TickPending(gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    if (pending->ready()) {
        pending->work();
    } else if (--pending->ticksLeft > 0) {
        return G_SOURCE_CONTINUE;
    } else if (pending->misses != nullptr) {
        ++*pending->misses;
    }
    delete pending;
    return G_SOURCE_REMOVE;
}

inline void When(std::function<bool()> ready, std::function<void()> work, int* misses = nullptr,
                 int milliseconds = 10000) {
    g_timeout_add(20, TickPending,
                  new Pending{std::move(ready), std::move(work), milliseconds / 20, misses});
}

// Clicks the button of that id in the window of that title, once it is shown.
inline void ClickWhenShown(const std::string& title, const char* id, int* misses = nullptr) {
    When([title, id] { return WidgetOf(title, id) != nullptr; },
         [title, id] { gtk_button_clicked(GTK_BUTTON(WidgetOf(title, id))); }, misses);
}

// Turns the default context until nothing is pending.
inline void Pump() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

} // namespace bundle_dialogs
