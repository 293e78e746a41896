#pragma once
// The chooser over the test catalogue, in a temporary home (so the user defaults start empty),
// with a modal run whose action the test gives.

#include "BMCocoa/ChooseProject/ChooseProjectExports.h"
#include "BMCocoa/ChooseProject/cp_ChooseProjectsController.h"
#include "BMCocoa/ChooseProject/cp_UserDefaults.h"

#include "BMCocoa/ChooseProject/DisplayHelpers.h"
#include "BMCocoa/ChooseProject/TestCatalogue.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        cp_UserDefaults::Standard() = cp_UserDefaults();
        application = new test_catalogue::Application(record, catalogue, kTitle);
    }
    void TearDown() override {
        cp_ChooseProjectsController::releaseSharedController();
        application->Release();
        display_test::Pump();
        EXPECT_EQ(record.living, 0) << "an object of the program was not released";
    }

    cp_ChooseProjectsController* Chooser() {
        return cp_ChooseProjectsController::sharedController();
    }

    // Runs the chooser made by the last init; the action runs once the window is up and
    // modal. A run the action does not end is cancelled after ten seconds, and fails.
    int RunModal(const std::function<void(cp_ChooseProjectsController&)>& action) {
        struct Pending {
            std::function<void(cp_ChooseProjectsController&)> action;
            cp_ChooseProjectsController* chooser;
            bool ran = false;
        } pending{action, Chooser()};
        guint poll = 0, limit = 0;
        if (pending.chooser != nullptr) {
            poll = g_timeout_add(
                10,
                [](gpointer data) -> gboolean {
                    auto* p = static_cast<Pending*>(data);
                    if (!p->chooser->isRunningModal() ||
                        !gtk_widget_get_mapped(GTK_WIDGET(p->chooser->window())))
                        return G_SOURCE_CONTINUE;
                    display_test::Pump();
                    p->ran = true;
                    if (p->action) p->action(*p->chooser);
                    return G_SOURCE_REMOVE;
                },
                &pending);
            limit = g_timeout_add(
                10000,
                [](gpointer data) -> gboolean {
                    static_cast<Pending*>(data)->chooser->onCancel();
                    ADD_FAILURE() << "the chooser's run did not end";
                    return G_SOURCE_REMOVE;
                },
                &pending);
        }
        const int result = ChooseProject_startModal();
        if (poll != 0 && !pending.ran) g_source_remove(poll);
        if (limit != 0) g_source_remove(limit);
        return result;
    }

    // The button of the chooser's window with that label.
    static GtkWidget* Button(GtkWidget* root, const std::string& label) {
        if (GTK_IS_BUTTON(root)) {
            const char* text = gtk_button_get_label(GTK_BUTTON(root));
            if (text != nullptr && label == text) return root;
        }
        GtkWidget* found = nullptr;
        if (GTK_IS_CONTAINER(root)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(root));
            for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
                found = Button(GTK_WIDGET(c->data), label);
            g_list_free(children);
        }
        return found;
    }
    static void Press(cp_ChooseProjectsController& chooser, const std::string& label) {
        GtkWidget* button = Button(GTK_WIDGET(chooser.window()), label);
        ASSERT_NE(button, nullptr) << label;
        gtk_button_clicked(GTK_BUTTON(button));
    }
    // Shows the category of the row, with the top-level row above it expanded first.
    static void ShowCategory(cp_ChooseProjectsController& chooser, int topRow, int row) {
        chooser.categoryView()->expandItem(chooser.categoryView()->itemAtRow(topRow));
        chooser.categoryView()->selectRow(row);
        display_test::Pump();
    }
    static cp_ZoomListView& Grid(cp_ChooseProjectsController& chooser) {
        return *chooser.thumbnailController()->preview();
    }

    static constexpr const char* kTitle = "Start from a Blank Project";
    TemporaryHome home{"cp-chooser"};
    test_catalogue::Record record;
    test_catalogue::Category catalogue = test_catalogue::SampleCatalogue();
    test_catalogue::Application* application = nullptr;
};
