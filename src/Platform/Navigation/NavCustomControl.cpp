/*
 * Lets the program steer a dialog that is up. Requests about the folder, the selection or the
 * preview act on the GTK chooser at once, while accept and cancel are queued by PressLater and
 * carried out by PressNow from the main loop, once the calling code has returned to it. The
 * record's pendingPress holds the id of the queued source, so that a later press, or the end of
 * the dialog, can take it back.
 */
#include "Platform/Navigation/Navigation.h"

#include "Platform/Navigation/NavDialogRecord.h"

namespace {

// Made by PressLater and owned by its idle source; the dialog is only pointed to.
struct Press {
    NavDialogRef dialog;
    gint response;
};

// Clicks the button as the user would, so the chooser's own checks (entering a chosen folder,
// the question before replacing a file) run; a question without such a button just answers.
gboolean PressNow(gpointer data) {
    const Press* press = static_cast<const Press*>(data);
    // Cleared before the click, because the click can run callbacks that queue another press. With
    // the old id still there, PressLater would remove the source that is running now.
    press->dialog->pendingPress = 0;
    // The dialog may have ended between the queuing and this call; the press is then dropped.
    if (press->dialog->running) {
        GtkWidget* button =
            gtk_dialog_get_widget_for_response(GTK_DIALOG(press->dialog->dialog), press->response);
        if (button != nullptr)
            gtk_button_clicked(GTK_BUTTON(button));
        else
            gtk_dialog_response(GTK_DIALOG(press->dialog->dialog), press->response);
    }
    return G_SOURCE_REMOVE;
}

// Appends a file reference for each selected path; a path the File Manager cannot name is left
// out. The first Apple event error stops the loop, but the whole list of names is still freed. The
// caller owns the list made.
OSErr ListPaths(GtkFileChooser* chooser, AEDescList* list) {
    OSErr err = AECreateList(nullptr, 0, false, list);
    GSList* paths = gtk_file_chooser_get_filenames(chooser);
    for (GSList* at = paths; at != nullptr && err == noErr; at = at->next) {
        AEDesc item = {typeNull, nullptr};
        if (NavDialogs::MakeRefDesc(static_cast<const char*>(at->data), item))
            err = AEPutDesc(list, 0, &item);
        AEDisposeDesc(&item);
    }
    g_slist_free_full(paths, g_free);
    return err;
}

// Replaces the selection with the list's items, which are numbered from 1. An item that fails ends
// the work there: the old selection is already gone and the items before it stay selected.
OSErr SelectPaths(GtkFileChooser* chooser, const AEDescList* list) {
    SInt32 count = 0;
    OSErr err = AECountItems(list, &count);
    if (err != noErr) return err;
    gtk_file_chooser_unselect_all(chooser);
    for (SInt32 index = 1; index <= count; ++index) {
        AEDesc item = {typeNull, nullptr};
        err = AEGetNthDesc(list, index, typeWildCard, nullptr, &item);
        std::string path;
        const bool found = err == noErr && NavDialogs::PathOfDesc(item, path);
        AEDisposeDesc(&item);
        // An item that was read but leads to no path has no error of its own, so it is reported as
        // fnfErr.
        if (!found) return err != noErr ? err : OSErr(fnfErr);
        gtk_file_chooser_select_filename(chooser, path.c_str());
    }
    return noErr;
}

// GLib calls this when the source goes away, whether it has run or was removed first, so each
// Press is deleted once.
void FreePress(gpointer data) {
    delete static_cast<Press*>(data);
}

// The questions hold a message dialog, which must not be cast to a file chooser.
bool IsFileDialog(NavDialogRef dialog) {
    using Kind = OpaqueNavDialogRef::Kind;
    return dialog->kind == Kind::GetFile || dialog->kind == Kind::ChooseFile ||
           dialog->kind == Kind::PutFile;
}

} // namespace

void NavDialogs::PressLater(NavDialogRef dialog, gint response) {
    // One press at most is waiting: a cancel that follows an accept replaces it.
    if (dialog->pendingPress != 0) g_source_remove(dialog->pendingPress);
    dialog->pendingPress =
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, PressNow, new Press{dialog, response}, FreePress);
}

OSErr NavCustomControl(NavDialogRef dialog, NavCustomControlMessage message, void* parms) {
    if (dialog == nullptr) return paramErr;
    // These messages read or write through parms; accept and cancel do not use it.
    const bool needsParms = message == kNavCtlGetLocation || message == kNavCtlSetLocation ||
                            message == kNavCtlGetSelection || message == kNavCtlSetSelection ||
                            message == kNavCtlIsPreviewShowing;
    if (needsParms && parms == nullptr) return paramErr;
    // Handled before the test for a file dialog, so that the questions can be answered this way
    // too.
    if (message == kNavCtlCancel || message == kNavCtlAccept) {
        if (!dialog->running) return kNavWrongDialogStateErr;
        NavDialogs::PressLater(dialog, message == kNavCtlAccept ? dialog->acceptResponse
                                                                : GTK_RESPONSE_CANCEL);
        return noErr;
    }
    if (!IsFileDialog(dialog)) return kNavInvalidCustomControlMessageErr;
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->dialog);
    switch (message) {
    // The folder is null when the chooser has no current one to name. On success the caller owns
    // the descriptor.
    case kNavCtlGetLocation: {
        gchar* folder = gtk_file_chooser_get_current_folder(chooser);
        auto* location = static_cast<AEDesc*>(parms);
        const bool made = folder != nullptr && NavDialogs::MakeRefDesc(folder, *location);
        g_free(folder);
        return made ? OSErr(noErr) : OSErr(kNavCustomControlMessageFailedErr);
    }
    // A descriptor that leads to no path gives fnfErr; a path the chooser refuses gives the
    // failed-message error.
    case kNavCtlSetLocation: {
        std::string path;
        if (!NavDialogs::PathOfDesc(*static_cast<const AEDesc*>(parms), path)) return fnfErr;
        return gtk_file_chooser_set_current_folder(chooser, path.c_str())
                   ? OSErr(noErr)
                   : OSErr(kNavCustomControlMessageFailedErr);
    }
    case kNavCtlGetSelection:
        return ListPaths(chooser, static_cast<AEDescList*>(parms));
    case kNavCtlSetSelection:
        return SelectPaths(chooser, static_cast<const AEDescList*>(parms));
    case kNavCtlIsPreviewShowing:
        *static_cast<Boolean*>(parms) = gtk_file_chooser_get_preview_widget_active(chooser) &&
                                        gtk_file_chooser_get_preview_widget(chooser) != nullptr;
        return noErr;
    default:
        return kNavInvalidCustomControlMessageErr;
    }
}
