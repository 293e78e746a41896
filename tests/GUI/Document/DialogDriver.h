#pragma once
// Drives the desktop dialogs (GTK dialogs: the file chooser, message dialogs) that come up while
// a document's command runs, from the nested loop's idler.

#include "Platform/Events/NestedLoops.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>

namespace DocumentTest {

// The step sees the dialog that is up each time until it answers (returns true).
class DialogDriver {
public:
    using Step = std::function<bool(GtkWidget* dialog)>;

    explicit DialogDriver(Step step) : mStep(std::move(step)) {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~DialogDriver() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    int Dialogs() const { return mDialogs; }

private:
    // A dialog is marked when first seen and when answered, so that one the idler meets again
    // before it has gone is neither counted nor answered twice.
    static void Idle() {
        DialogDriver& self = *sCurrent;
        GList* windows = gtk_window_list_toplevels();
        for (GList* at = windows; at != nullptr; at = at->next) {
            GtkWidget* window = GTK_WIDGET(at->data);
            if (!GTK_IS_DIALOG(window) || !gtk_widget_get_visible(window)) continue;
            if (g_object_get_data(G_OBJECT(window), kAnswered) != nullptr) continue;
            if (g_object_get_data(G_OBJECT(window), kSeen) == nullptr) {
                g_object_set_data(G_OBJECT(window), kSeen, window);
                ++self.mDialogs;
            }
            if (++self.mTicks > 400) {
                ADD_FAILURE() << "the dialog is still up";
                gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
            } else if (self.mStep(window)) {
                g_object_set_data(G_OBJECT(window), kAnswered, window);
            }
            break;
        }
        g_list_free(windows);
    }

    static constexpr const char* kSeen = "bm-test-seen";
    static constexpr const char* kAnswered = "bm-test-answered";
    static inline DialogDriver* sCurrent = nullptr;
    Step mStep;
    int mDialogs = 0;
    int mTicks = 0;
};

} // namespace DocumentTest
