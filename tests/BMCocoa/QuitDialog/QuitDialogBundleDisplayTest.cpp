// The quit question as the program reaches it: each answer reaches the callback once, while
// the window is still up, and ends the question.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace bundle_dialogs;

constexpr const char* kTitle = "Quit Brindlemark?";

using InitFunction = int (*)(void (*)(bool));
using NoneFunction = int (*)();

// The callback type carries no context argument, so what it sees is kept in globals, which the
// test resets before each button.
std::vector<bool> gAnswers;
bool gShownWhenAnswered = false;

void Answer(bool yes) {
    gAnswers.push_back(yes);
    // Looked up here, inside the callback, because by the time the modal run has returned the
    // window is expected to be gone.
    gShownWhenAnswered = ShownWindow(kTitle) != nullptr;
}

TEST(QuitDialogTest, EachButtonGivesItsAnswerOnceBeforeTheWindowCloses) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    ASSERT_NE(DialogBundle(), nullptr);
    struct Case {
        const char* button;
        bool answer;
    };
    for (const Case& c : {Case{"yesButton", true}, Case{"noButton", false}}) {
        gAnswers.clear();
        gShownWhenAnswered = false;
        ASSERT_EQ(Export<InitFunction>("QuitDialog_init")(Answer), 0);
        int misses = 0;
        // Arranged before the modal call, since that call holds this thread until the question
        // ends; misses must therefore outlive the run and is read after it.
        ClickWhenShown(kTitle, c.button, &misses);
        EXPECT_EQ(Export<NoneFunction>("QuitDialog_startModal")(), 0);
        EXPECT_EQ(misses, 0);
        // Comparing whole vectors checks the count as well as the value: for yesButton, a second
        // call would give {true, true} and fail against {true}.
        EXPECT_EQ(gAnswers, std::vector<bool>{c.answer}) << c.button;
        EXPECT_TRUE(gShownWhenAnswered) << c.button;
        EXPECT_EQ(ShownWindow(kTitle), nullptr) << c.button;
        Pump();
    }
}

} // namespace
