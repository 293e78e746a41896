// The chooser as the program reaches it: the built bundle loaded by path, its exports found by
// name, its window read from the resources folder beside it, and the program's functions taken
// from this test program.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include "BMCocoa/ChooseProject/DisplayHelpers.h"
#include "BMCocoa/ChooseProject/TestCatalogue.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace display_test;

using InitFunction = int (*)(cp_IApplication*);
using StartFunction = int (*)();

CFBundleRef DialogBundle() {
    // Loaded once and kept, so the function pointers that each test fetches refer to the same
    // bundle and its state.
    static CFBundleRef bundle = [] {
        CFURLRef url = CFURLCreateFromFileSystemPath(kCFAllocatorDefault, BM_DIALOG_BUNDLE, false);
        CFBundleRef made = CFBundleCreate(kCFAllocatorDefault, url);
        CFRelease(url);
        return made;
    }();
    return bundle;
}

// The first widget of the type below the root, depth first.
GtkWidget* FindWidget(GtkWidget* root, GType type,
                      const std::function<bool(GtkWidget*)>& wanted = nullptr) {
    // The root itself counts as a match, and a null predicate accepts the first widget of the
    // type.
    if (G_TYPE_CHECK_INSTANCE_TYPE(root, type) && (!wanted || wanted(root))) return root;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(root)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(root));
        for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
            found = FindWidget(GTK_WIDGET(c->data), type, wanted);
        // The list belongs to the caller but the widgets in it do not, so only the list is freed.
        g_list_free(children);
    }
    return found;
}

// The bundle's chooser window, once it is shown.
GtkWindow* ShownChooser(const char* title) {
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
        const char* text = gtk_window_get_title(GTK_WINDOW(w->data));
        // Windows without a title are skipped, and so are those not yet mapped, since an action
        // must not reach the chooser before it is on screen.
        if (text != nullptr && std::string(text) == title &&
            gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            found = GTK_WINDOW(w->data);
    }
    g_list_free(windows);
    return found;
}

// Each test gets a fresh application object, looks the two exports up again and ends by checking
// that no object of the program is still living.
class ChooseProjectBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        init = reinterpret_cast<InitFunction>(
            CFBundleGetFunctionPointerForName(DialogBundle(), CFSTR("ChooseProject_init")));
        start = reinterpret_cast<StartFunction>(
            CFBundleGetFunctionPointerForName(DialogBundle(), CFSTR("ChooseProject_startModal")));
        ASSERT_NE(init, nullptr);
        ASSERT_NE(start, nullptr);
        application = new test_catalogue::Application(record, catalogue, "Designs");
    }
    void TearDown() override {
        application->Release();
        // Lets GTK finish pending work, which may still release objects, before the living ones
        // are counted.
        Pump();
        EXPECT_EQ(record.living, 0);
    }
    // Runs the chooser, doing the action to its window once it is shown.
    int Run(const std::function<void(GtkWindow*)>& action) {
        // Lives on this stack frame and is reached by the timer through a pointer, so the timer
        // must be gone before Run returns.
        struct Pending {
            std::function<void(GtkWindow*)> action;
            bool ran = false;
        } pending{action};
        // start() blocks while the chooser is open, so the action has to be planned beforehand.
        // The timer looks every 10 ms for a window with the catalogue's title and fires the action
        // once.
        const guint poll = g_timeout_add(
            10,
            [](gpointer data) -> gboolean {
                GtkWindow* window = ShownChooser("Designs");
                if (window == nullptr) return G_SOURCE_CONTINUE;
                Pump();
                auto* p = static_cast<Pending*>(data);
                p->ran = true;
                p->action(window);
                return G_SOURCE_REMOVE;
            },
            &pending);
        const int result = start();
        // If no window appeared, the timer is still installed and would later use the dead
        // Pending. If the action ran, the timer has already removed itself, and its number must
        // not be removed again.
        if (!pending.ran) g_source_remove(poll);
        return result;
    }

    TemporaryHome home{"cp-bundle"};
    test_catalogue::Record record;
    test_catalogue::Category catalogue = test_catalogue::SampleCatalogue("Designs");
    test_catalogue::Application* application = nullptr;
    InitFunction init = nullptr;
    StartFunction start = nullptr;
};

// Starting fails both before any init and after a refused one. An application that gives no root
// category is refused just as a null one is.
TEST_F(ChooseProjectBundleTest, RefusesWhatItCannotRun) {
    EXPECT_EQ(init(nullptr), -1);
    EXPECT_EQ(start(), -1);
    application->mGivesRoot = false;
    EXPECT_EQ(init(application), -1);
    EXPECT_EQ(start(), -1);
}

TEST_F(ChooseProjectBundleTest, FinishHandsTheChosenLayoutToTheProgramOnce) {
    ASSERT_EQ(init(application), 0);
    EXPECT_EQ(Run([](GtkWindow* window) {
                  GtkWidget* tree = FindWidget(GTK_WIDGET(window), GTK_TYPE_TREE_VIEW);
                  ASSERT_NE(tree, nullptr);
                  // Paths count from zero, so "1" is the second top-level row, the calendars.
                  GtkTreePath* calendars = gtk_tree_path_new_from_string("1");
                  gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree), calendars, nullptr, FALSE);
                  gtk_tree_path_free(calendars);
                  // The selection has to reach the chooser before Finish is pressed.
                  Pump();
                  GtkWidget* finish =
                      FindWidget(GTK_WIDGET(window), GTK_TYPE_BUTTON, [](GtkWidget* b) {
                          const char* label = gtk_button_get_label(GTK_BUTTON(b));
                          return label != nullptr && std::string(label) == "Finish";
                      });
                  ASSERT_NE(finish, nullptr);
                  gtk_button_clicked(GTK_BUTTON(finish));
              }),
              0);
    // Comparing the whole list also proves that the layout was handed over just once.
    EXPECT_EQ(record.instantiated, std::vector<std::string>{"/layouts/Calendar/1.bml"});
    // The run let the chooser go: it needs a new init.
    EXPECT_EQ(start(), -1);
    // Only the test's own reference is left, so the chooser has released the application.
    EXPECT_EQ(application->References(), 1u);
}

TEST_F(ChooseProjectBundleTest, ClosingTheWindowMakesNothing) {
    ASSERT_EQ(init(application), 0);
    // Closing also returns 0, so the empty list of layouts is what tells it from finishing.
    EXPECT_EQ(Run([](GtkWindow* window) { gtk_window_close(window); }), 0);
    EXPECT_TRUE(record.instantiated.empty());
}

} // namespace
