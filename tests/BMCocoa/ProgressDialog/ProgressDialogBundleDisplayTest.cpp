// The progress dialog as the program reaches it: updates from another thread shown every Nth
// time on the main thread, Cancel that leaves the run up, and ends that arrive from the
// copying thread, before or during the run.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace bundle_dialogs;

constexpr const char* kTitle = "Installing Brindlemark CD Files";

using InitFunction = int (*)(void (*)());
using IntFunction = int (*)(int);
using TextFunction = int (*)(const char*);
using NoneFunction = int (*)();

int gCancels = 0;

void CountCancel() {
    ++gCancels;
}

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        gCancels = 0;
    }
    // A new dialog of that speed and range, with the counting cancel callback.
    void Make(int speed, int range) {
        ASSERT_EQ(Export<InitFunction>("ProgressDialog_init")(nullptr), 0);
        ASSERT_EQ(Export<IntFunction>("ProgressDialog_setInstallSpeed")(speed), 0);
        ASSERT_EQ(Export<IntFunction>("ProgressDialog_setRange")(range), 0);
        ASSERT_EQ(Export<InitFunction>("ProgressDialog_setCancelCallback")(CountCancel), 0);
    }
    // Updates "item 1" to "item count" from a thread of their own, as the copying sends them.
    void UpdateFromThread(int count) {
        std::thread copying([count] {
            for (int i = 1; i <= count; ++i)
                EXPECT_EQ(Export<TextFunction>("ProgressDialog_update")(
                              ("item " + std::to_string(i)).c_str()),
                          0);
        });
        copying.join();
        Pump();
    }
    std::string ShownText() {
        GtkWidget* label = WidgetOf(kTitle, "textFieldUpdate", true);
        return label ? gtk_label_get_text(GTK_LABEL(label)) : "(none)";
    }
    double Fraction() {
        GtkWidget* bar = WidgetOf(kTitle, "progressIndicator", true);
        return bar ? gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(bar)) : -1;
    }
    void TearDown() override {
        Export<NoneFunction>("ProgressDialog_exit")();
        Pump();
    }
};

struct Steps {
    const char* name;
    int speed;
    int updates;
    const char* shown;
    double fraction;
};

void PrintTo(const Steps& s, std::ostream* os) {
    *os << s.name;
}

class ProgressSteps : public ProgressDialogTest, public ::testing::WithParamInterface<Steps> {};

TEST_P(ProgressSteps, EveryNthUpdateShowsItsTextAndMovesTheBarByN) {
    Make(GetParam().speed, 200);
    UpdateFromThread(GetParam().updates);
    EXPECT_EQ(ShownText(), GetParam().shown);
    EXPECT_DOUBLE_EQ(Fraction(), GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(
    Updates, ProgressSteps,
    ::testing::Values(Steps{"nineteen of twenty show nothing", 20, 19, "", 0.0},
                      Steps{"the twentieth shows and moves by twenty", 20, 20, "item 20", 0.1},
                      Steps{"the fortieth does so again", 20, 45, "item 40", 0.2},
                      Steps{"a speed of one shows every update", 1, 3, "item 3", 0.015},
                      Steps{"a speed below one counts as one", 0, 2, "item 2", 0.01}),
    DescribedCaseName());

// The copying may end before the dialog runs (an empty disc): the end is kept, and the run
// that starts after it ends at once.
TEST_F(ProgressDialogTest, AnEndBeforeTheRunEndsTheRunAtOnce) {
    Make(20, 100);
    std::thread copying([] { EXPECT_EQ(Export<NoneFunction>("ProgressDialog_endModal")(), 0); });
    copying.join();
    // What the end posted to the main thread runs before the run: the request stays for it.
    Pump();
    // Were the end dropped, the run would wait: a timer ends it after a while, as a miss.
    struct Rescue {
        int misses = 0;
    } rescue;
    const guint timer = g_timeout_add(
        2000,
        [](gpointer data) {
            ++static_cast<Rescue*>(data)->misses;
            Export<NoneFunction>("ProgressDialog_endModal")();
            return gboolean(G_SOURCE_CONTINUE);
        },
        &rescue);
    EXPECT_EQ(Export<NoneFunction>("ProgressDialog_startModal")(), 0);
    g_source_remove(timer);
    Pump();
    EXPECT_EQ(rescue.misses, 0);
}

// Cancel asks the copying to stop and leaves the dialog up until the copying's end arrives
// from its thread.
TEST_F(ProgressDialogTest, CancelCallsBackOnceAndTheRunWaitsForTheEnd) {
    Make(20, 100);
    int misses = 0;
    bool upAfterCancel = false;
    ClickWhenShown(kTitle, "cancelButton", &misses);
    When([] { return gCancels == 1; },
         [&] {
             upAfterCancel = ShownWindow(kTitle) != nullptr;
             std::thread([] { Export<NoneFunction>("ProgressDialog_endModal")(); }).join();
         },
         &misses);
    EXPECT_EQ(Export<NoneFunction>("ProgressDialog_startModal")(), 0);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(gCancels, 1);
    EXPECT_TRUE(upAfterCancel);
    // The window stays until exit closes it.
    EXPECT_NE(ShownWindow(kTitle), nullptr);
    EXPECT_EQ(Export<NoneFunction>("ProgressDialog_exit")(), 0);
    EXPECT_EQ(ShownWindow(kTitle), nullptr);
}

} // namespace
