/*
 * Builds, runs and disposes of the open, choose and save dialogs on top of GTK's file chooser.
 * MakeChooser creates the record and the widget that the three kinds share; MakeOpenDialog and
 * MakePutDialog then add what is special to theirs, such as the types, the filter and the menu.
 * The signal handlers get the record as their data, turn the user's steps into callback messages
 * and, on a response, store the outcome in it. NavDialogRun runs the nested loop and sends the
 * closing messages, after which the reply can be taken. A dialog disposed of during its run is
 * freed when that run ends.
 */
#include "Platform/Navigation/Navigation.h"

#include "Platform/Navigation/NavDialogRecord.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>

using Kind = OpaqueNavDialogRef::Kind;

namespace {

// The returned string owns its bytes, so a c_str() taken from it inside a call lasts until that
// call is over. The fallback stands in for null only; an empty text stays empty.
std::string Text(CFStringRef text, const char* fallback) {
    return text != nullptr ? CFStringToUTF8(text) : std::string(fallback);
}

// Frees a list of paths from GTK.
std::vector<std::string> TakePaths(GSList* paths) {
    // GTK hands over both the list nodes and the strings, so each path is copied before
    // g_slist_free_full releases the two together.
    std::vector<std::string> taken;
    for (GSList* at = paths; at != nullptr; at = at->next)
        taken.emplace_back(static_cast<const char*>(at->data));
    g_slist_free_full(paths, g_free);
    return taken;
}

// Records how the dialog ended while the chooser can still be asked for its names. The ended flag
// tells NavDialogRun that a response came.
void OnResponse(GtkDialog*, gint response, gpointer data) {
    auto* dialog = static_cast<NavDialogRef>(data);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->dialog);
    dialog->ended = true;
    // Any other response counts as a cancel, closing the window included, and leaves the path
    // fields as they were.
    if (response != GTK_RESPONSE_ACCEPT) {
        dialog->userAction = kNavUserActionCancel;
        return;
    }
    if (dialog->kind == Kind::PutFile) {
        dialog->userAction = kNavUserActionSaveAs;
        gchar* path = gtk_file_chooser_get_filename(chooser);
        // The chooser may have no path to give, and a std::string must not be built from null.
        const std::string chosen = path != nullptr ? path : "";
        g_free(path);
        const std::string::size_type slash = chosen.rfind('/');
        // The path is split at its last slash: "/home/a.txt" gives the folder "/home" and the name
        // "a.txt". In "/a.txt" the slash is at 0, where substr(0, 0) would be empty, so "/" is
        // spelled out. An empty path has no slash; npos + 1 wraps to 0 and both parts stay empty.
        dialog->folderPath = slash == 0 ? "/" : chosen.substr(0, slash);
        dialog->typedName = chosen.substr(slash + 1);
        // Existence is all that is tested here; asking the user belongs to OnConfirmOverwrite.
        dialog->replacing = g_file_test(chosen.c_str(), G_FILE_TEST_EXISTS);
        // The box is made only when the options allow stationery, so a missing one reads as false.
        dialog->stationery = dialog->stationeryBox != nullptr &&
                             gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(dialog->stationeryBox));
        return;
    }
    dialog->userAction = dialog->kind == Kind::GetFile ? kNavUserActionOpen : kNavUserActionChoose;
    dialog->chosenPaths = TakePaths(gtk_file_chooser_get_filenames(chooser));
}

// The location starts as a null descriptor so that it can be disposed of on every path. Without a
// folder, or without a reference for it, the callback is not told. The descriptor lives only until
// this handler returns, so a callback must copy what it wants to keep.
void OnFolderChanged(GtkFileChooser* chooser, gpointer data) {
    auto* dialog = static_cast<NavDialogRef>(data);
    gchar* folder = gtk_file_chooser_get_current_folder(chooser);
    AEDesc location = {typeNull, nullptr};
    if (folder != nullptr && NavDialogs::MakeRefDesc(folder, location))
        NavDialogs::Notify(dialog, kNavCBNewLocation, &location);
    AEDisposeDesc(&location);
    g_free(folder);
}

// Sends the whole current selection each time, not the change, so clearing it arrives as an empty
// list.
void OnSelectionChanged(GtkFileChooser* chooser, gpointer data) {
    auto* dialog = static_cast<NavDialogRef>(data);
    AEDescList selection = {typeNull, nullptr};
    if (AECreateList(nullptr, 0, false, &selection) != noErr) return;
    for (const std::string& path : TakePaths(gtk_file_chooser_get_filenames(chooser))) {
        AEDesc item = {typeNull, nullptr};
        // Index 0 appends to the list. A path for which no reference can be made is skipped, so
        // the list may be shorter than the chooser's selection.
        if (NavDialogs::MakeRefDesc(path, item)) AEPutDesc(&selection, 0, &item);
        AEDisposeDesc(&item);
    }
    NavDialogs::Notify(dialog, kNavCBSelectEntry, &selection);
    AEDisposeDesc(&selection);
}

// GTK asks this when the name to save under already exists. Selecting again keeps the chooser open
// for another name, so a refusal does not end the dialog.
GtkFileChooserConfirmation OnConfirmOverwrite(GtkFileChooser* chooser, gpointer data) {
    gchar* path = gtk_file_chooser_get_filename(chooser);
    const bool replace = NavDialogs::AskReplace(static_cast<NavDialogRef>(data), path);
    g_free(path);
    return replace ? GTK_FILE_CHOOSER_CONFIRMATION_ACCEPT_FILENAME
                   : GTK_FILE_CHOOSER_CONFIRMATION_SELECT_AGAIN;
}

void OnFormatChanged(GtkComboBox* menu, gpointer data) {
    auto* dialog = static_cast<NavDialogRef>(data);
    const gint index = gtk_combo_box_get_active(menu);
    // GTK gives -1 when no item is active. The index can be used on formatItems because the menu
    // was filled in that order.
    if (index < 0 || size_t(index) >= dialog->formatItems.size()) return;
    // The callback gets a copy, so nothing it writes there reaches the dialog's own list.
    NavMenuItemSpec item = dialog->formatItems[size_t(index)];
    NavDialogs::Notify(dialog, kNavCBPopupMenuSelect, &item);
    // The open dialog's object filter may judge by the kind chosen.
    if (dialog->kind != Kind::PutFile) NavDialogs::InstallFilter(dialog);
}

// The save dialog's format menu (the application's own format, then the extra ones) and, when
// the options allow stationery, its "Stationery" check box, or the open dialog's kind menu (its
// extra items, the first chosen). Above them, the options' message when there is one. The
// check box is part of this widget because GTK 3's chooser shows either an extra widget or its
// own choices, not both.
void AddExtraWidget(NavDialogRef dialog, const std::string& message) {
    // A save dialog has at least its own format, put there by MakePutDialog, so it gets a menu
    // even without extra ones.
    const bool menu = dialog->kind == Kind::PutFile || !dialog->formatItems.empty();
    if (message.empty() && !menu) return;
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    if (!message.empty()) gtk_box_pack_start(GTK_BOX(box), gtk_label_new(message.c_str()), 0, 0, 0);
    if (menu) {
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
        const char* label = dialog->kind == Kind::PutFile ? "Format:" : "Kind:";
        gtk_box_pack_start(GTK_BOX(row), gtk_label_new(label), 0, 0, 0);
        dialog->formats = gtk_combo_box_text_new();
        for (const NavMenuItemSpec& item : dialog->formatItems) {
            // The name is a Pascal string: byte 0 is the length and the text starts at byte 1. A
            // length of 4 takes bytes 1 to 4.
            const std::string name(reinterpret_cast<const char*>(item.menuItemName + 1),
                                   item.menuItemName[0]);
            gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(dialog->formats),
                                           MacRomanToUTF8(name).c_str());
        }
        // The first item is made active before the handler is connected, so this initial choice
        // sends no kNavCBPopupMenuSelect.
        gtk_combo_box_set_active(GTK_COMBO_BOX(dialog->formats), 0);
        g_signal_connect(dialog->formats, "changed", G_CALLBACK(OnFormatChanged), dialog);
        gtk_box_pack_start(GTK_BOX(row), dialog->formats, 0, 0, 0);
        if (dialog->kind == Kind::PutFile && dialog->allowStationery) {
            dialog->stationeryBox = gtk_check_button_new_with_label("Stationery");
            gtk_box_pack_start(GTK_BOX(row), dialog->stationeryBox, 0, 0, 12);
        }
        gtk_box_pack_start(GTK_BOX(box), row, 0, 0, 0);
    }
    // GTK 3 widgets start out hidden, so the whole tree has to be shown for it to appear in the
    // chooser.
    gtk_widget_show_all(box);
    gtk_file_chooser_set_extra_widget(GTK_FILE_CHOOSER(dialog->dialog), box);
}

// Makes the record and the chooser with the parts that every kind shares. On success the caller
// owns the record and frees it with NavDialogDispose; the errors are returned before anything is
// allocated.
OSErr MakeChooser(Kind kind, const NavDialogCreationOptions* options, NavEventUPP eventProc,
                  void* callBackUD, NavDialogRef* made) {
    if (made == nullptr) return paramErr;
    *made = nullptr;
    if (!NavDialogs::HaveDisplay()) return kNavInvalidSystemConfigErr;
    // Null options mean the default ones. Their flags, 0xE4, include 0x20 and 0x80, so a save
    // dialog then offers stationery and an open dialog allows several files.
    NavDialogCreationOptions defaults;
    NavGetDefaultDialogCreationOptions(&defaults);
    if (options == nullptr) options = &defaults;

    auto* dialog = new OpaqueNavDialogRef;
    dialog->kind = kind;
    dialog->eventProc = eventProc;
    dialog->callBackUD = callBackUD;
    const bool save = kind == Kind::PutFile;
    const char* title = save ? "Save" : kind == Kind::GetFile ? "Open" : "Choose a File";
    const char* action = save ? "_Save" : kind == Kind::GetFile ? "_Open" : "_Choose";
    // The null after the last response code ends GTK's list of buttons. An underscore in a label
    // marks its shortcut letter.
    dialog->dialog = gtk_file_chooser_dialog_new(
        Text(options->windowTitle, title).c_str(), nullptr,
        save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        Text(options->cancelButtonLabel, "_Cancel").c_str(), GTK_RESPONSE_CANCEL,
        Text(options->actionButtonLabel, action).c_str(), GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->dialog);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog->dialog), GTK_RESPONSE_ACCEPT);
    // The handlers ask for file names, so the chooser is kept to files that have a local path.
    gtk_file_chooser_set_local_only(chooser, true);
    if (save) {
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, true);
        if (options->saveFileName != nullptr)
            gtk_file_chooser_set_current_name(chooser,
                                              CFStringToUTF8(options->saveFileName).c_str());
        g_signal_connect(chooser, "confirm-overwrite", G_CALLBACK(OnConfirmOverwrite), dialog);
        dialog->allowStationery = (options->optionFlags & kNavAllowStationery) != 0;
    } else {
        gtk_file_chooser_set_select_multiple(chooser,
                                             (options->optionFlags & kNavAllowMultipleFiles) != 0);
    }
    // The handlers hold a bare pointer to the record, so it must stay alive for as long as the
    // chooser can send signals.
    g_signal_connect(dialog->dialog, "response", G_CALLBACK(OnResponse), dialog);
    g_signal_connect(chooser, "current-folder-changed", G_CALLBACK(OnFolderChanged), dialog);
    g_signal_connect(chooser, "selection-changed", G_CALLBACK(OnSelectionChanged), dialog);
    *made = dialog;
    return noErr;
}

// Copies the types, so the dialog does not depend on the handle after this call. A null handle or
// a count of 0 leaves the list empty, which the filter takes as no limit on the type.
void KeepTypes(NavDialogRef dialog, NavTypeListHandle types) {
    if (types == nullptr || *types == nullptr) return;
    const NavTypeList* list = *types;
    // The array is declared with one element but extends to osTypesCount of them, so the caller's
    // count must match the memory behind the handle.
    for (SInt16 index = 0; index < list->osTypesCount; ++index)
        dialog->types.push_back(list->osType[index]);
}

// Completes a dialog of either open kind. The order matters: InstallFilter looks at the types and
// filterProc, InstallPreview at previewProc and AddExtraWidget at formatItems, so each field must
// be set before its step.
OSErr MakeOpenDialog(Kind kind, const NavDialogCreationOptions* options, NavTypeListHandle types,
                     NavEventUPP eventProc, NavPreviewUPP previewProc,
                     NavObjectFilterUPP filterProc, void* callBackUD,
                     const std::vector<NavMenuItemSpec>& kinds, NavDialogRef* made) {
    const OSErr err = MakeChooser(kind, options, eventProc, callBackUD, made);
    if (err != noErr) return err;
    (*made)->previewProc = previewProc;
    (*made)->filterProc = filterProc;
    (*made)->formatItems = kinds;
    KeepTypes(*made, types);
    NavDialogs::InstallFilter(*made);
    NavDialogs::InstallPreview(*made);
    AddExtraWidget(*made, options != nullptr ? Text(options->message, "") : "");
    return noErr;
}

} // namespace

NavMenuItemSpec NavDialogs::FormatItem(OSType creator, OSType type, const std::string& macName) {
    NavMenuItemSpec item = {};
    item.menuCreator = creator;
    item.menuType = type;
    // The length has to fit in one byte, so a name of 300 bytes is cut to 255, which also fills
    // the array exactly.
    item.menuItemName[0] = UInt8(std::min<size_t>(macName.size(), 255));
    std::copy_n(macName.begin(), item.menuItemName[0], item.menuItemName + 1);
    return item;
}

// Adds the save dialog's own data to a new chooser. The application's own format goes in first, so
// it has menu index 0, the one made active, and the extra ones follow from 1. The list must be
// complete before AddExtraWidget builds the menu from it.
OSErr NavDialogs::MakePutDialog(const NavDialogCreationOptions* options, OSType fileType,
                                OSType fileCreator, NavEventUPP eventProc, void* callBackUD,
                                const std::vector<NavMenuItemSpec>& extraFormats,
                                NavDialogRef* made) {
    const OSErr err = MakeChooser(Kind::PutFile, options, eventProc, callBackUD, made);
    if (err != noErr) return err;
    NavDialogRef dialog = *made;
    dialog->fileType = fileType;
    dialog->fileCreator = fileCreator;
    const char* application = g_get_application_name();
    std::string client = application != nullptr ? application : "";
    if (options != nullptr && options->clientName != nullptr)
        client = CFStringToUTF8(options->clientName);
    // A client name in the options takes precedence over the application's. The name "Paint" gives
    // "Paint Document"; no name at all gives "Document".
    const std::string ownName = client.empty() ? "Document" : client + " Document";
    dialog->formatItems.push_back(FormatItem(fileCreator, fileType, UTF8ToMacRoman(ownName)));
    dialog->formatItems.insert(dialog->formatItems.end(), extraFormats.begin(), extraFormats.end());
    AddExtraWidget(dialog, options != nullptr ? Text(options->message, "") : "");
    return noErr;
}

// The extra items named by the creation options' strings (creator and type 0).
std::vector<NavMenuItemSpec> NamedItems(const NavDialogCreationOptions* options) {
    std::vector<NavMenuItemSpec> items;
    const CFArrayRef names = options != nullptr ? options->popupExtension : nullptr;
    for (CFIndex index = 0; index < CFArrayGetCount(names); ++index) {
        const auto name = static_cast<CFStringRef>(CFArrayGetValueAtIndex(names, index));
        items.push_back(NavDialogs::FormatItem(0, 0, UTF8ToMacRoman(CFStringToUTF8(name))));
    }
    return items;
}

// For callers that already hold the kinds as records, as NavGetFile does; NavCreateGetFileDialog
// makes them from strings.
OSErr NavDialogs::MakeGetDialog(const NavDialogCreationOptions* options, NavTypeListHandle types,
                                NavEventUPP eventProc, NavPreviewUPP previewProc,
                                NavObjectFilterUPP filterProc, void* callBackUD,
                                const std::vector<NavMenuItemSpec>& kinds, NavDialogRef* made) {
    return MakeOpenDialog(Kind::GetFile, options, types, eventProc, previewProc, filterProc,
                          callBackUD, kinds, made);
}

// Copies the records out, so the dialog keeps nothing of the handle. The count comes from the
// handle's size, and the division drops a partial record at the end.
std::vector<NavMenuItemSpec> NavDialogs::ItemsOfHandle(NavMenuItemSpecArrayHandle items) {
    if (items == nullptr || *items == nullptr) return {};
    const Size count =
        GetHandleSize(reinterpret_cast<Handle>(items)) / Size(sizeof(NavMenuItemSpec));
    return std::vector<NavMenuItemSpec>(*items, *items + count);
}

OSErr NavCreateGetFileDialog(const NavDialogCreationOptions* options, NavTypeListHandle types,
                             NavEventUPP eventProc, NavPreviewUPP previewProc,
                             NavObjectFilterUPP filterProc, void* callBackUD,
                             NavDialogRef* dialog) {
    return MakeOpenDialog(Kind::GetFile, options, types, eventProc, previewProc, filterProc,
                          callBackUD, NamedItems(options), dialog);
}

OSErr NavCreateChooseFileDialog(const NavDialogCreationOptions* options, NavTypeListHandle types,
                                NavEventUPP eventProc, NavPreviewUPP previewProc,
                                NavObjectFilterUPP filterProc, void* callBackUD,
                                NavDialogRef* dialog) {
    // The empty list means that this dialog has no kind menu.
    return MakeOpenDialog(Kind::ChooseFile, options, types, eventProc, previewProc, filterProc,
                          callBackUD, {}, dialog);
}

OSErr NavCreatePutFileDialog(const NavDialogCreationOptions* options, OSType fileType,
                             OSType fileCreator, NavEventUPP eventProc, void* callBackUD,
                             NavDialogRef* dialog) {
    return NavDialogs::MakePutDialog(options, fileType, fileCreator, eventProc, callBackUD,
                                     NamedItems(options), dialog);
}

// Runs the dialog to its end, then sends the closing messages in a fixed order: accept or cancel,
// user action, terminate. A cancel still returns noErr and shows in userAction instead.
OSErr NavDialogRun(NavDialogRef dialog) {
    if (dialog == nullptr) return paramErr;
    // The flag stays set during the closing messages too, so a callback cannot start the same
    // dialog again from within one.
    if (dialog->inRun) return kNavWrongDialogStateErr;
    dialog->inRun = true;
    dialog->userAction = kNavUserActionNone;
    NavDialogs::RunNested(dialog);
    // The loop can end without a response having come, which counts as a cancel.
    if (!dialog->ended) dialog->userAction = kNavUserActionCancel;
    dialog->ended = true;
    const bool cancelled = dialog->userAction == kNavUserActionCancel;
    NavDialogs::Notify(dialog, cancelled ? kNavCBCancel : kNavCBAccept);
    NavDialogs::Notify(dialog, kNavCBUserAction);
    NavDialogs::Notify(dialog, kNavCBTerminate);
    dialog->inRun = false;
    // Until inRun is cleared, a dispose from the callback only sets disposeWhenDone, because the
    // messages above still use the record. Nothing may touch the record after this.
    if (dialog->disposeWhenDone) NavDialogs::Destroy(dialog);
    return noErr;
}

OSErr NavDialogGetReply(NavDialogRef dialog, NavReplyRecord* reply) {
    if (dialog == nullptr || reply == nullptr) return paramErr;
    return NavDialogs::FillReply(dialog, reply);
}

NavUserAction NavDialogGetUserAction(NavDialogRef dialog) {
    return dialog != nullptr ? dialog->userAction : kNavUserActionNone;
}

void NavDialogDispose(NavDialogRef dialog) {
    if (dialog == nullptr) return;
    if (dialog->inRun) {
        // Freed when NavDialogRun has finished with it.
        dialog->disposeWhenDone = true;
        // The cancel response goes through OnResponse, so a dispose from a callback also ends the
        // dialog.
        if (dialog->running) gtk_dialog_response(GTK_DIALOG(dialog->dialog), GTK_RESPONSE_CANCEL);
        return;
    }
    NavDialogs::Destroy(dialog);
}

// The caller must release the new string. An empty field gives an empty string; null means that
// there is no dialog or that it is not a save dialog.
CFStringRef NavDialogGetSaveFileName(NavDialogRef dialog) {
    if (dialog == nullptr || dialog->kind != Kind::PutFile) return nullptr;
    gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog->dialog));
    CFStringRef made = CFStringCreateFromUTF8(name != nullptr ? name : "");
    g_free(name);
    return made;
}

OSErr NavDialogSetSaveFileName(NavDialogRef dialog, CFStringRef name) {
    if (dialog == nullptr || name == nullptr) return paramErr;
    if (dialog->kind != Kind::PutFile) return kNavWrongDialogClassErr;
    const std::string text = CFStringToUTF8(name);
    // A slash would count as a folder separator when OnResponse splits the path, so a name such as
    // "a/b" is refused and the field keeps its text.
    if (text.find('/') != std::string::npos) return bdNamErr;
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog->dialog), text.c_str());
    return noErr;
}

Boolean NavDialogGetSaveFileExtensionHidden(NavDialogRef) {
    // The chooser always shows the whole name.
    return false;
}
