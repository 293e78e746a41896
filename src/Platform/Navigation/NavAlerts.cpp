/*
 * Puts the save, discard and replace questions to the user as modal GTK message dialogs. Each
 * public function builds its text and buttons and hands them to Ask, which runs them through
 * NavDialogs::RunNested and gives back the GTK response. That response is then turned into the
 * answer. The record of a question lives on Ask's stack, so nothing may hold on to it once Ask
 * returns.
 */
#include "Platform/Navigation/Navigation.h"

#include "Platform/Navigation/NavDialogRecord.h"
#include "Platform/Text/MacRoman.h"

#include <initializer_list>

using Kind = OpaqueNavDialogRef::Kind;

namespace {

// The answers' GTK responses: the Navigation Services codes themselves.
constexpr gint kSave = kNavAskSaveChangesSave;
constexpr gint kDontSave = kNavAskSaveChangesDontSave;
constexpr gint kDiscard = kNavAskDiscardChanges;

struct Button {
    const char* label;
    gint response;
};

// The first byte is the length and the text follows without a terminator: the bytes 3, 'a', 'b',
// 'c' give "abc". The pointer must not be null.
std::string PascalText(const unsigned char* text) {
    return MacRomanToUTF8(std::string(reinterpret_cast<const char*>(text + 1), text[0]));
}

// Runs a question in its own record, so its steps reach the callback as a dialog's do. The
// buttons are laid out from left to right; Escape and closing the window give Cancel.
gint Ask(Kind kind, GtkWindow* parent, const std::string& text, const std::string& secondary,
         std::initializer_list<Button> buttons, gint defaultResponse, NavEventUPP eventProc,
         void* callBackUD) {
    OpaqueNavDialogRef question;
    question.kind = kind;
    question.eventProc = eventProc;
    question.callBackUD = callBackUD;
    // The text goes in through "%s" because it can hold a document's name, whose percent signs
    // would otherwise be read as format directives.
    question.dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING,
                                             GTK_BUTTONS_NONE, "%s", text.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(question.dialog), "%s",
                                             secondary.c_str());
    for (const Button& button : buttons)
        gtk_dialog_add_button(GTK_DIALOG(question.dialog), button.label, button.response);
    gtk_dialog_set_default_response(GTK_DIALOG(question.dialog), defaultResponse);
    // NavCustomControl presses this response for kNavCtlAccept, so accepting a question from the
    // callback means its default button.
    question.acceptResponse = defaultResponse;
    question.inRun = true;
    gint response = NavDialogs::RunNested(&question);
    if (response == GTK_RESPONSE_DELETE_EVENT || response == GTK_RESPONSE_NONE)
        response = GTK_RESPONSE_CANCEL;
    question.ended = true;
    question.inRun = false;
    // A press the callback queued may not have run yet. Its source points to this record on the
    // stack, so it has to go before the function returns.
    if (question.pendingPress != 0) g_source_remove(question.pendingPress);
    question.pendingPress = 0;
    gtk_widget_destroy(question.dialog);
    question.dialog = nullptr;
    return response;
}

// Without options the name is empty, and the question shows an empty pair of quotation marks.
std::string DocumentName(const NavDialogOptions* options) {
    return options != nullptr ? PascalText(options->savedFileName) : std::string();
}

} // namespace

bool NavDialogs::AskReplace(NavDialogRef saveDialog, const std::string& path) {
    // The path must hold a slash. "/home/docs/a.txt" splits into the name "a.txt" and the folder
    // "/home/docs"; "/a.txt" leaves an empty folder, which is shown as "/".
    const std::string::size_type slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    const std::string folder = path.substr(0, slash);
    gchar* folderName = g_filename_display_basename(folder.empty() ? "/" : folder.c_str());
    const std::string secondary = std::string("A file of that name already exists in “") +
                                  folderName + "”. Replacing it will overwrite its contents.";
    g_free(folderName);
    // The save dialog is the parent, so the question stays above it. Any response but Replace,
    // closing the window included, keeps the existing file.
    const gint response =
        Ask(Kind::AskReplace, GTK_WINDOW(saveDialog->dialog),
            "“" + name + "” already exists. Do you want to replace it?", secondary,
            {{"_Cancel", GTK_RESPONSE_CANCEL}, {"_Replace", GTK_RESPONSE_ACCEPT}},
            GTK_RESPONSE_ACCEPT, saveDialog->eventProc, saveDialog->callBackUD);
    return response == GTK_RESPONSE_ACCEPT;
}

// The arguments are checked before the display, and the reply is written only once the question
// has been answered. A response that is neither Save nor Don't Save becomes Cancel, so closing the
// window is never taken as leave to drop the changes.
OSErr NavAskSaveChanges(NavDialogOptions* options, NavAskSaveChangesAction action,
                        NavAskSaveChangesResult* reply, NavEventUPP eventProc, void* callBackUD) {
    if (reply == nullptr) return paramErr;
    if (action != kNavSaveChangesClosingDocument && action != kNavSaveChangesQuittingApplication)
        return paramErr;
    if (!NavDialogs::HaveDisplay()) return kNavInvalidSystemConfigErr;
    const std::string document = DocumentName(options);
    std::string text =
        "Do you want to save the changes you made in the document “" + document + "”";
    // Quitting ends the sentence with " before quitting?", closing a document with the question
    // mark alone.
    text += action == kNavSaveChangesQuittingApplication ? " before quitting?" : "?";
    const gint response = Ask(
        Kind::AskSaveChanges, nullptr, text, "Your changes will be lost if you don’t save them.",
        {{"_Don’t Save", kDontSave}, {"_Cancel", GTK_RESPONSE_CANCEL}, {"_Save", kSave}}, kSave,
        eventProc, callBackUD);
    *reply = response == kSave       ? kNavAskSaveChangesSave
             : response == kDontSave ? kNavAskSaveChangesDontSave
                                     : kNavAskSaveChangesCancel;
    return noErr;
}

// Works as NavAskSaveChanges does, with two answers: anything but the Discard button counts as
// Cancel.
OSErr NavAskDiscardChanges(NavDialogOptions* options, NavAskDiscardChangesResult* reply,
                           NavEventUPP eventProc, void* callBackUD) {
    if (reply == nullptr) return paramErr;
    if (!NavDialogs::HaveDisplay()) return kNavInvalidSystemConfigErr;
    const std::string document = DocumentName(options);
    const gint response =
        Ask(Kind::AskDiscardChanges, nullptr,
            "Do you want to discard the changes you made to the document “" + document + "”?",
            "The document goes back to the version last saved.",
            {{"_Cancel", GTK_RESPONSE_CANCEL}, {"_Discard", kDiscard}}, kDiscard, eventProc,
            callBackUD);
    *reply = response == kDiscard ? kNavAskDiscardChanges : kNavAskDiscardChangesCancel;
    return noErr;
}
