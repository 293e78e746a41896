// The questions whether to save or discard a document's changes, answered through their buttons.

#include "Platform/Navigation/NavTestSupport.h"
#include "Platform/Navigation/NavigationGtk.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using NavTest::Script;

// GTK's own response ids are negative, so this value cannot be mistaken for GTK_RESPONSE_CANCEL.
constexpr gint kEscape = 1000; // not a button: the Escape key

// The labels of the buttons in the row of the Cancel button, from left to right.
std::vector<std::string> ButtonLabels(GtkWidget* dialog) {
    std::vector<std::string> labels;
    // The row is reached through the Cancel button's parent. A dialog without that button gives an
    // empty list, which fails the caller's comparison instead of crashing here.
    GtkWidget* cancel = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    if (cancel == nullptr) return labels;
    GList* buttons = gtk_container_get_children(GTK_CONTAINER(gtk_widget_get_parent(cancel)));
    for (GList* at = buttons; at != nullptr; at = at->next)
        if (GTK_IS_BUTTON(at->data))
            labels.emplace_back(gtk_button_get_label(GTK_BUTTON(at->data)));
    // The caller owns the list but not the widgets in it, so only the list is freed.
    g_list_free(buttons);
    return labels;
}

// Builds a key press by hand and hands it to the dialog. The function returns void because the
// ASSERT macros need that; a failed one leaves this function only, not the test.
void PressEscape(GtkWidget* dialog) {
    GdkDisplay* display = gtk_widget_get_display(dialog);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // The hardware code for Escape depends on the keyboard, so it is looked up in the display's
    // keymap. The array holds at least one entry on success and is freed once the first is read.
    ASSERT_TRUE(gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display),
                                                  GDK_KEY_Escape, &keys, &count));
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // Freeing the event drops a reference to its window, so the event must be given one of its
    // own.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog)));
    event->key.keyval = GDK_KEY_Escape;
    event->key.hardware_keycode = guint16(keys[0].keycode);
    event->key.time = GDK_CURRENT_TIME;
    // An event made by hand carries no device, so the seat's keyboard is set as its source.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    g_free(keys);
    gtk_widget_event(dialog, event);
    gdk_event_free(event);
}

// Answers the question on its first null event, by the button of the response or by Escape,
// and keeps the question's message and button labels.
struct Answering {
    Script script;
    std::string text;
    std::vector<std::string> labels;
    explicit Answering(gint response) {
        // The step captures this, so the object must stay where it is, uncopied, until the
        // question has returned.
        script.step = [this, response](NavEventCallbackMessage message, NavCBRec* params) {
            // Acting on the first event alone makes sure that the button is pressed only once.
            if (message != kNavCBEvent || script.events != 1) return;
            GtkWidget* dialog = NavDialogGetGtkDialog(params->context);
            gchar* shown = nullptr;
            // The property comes back as a newly allocated copy. Text and labels are read before
            // the answer is given, while the dialog is certain to be up.
            g_object_get(dialog, "text", &shown, nullptr);
            text = shown != nullptr ? shown : "";
            g_free(shown);
            labels = ButtonLabels(dialog);
            if (response == kEscape) {
                PressEscape(dialog);
                return;
            }
            GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
            ASSERT_NE(button, nullptr);
            gtk_button_clicked(GTK_BUTTON(button));
        };
    }
};

// Starts from the default options and stores the name as a Pascal string: "Card" becomes the
// length byte 4 and four characters, with no terminating null. The length byte is set first
// because the copy reads its count from it.
NavDialogOptions OptionsFor(const char* document) {
    NavDialogOptions options;
    EXPECT_EQ(NavGetDefaultDialogOptions(&options), noErr);
    options.savedFileName[0] = UInt8(std::strlen(document));
    std::memcpy(options.savedFileName + 1, document, options.savedFileName[0]);
    return options;
}

// What is pressed and what must come back. They are separate columns because Cancel and Escape are
// pressed differently but share one answer.
struct AnswerCase {
    const char* name;
    gint response;
    UInt32 answer;
};

// The underscores mark the mnemonic letters and are part of the label as GTK returns it. The
// vectors are compared whole, so the order from left to right counts too.
const std::vector<std::string> kSaveButtons = {"_Don’t Save", "_Cancel", "_Save"};
const std::vector<std::string> kDiscardButtons = {"_Cancel", "_Discard"};

class AskSaveChanges : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AskSaveChanges, AnswersWithTheButtonPressed) {
    Answering answering(GetParam().response);
    NavDialogOptions options = OptionsFor("Card");
    NavAskSaveChangesResult answer = 0;
    ASSERT_EQ(NavAskSaveChanges(&options, kNavSaveChangesClosingDocument, &answer, Script::Proc,
                                &answering.script),
              noErr);
    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(answering.labels, kSaveButtons);
    // The question mark right after the closing quote tells this wording from the one for
    // quitting, which goes on after the name.
    EXPECT_NE(answering.text.find("“Card”?"), std::string::npos) << answering.text;
    EXPECT_EQ(answering.script.seen.front(), kNavCBStart);
}

// The Save and Don't Save buttons use the answer constants as their GTK response ids, so both
// columns match in those rows. Cancel has GTK's own id and must be translated, and Escape must end
// the same way.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AskSaveChanges,
    ::testing::Values(AnswerCase{"save", kNavAskSaveChangesSave, kNavAskSaveChangesSave},
                      AnswerCase{"dont save", kNavAskSaveChangesDontSave,
                                 kNavAskSaveChangesDontSave},
                      AnswerCase{"cancel", GTK_RESPONSE_CANCEL, kNavAskSaveChangesCancel},
                      AnswerCase{"escape", kEscape, kNavAskSaveChangesCancel}),
    DescribedCaseName());

class AskDiscardChanges : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AskDiscardChanges, AnswersWithTheButtonPressed) {
    Answering answering(GetParam().response);
    NavDialogOptions options = OptionsFor("Card");
    NavAskDiscardChangesResult answer = 0;
    ASSERT_EQ(NavAskDiscardChanges(&options, &answer, Script::Proc, &answering.script), noErr);
    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(answering.labels, kDiscardButtons);
}

// The same scheme with two buttons: Discard's response id is its answer, while Cancel and Escape
// both give the cancel answer.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AskDiscardChanges,
    ::testing::Values(AnswerCase{"discard", kNavAskDiscardChanges, kNavAskDiscardChanges},
                      AnswerCase{"cancel", GTK_RESPONSE_CANCEL, kNavAskDiscardChangesCancel},
                      AnswerCase{"escape", kEscape, kNavAskDiscardChangesCancel}),
    DescribedCaseName());

TEST(AskSaveChangesWhenQuitting, SaysSoAndTakesTheDefaultButton) {
    Script script;
    std::string text;
    // Answers as soon as the dialog starts, through the accept control instead of a button. The
    // answer Save below shows that accepting means the default button.
    script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
        if (message != kNavCBStart) return;
        gchar* shown = nullptr;
        g_object_get(NavDialogGetGtkDialog(params->context), "text", &shown, nullptr);
        text = shown;
        g_free(shown);
        EXPECT_EQ(NavCustomControl(params->context, kNavCtlAccept, nullptr), noErr);
    };
    NavDialogOptions options = OptionsFor("Card");
    NavAskSaveChangesResult answer = 0;
    ASSERT_EQ(NavAskSaveChanges(&options, kNavSaveChangesQuittingApplication, &answer, Script::Proc,
                                &script),
              noErr);
    EXPECT_EQ(answer, kNavAskSaveChangesSave);
    EXPECT_NE(text.find("“Card” before quitting?"), std::string::npos) << text;
    // 0 is neither the closing nor the quitting action, so the call is refused with an error.
    EXPECT_EQ(NavAskSaveChanges(&options, 0, &answer, nullptr, nullptr), paramErr);
}

} // namespace
