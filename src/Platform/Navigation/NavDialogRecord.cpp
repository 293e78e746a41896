/*
 * The workings the dialogs share: running a GTK dialog in a nested loop while the program's
 * callback is fed, turning paths into Apple event descriptors and back, and building the reply.
 * RunNested keeps two sources going, a one-time start and a repeating event timer, and both are
 * gone when it returns. FillReply comes later and works from the record's fields alone, not the
 * widgets; it refuses until ended is set.
 */
#include "Platform/Navigation/NavDialogRecord.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/Files.h"
#include "Platform/Navigation/NavigationGtk.h"
#include "Platform/Text/MacRoman.h"

#include <cstring>

namespace {

// How often the callback gets an event while a dialog is up (milliseconds): every third tick.
constexpr guint kEventInterval = 50;

void TellStart(NavDialogRef dialog) {
    // Cleared before the callback runs: should the timer fire from a loop within the callback,
    // SendEvent sees that the start has been told. A callback that disposes of the dialog sets the
    // flag tested below, and the Cancel response then ends the loop.
    dialog->startSource = 0;
    NavDialogs::Notify(dialog, kNavCBStart);
    if (dialog->disposeWhenDone)
        gtk_dialog_response(GTK_DIALOG(dialog->dialog), GTK_RESPONSE_CANCEL);
}

gboolean SendStart(gpointer data) {
    TellStart(static_cast<NavDialogRef>(data));
    return G_SOURCE_REMOVE;
}

// The start comes before the first event. The program's own windows' update and activate
// events reach the callback as they come, so the windows are drawn while the dialog is up;
// otherwise a null event. Then the nested-loop idler runs: the program's repeaters get time,
// and an update the callback left is handled there.
gboolean SendEvent(gpointer data) {
    auto* dialog = static_cast<NavDialogRef>(data);
    // The timer can come before the idle source has had its turn. The start is then told here and
    // its source removed, so the callback hears it once.
    if (dialog->startSource != 0) {
        g_source_remove(dialog->startSource);
        TellStart(dialog);
    }
    EventRecord event = {};
    GetNextEvent(updateMask | activMask, &event);
    NavDialogs::Notify(dialog, kNavCBEvent, &event);
    EventsRunNestedLoopIdler();
    return G_SOURCE_CONTINUE;
}

// The specification of a file to be made under the name (UTF-8) in the folder.
OSErr SpecOfNewFile(const std::string& folder, const std::string& name, FSSpec& spec) {
    // An item already there under the name gives its own specification. Otherwise one is built
    // from the folder's volume and node id.
    FSRef existing;
    const std::string path = folder + "/" + name;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &existing, nullptr) == noErr)
        return FSGetCatalogInfo(&existing, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr);
    FSRef parent;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &parent, nullptr);
    FSCatalogInfo info = {};
    if (err == noErr)
        err = FSGetCatalogInfo(&parent, kFSCatInfoNodeID | kFSCatInfoVolume, &info, nullptr,
                               nullptr, nullptr);
    if (err != noErr) return err;
    // The name has to fit a Pascal string in MacRoman: no character lost and 1 to 63 bytes,
    // counted after the conversion. "Café" is 5 bytes in UTF-8 but 4 in MacRoman, so its length
    // byte is 4.
    std::size_t unmapped = 0;
    const std::string macName = UTF8ToMacRoman(name, &unmapped);
    if (unmapped != 0 || macName.empty() || macName.size() > 63) return bdNamErr;
    Str255 pascal = {UInt8(macName.size())};
    std::memcpy(pascal + 1, macName.data(), macName.size());
    err = FSMakeFSSpec(info.volume, SInt32(info.nodeID), pascal, &spec);
    // Not found is the expected result here: the folder exists, the file does not yet, and the
    // specification is filled in all the same.
    return err == fnfErr ? noErr : err;
}

} // namespace

// GTK is started on the first call, and that answer, a failure included, holds for the rest of the
// run.
bool NavDialogs::HaveDisplay() {
    static const bool have = gtk_init_check(nullptr, nullptr);
    return have;
}

// The record passed is on the stack and lasts only for the call. For kNavCBEvent the parameter is
// the EventRecord.
void NavDialogs::Notify(NavDialogRef dialog, NavEventCallbackMessage message, void* param) {
    if (dialog->eventProc == nullptr) return;
    NavCBRec record = {};
    record.context = dialog;
    record.eventData.eventDataParms.param = param;
    record.userAction = dialog->userAction;
    dialog->eventProc(message, &record, dialog->callBackUD);
}

gint NavDialogs::RunNested(NavDialogRef dialog) {
    // PressNow and NavCustomControl act on buttons only while running is set. Clearing ended makes
    // FillReply refuse until this run's outcome is recorded.
    dialog->running = true;
    dialog->ended = false;
    const guint ticker = g_timeout_add(kEventInterval, SendEvent, dialog);
    // The start is told from within the loop, so what the callback does there reaches the
    // dialog; a dialog disposed of there ends at once.
    dialog->startSource = g_idle_add_full(G_PRIORITY_HIGH_IDLE, SendStart, dialog, nullptr);
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog->dialog));
    // The dialog can end before the start was told, which leaves its source queued. Both sources
    // point to the dialog, so neither may outlive the loop.
    if (dialog->startSource != 0) g_source_remove(dialog->startSource);
    dialog->startSource = 0;
    g_source_remove(ticker);
    // Hidden, not destroyed: the widgets stay until the owner of the record destroys them.
    gtk_widget_hide(dialog->dialog);
    dialog->running = false;
    return response;
}

void NavDialogs::Destroy(NavDialogRef dialog) {
    // A queued press points to the record, so it is removed before the record is deleted.
    if (dialog->pendingPress != 0) g_source_remove(dialog->pendingPress);
    if (dialog->dialog != nullptr) gtk_widget_destroy(dialog->dialog);
    delete dialog;
}

// A file reference names only what exists, so the path of a file still to be made gives false. On
// success the caller disposes of the descriptor.
bool NavDialogs::MakeRefDesc(const std::string& path, AEDesc& desc) {
    FSRef ref;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) != noErr)
        return false;
    return AECreateDesc(typeFSRef, &ref, sizeof ref, &desc) == noErr;
}

bool NavDialogs::PathOfDesc(const AEDesc& desc, std::string& path) {
    AEDesc coerced = {typeNull, nullptr};
    if (AECoerceDesc(&desc, typeFSRef, &coerced) != noErr) return false;
    FSRef ref;
    // The size is compared first, so that a whole reference is copied and never part of one. The
    // path is assigned only at the end and keeps its old value on failure.
    const bool fits = AEGetDescDataSize(&coerced) == Size(sizeof ref) &&
                      AEGetDescData(&coerced, &ref, sizeof ref) == noErr;
    AEDisposeDesc(&coerced);
    if (!fits) return false;
    std::vector<UInt8> buffer(4096);
    if (FSRefMakePath(&ref, buffer.data(), UInt32(buffer.size())) != noErr) return false;
    path = reinterpret_cast<const char*>(buffer.data());
    return true;
}

OSErr NavDialogs::FillReply(NavDialogRef dialog, NavReplyRecord* reply) {
    // Cleared before any test, so each failure leaves validRecord false and the selection a null
    // descriptor.
    std::memset(reply, 0, sizeof *reply);
    reply->selection = AEDesc{typeNull, nullptr};
    if (!dialog->ended) return kNavWrongDialogStateErr;
    if (dialog->userAction == kNavUserActionCancel || dialog->userAction == kNavUserActionNone)
        return userCanceledErr;
    AEDescList list = {typeNull, nullptr};
    OSErr err = AECreateList(nullptr, 0, false, &list);
    // With selectionIsFileSpec the list holds the FSSpec of the file to save. Otherwise it holds
    // file references: the chosen items or, for a save dialog, the folder alone, the name going
    // into saveFileName. Saving "Notes" in "/home/docs" thus gives a reference to "/home/docs" and
    // the name "Notes".
    if (err == noErr && dialog->selectionIsFileSpec) {
        FSSpec spec = {};
        err = SpecOfNewFile(dialog->folderPath, dialog->typedName, spec);
        if (err == noErr) err = AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec);
    } else if (err == noErr) {
        std::vector<std::string> items = dialog->chosenPaths;
        if (dialog->kind == OpaqueNavDialogRef::Kind::PutFile) items = {dialog->folderPath};
        for (const std::string& path : items) {
            AEDesc item = {typeNull, nullptr};
            if (!MakeRefDesc(path, item)) {
                err = fnfErr;
                break;
            }
            // The list takes a copy, so the item is disposed of on each pass, whether or not it
            // went in.
            err = AEPutDesc(&list, 0, &item);
            AEDisposeDesc(&item);
            if (err != noErr) break;
        }
    }
    // A single item that fails drops the whole list; no partial selection is returned.
    if (err != noErr) {
        AEDisposeDesc(&list);
        return err;
    }
    // The list now belongs to the reply and is not disposed of here.
    reply->selection = list;
    reply->replacing = dialog->replacing;
    reply->isStationery = dialog->stationery;
    if (dialog->kind == OpaqueNavDialogRef::Kind::PutFile)
        reply->saveFileName = CFStringCreateFromUTF8(dialog->typedName);
    reply->keyScript = -1; // the system script
    reply->validRecord = true;
    return noErr;
}

// The widget still belongs to the record: the caller may use it but not destroy it.
GtkWidget* NavDialogGetGtkDialog(NavDialogRef dialog) {
    return dialog != nullptr ? dialog->dialog : nullptr;
}

// Null also for a dialog that has no such menu.
GtkWidget* NavDialogGetFormatMenu(NavDialogRef dialog) {
    return dialog != nullptr ? dialog->formats : nullptr;
}
