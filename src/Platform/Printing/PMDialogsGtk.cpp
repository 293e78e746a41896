// The page setup and print dialogs over GTK's Unix dialogs, with the program's items in a
// dialog record of ours whose content stands inside the GTK dialog.

#include "Platform/Printing/PMDialogs.h"

#include "Platform/Events/EventsGdk.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Printing/PMRecords.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <vector>

// Pairs a GTK page setup or print dialog with a dialog record holding the program's items and runs
// the two as one. Make builds the pair and enters it in Live, RunForm settles which pair to run,
// Run spins GTK's loop and writes the answer to the caller's records, and Dispose takes the pair
// apart. Hits from appended items, GTK's buttons and the filter go to itemProc; Responded lets a
// response through only if OwnItemProc has left the same item in passed. A PMDialog handed in by
// the program is followed only while it is in Live.
struct OpaquePMDialog {
    bool print = true;
    // The session and the two records below belong to the caller. Dispose leaves them alone, and
    // they must outlive the dialog, because Run writes through these pointers.
    PMPrintSession session = nullptr;
    // Null in the page setup form, so print has to be looked at before this is used.
    PMPrintSettings settings = nullptr;
    PMPageFormat format = nullptr;
    GtkWidget* gtk = nullptr;
    // The box the items' content stands in, inside the GTK dialog.
    GtkWidget* host = nullptr;
    DialogRef items = nullptr;
    PMItemUPP itemProc = nullptr;
    ModalFilterUPP filter = nullptr;
    // The platform item the dialog's own procedure was last called with while a response is
    // handled (0: none), and whether the cancel it turned into is being sent.
    SInt16 passed = 0;
    bool resending = false;
    bool ran = false;
};

namespace {

// Dialogs between Make and Dispose, oldest first. IsLive compares addresses only, so a handle that
// is not in the list is refused without being read.
std::vector<PMDialog>& Live() {
    static std::vector<PMDialog> live;
    return live;
}

// The innermost dialog inside Run. Run saves the outer value and puts it back, so nested runs
// unwind in order.
PMDialog sRunning = nullptr;

bool IsLive(PMDialog d) {
    return d != nullptr && std::find(Live().begin(), Live().end(), d) != Live().end();
}

// Item procedures are given a DialogRef only; this leads back from it to the PMDialog, or to null
// when no live dialog has that record.
PMDialog OfItems(DialogRef items) {
    for (PMDialog d : Live())
        if (d->items == items) return d;
    return nullptr;
}

// Closes nothing itself: it leaves the item in passed, and Responded reads that once the item
// procedure returns. A program's own procedure reaches this one through the pointer PMGetItemProc
// gave before it was replaced.
void OwnItemProc(DialogRef items, SInt16 item) {
    if (PMDialog d = OfItems(items); d != nullptr && (item == 1 || item == 2)) d->passed = item;
}

Boolean OwnFilter(DialogRef, EventRecord*, DialogItemIndex*) {
    return false;
}

// Registered once in Make but reads itemProc at each hit, so a procedure set later takes effect
// without registering again.
void ItemHit(DialogRef items, DialogItemIndex item) {
    if (PMDialog d = OfItems(items)) d->itemProc(items, item);
}

// The record starts with these two items, so the program's appended ones are numbered from 3.
DialogRef NewItems(bool print) {
    DialogResources::DialogTemplate dialog;
    dialog.bounds = {0, 0, 1, 1};
    dialog.procID = plainDBox;
    std::vector<DialogResources::ItemTemplate> own(2);
    own[0].type = UInt8(ctrlItem + btnCtrl);
    own[0].text = print ? "Print" : "Apply";
    own[1].type = UInt8(ctrlItem + btnCtrl);
    own[1].text = "Cancel";
    DialogRef items = NewDialogFromTemplates(dialog, own, nullptr);
    if (items == nullptr) return nullptr;
    // GTK's own buttons stand for them.
    HideDialogItem(items, 1);
    HideDialogItem(items, 2);
    SetDialogDefaultItem(items, 1);
    SetDialogCancelItem(items, 2);
    DialogItemType type = 0;
    Handle button = nullptr;
    Rect box{};
    // For a control item the handle is the control itself, hence the cast in the next step.
    GetDialogItem(items, 1, &type, &button, &box);
    SetWindowDefaultButton(GetDialogWindow(items), reinterpret_cast<OpaqueControlRef*>(button));
    return items;
}

// Fills the new dialog from the caller's records. GTK takes its own references to the setup and
// settings objects, so the ones made here are released at once.
GtkWidget* NewGtkDialog(const OpaquePMDialog& d) {
    if (!d.print) {
        GtkWidget* dialog = gtk_page_setup_unix_dialog_new(nullptr, nullptr);
        GtkPageSetup* setup = PMRecords::NewGtkPageSetup(*d.format);
        gtk_page_setup_unix_dialog_set_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog), setup);
        g_object_unref(setup);
        return dialog;
    }
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, nullptr);
    auto* unix = GTK_PRINT_UNIX_DIALOG(dialog);
    GtkPageSetup* setup = PMRecords::NewGtkPageSetup(*d.format);
    GtkPrintSettings* gtk = PMRecords::NewGtkPrintSettings(*d.settings);
    gtk_print_unix_dialog_set_page_setup(unix, setup);
    gtk_print_unix_dialog_set_settings(unix, gtk);
    g_object_unref(gtk);
    g_object_unref(setup);
    // Manual capabilities are offered whatever the selected printer can do. The copy count comes
    // back through FromGtkPrintSettings.
    gtk_print_unix_dialog_set_manual_capabilities(
        unix, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES));
    return dialog;
}

// Returns null without a display or without an item record, leaving nothing behind. The dialog
// enters Live as the last step, so lookups do not meet a half-built one.
PMDialog Make(bool print, PMPrintSession session, PMPrintSettings settings, PMPageFormat format) {
    if (!WindowsOpenDisplay()) return nullptr;
    auto* d = new OpaquePMDialog;
    d->print = print;
    d->session = session;
    d->settings = settings;
    d->format = format;
    d->items = NewItems(print);
    if (d->items == nullptr) {
        delete d;
        return nullptr;
    }
    d->itemProc = OwnItemProc;
    d->filter = OwnFilter;
    d->gtk = NewGtkDialog(*d);
    // GTK owns the first reference to a top-level window; this one is ours and keeps the object
    // valid until the unref in Dispose.
    g_object_ref_sink(d->gtk);
    d->host = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    // Start alignment keeps the box at its natural size in the corner instead of stretching it
    // over the free space.
    gtk_widget_set_halign(d->host, GTK_ALIGN_START);
    gtk_widget_set_valign(d->host, GTK_ALIGN_START);
    gtk_container_set_border_width(GTK_CONTAINER(d->host), 6);
    if (print) {
        const char* name = g_get_application_name();
        gtk_print_unix_dialog_add_custom_tab(GTK_PRINT_UNIX_DIALOG(d->gtk), d->host,
                                             gtk_label_new(name != nullptr ? name : ""));
    } else {
        gtk_box_pack_end(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(d->gtk))), d->host, FALSE,
                         FALSE, 0);
    }
    WindowsEmbedContent(GetDialogWindow(d->items), GTK_CONTAINER(d->host));
    // gtk_dialog_run shows the dialog but not the children added to it, so the box needs its own
    // call.
    gtk_widget_show(d->host);
    Dialogs::SetItemHitProc(d->items, ItemHit);
    Live().push_back(d);
    return d;
}

// Does nothing for null or a dialog already gone, so RunForm can pass pending unchecked. The
// dialog leaves Live first, so that code called during the teardown no longer finds it.
void Dispose(PMDialog d) {
    if (!IsLive(d)) return;
    Live().erase(std::find(Live().begin(), Live().end(), d));
    // The items' content leaves the GTK dialog before it goes.
    WindowsRestoreContent(GetDialogWindow(d->items));
    DisposeDialog(d->items);
    gtk_widget_destroy(d->gtk);
    g_object_unref(d->gtk);
    delete d;
}

// The dialog the session's Init call made last for the form and no Main call has run yet.
PMDialog Pending(PMPrintSession session, bool print) {
    // Make appends, so the search runs from the back. After Init calls A and B, the next Main call
    // is offered B, and A stays live for a later one.
    for (auto it = Live().rbegin(); it != Live().rend(); ++it)
        if ((*it)->session == session && (*it)->print == print && !(*it)->ran) return *it;
    return nullptr;
}

// GTK's buttons go through the item procedure: the response goes on only as the dialog's own
// procedure was told of it.
void Responded(GtkDialog* gtk, gint response, gpointer data) {
    auto* d = static_cast<PMDialog>(data);
    // The cancel sent further down comes back through this handler. It has been agreed to already,
    // so the item procedure is not asked twice.
    if (d->resending) return;
    // Anything but OK counts as Cancel, including the response GTK sends when the window is
    // closed.
    const SInt16 item = response == GTK_RESPONSE_OK ? 1 : 2;
    // Cleared so that an item left from an earlier call is not taken for the answer to this
    // response.
    d->passed = 0;
    d->itemProc(d->items, item);
    if (d->passed == item) return;
    // Hides the response from gtk_dialog_run, so a refused button press leaves the dialog open.
    g_signal_stop_emission_by_name(gtk, "response");
    // Example: the user presses OK and the item procedure passes on 2. The OK is stopped above and
    // a cancel goes out in its place.
    if (d->passed == 2) {
        d->resending = true;
        gtk_dialog_response(gtk, GTK_RESPONSE_CANCEL);
        d->resending = false;
    }
}

// Timer callback that feeds the modal filter. If the filter returns true with hit 3, itemProc is
// called with 3; true with hit still 0 calls nothing.
gboolean Filter(gpointer data) {
    auto* d = static_cast<PMDialog>(data);
    EventRecord event{};
    event.what = nullEvent;
    event.when = TickCount();
    event.modifiers = GetCurrentKeyModifiers();
    DialogItemIndex hit = 0;
    if (d->filter(d->items, &event, &hit) && hit > 0) d->itemProc(d->items, hit);
    return G_SOURCE_CONTINUE;
}

// Runs the dialog; true when the user accepted it.
bool Run(PMDialog d) {
    // Set before the loop starts, so that a Main call made from inside it gets a different dialog.
    d->ran = true;
    // Has to come before gtk_dialog_run, which connects a handler of its own: GObject calls
    // handlers in the order they were connected, and Responded can stop the emission only if it is
    // first.
    const gulong handler = g_signal_connect(d->gtk, "response", G_CALLBACK(Responded), d);
    PMDialog outer = sRunning;
    sRunning = d;
    gint response = GTK_RESPONSE_NONE;
    {
        StNestedLoopTicker ticker;
        const guint filter = g_timeout_add(kNestedLoopIdleInterval, Filter, d);
        response = gtk_dialog_run(GTK_DIALOG(d->gtk));
        // Filter follows d, so the timer must be gone before RunForm disposes of the dialog.
        g_source_remove(filter);
    }
    sRunning = outer;
    g_signal_handler_disconnect(d->gtk, handler);
    // Other answers, GTK_RESPONSE_NONE included, leave the caller's records as they were.
    if (response != GTK_RESPONSE_OK) return false;
    if (!d->print) {
        PMRecords::FromGtkPageSetup(
            gtk_page_setup_unix_dialog_get_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(d->gtk)),
            *d->format);
        return true;
    }
    auto* unix = GTK_PRINT_UNIX_DIALOG(d->gtk);
    // This getter hands over a reference, hence the unref below; the page setup getters only lend
    // theirs.
    GtkPrintSettings* chosen = gtk_print_unix_dialog_get_settings(unix);
    PMRecords::FromGtkPrintSettings(chosen, *d->settings);
    g_object_unref(chosen);
    PMRecords::FromGtkPageSetup(gtk_print_unix_dialog_get_page_setup(unix), *d->format);
    // Null when no printer is selected; the session then keeps its earlier choice.
    if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(unix)) {
        PMPrintSession session = d->session;
        // The session owns one reference to its chosen printer. Choosing the same printer again
        // works, as the dialog still holds it between the unref and the new ref.
        if (session->chosenPrinter) g_object_unref(session->chosenPrinter);
        session->chosenPrinter = GTK_PRINTER(g_object_ref(printer));
        session->printer.reset();
        d->settings->printerName = gtk_printer_get_name(printer);
    }
    return true;
}

// Runs the form's dialog after the initialisation procedure chose it.
template <typename Init, typename Arg>
OSStatus RunForm(bool print, PMPrintSession session, PMPrintSettings settings, PMPageFormat format,
                 Boolean* accepted, Init init, Arg arg) {
    EventsGdkReadKeyboardState();
    PMDialog pending = Pending(session, print);
    PMDialog d = pending;
    if (init != nullptr) init(arg, &d);
    // Also the way taken when nothing is pending and there is no initialisation procedure: d is
    // null, so a dialog without appended items is made.
    if (!IsLive(d) || d->print != print || d->ran) d = Make(print, session, settings, format);
    // A pending dialog the procedure passed over would otherwise stay live and be offered to the
    // next Main call.
    if (pending != d) Dispose(pending);
    if (d == nullptr) return kPMGeneralError;
    *accepted = Run(d);
    Dispose(d);
    return kPMNoError;
}

} // namespace

OSStatus PMSessionPrintDialogInit(PMPrintSession session, PMPrintSettings settings,
                                  PMPageFormat format, PMDialog* newDialog) {
    // Cleared ahead of the checks, so the caller finds null after an error.
    if (newDialog != nullptr) *newDialog = nullptr;
    if (!PMRecords::AsSession(session) || !PMRecords::AsSettings(settings) ||
        !PMRecords::AsPageFormat(format) || newDialog == nullptr)
        return kPMInvalidParameter;
    *newDialog = Make(true, session, settings, format);
    return *newDialog != nullptr ? kPMNoError : kPMGeneralError;
}

OSStatus PMSessionPageSetupDialogInit(PMPrintSession session, PMPageFormat format,
                                      PMDialog* newDialog) {
    if (newDialog != nullptr) *newDialog = nullptr;
    if (!PMRecords::AsSession(session) || !PMRecords::AsPageFormat(format) || newDialog == nullptr)
        return kPMInvalidParameter;
    *newDialog = Make(false, session, nullptr, format);
    return *newDialog != nullptr ? kPMNoError : kPMGeneralError;
}

OSStatus PMSessionPrintDialogMain(PMPrintSession session, PMPrintSettings settings,
                                  PMPageFormat format, Boolean* accepted,
                                  PMPrintDialogInitUPP myInitProc) {
    if (accepted) *accepted = false;
    if (!PMRecords::AsSession(session) || !PMRecords::AsSettings(settings) ||
        !PMRecords::AsPageFormat(format) || !accepted)
        return kPMInvalidParameter;
    return RunForm(true, session, settings, format, accepted, myInitProc, settings);
}

OSStatus PMSessionPageSetupDialogMain(PMPrintSession session, PMPageFormat format,
                                      Boolean* accepted, PMPageSetupDialogInitUPP myInitProc) {
    if (accepted) *accepted = false;
    if (!PMRecords::AsSession(session) || !PMRecords::AsPageFormat(format) || !accepted)
        return kPMInvalidParameter;
    return RunForm(false, session, nullptr, format, accepted, myInitProc, format);
}

// Even without an initialisation procedure, a dialog left pending by an Init call for this form is
// the one that runs.
OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted) {
    return PMSessionPageSetupDialogMain(session, format, accepted, nullptr);
}

OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format,
                              Boolean* accepted) {
    return PMSessionPrintDialogMain(session, settings, format, accepted, nullptr);
}

// The record belongs to the dialog and is disposed of with it when the Main call returns, so the
// caller must not keep or dispose of it.
OSStatus PMGetDialogPtr(PMDialog dialog, DialogRef* theDialog) {
    if (!IsLive(dialog) || theDialog == nullptr) return kPMInvalidParameter;
    *theDialog = dialog->items;
    return kPMNoError;
}

OSStatus PMGetItemProc(PMDialog dialog, PMItemUPP* itemProc) {
    if (!IsLive(dialog) || itemProc == nullptr) return kPMInvalidParameter;
    *itemProc = dialog->itemProc;
    return kPMNoError;
}

// Null is refused here and for the filter, because the callbacks call both without checking.
OSStatus PMSetItemProc(PMDialog dialog, PMItemUPP itemProc) {
    if (!IsLive(dialog) || itemProc == nullptr) return kPMInvalidParameter;
    dialog->itemProc = itemProc;
    return kPMNoError;
}

OSStatus PMGetModalFilterProc(PMDialog dialog, ModalFilterUPP* filterProc) {
    if (!IsLive(dialog) || filterProc == nullptr) return kPMInvalidParameter;
    *filterProc = dialog->filter;
    return kPMNoError;
}

OSStatus PMSetModalFilterProc(PMDialog dialog, ModalFilterUPP filterProc) {
    if (!IsLive(dialog) || filterProc == nullptr) return kPMInvalidParameter;
    dialog->filter = filterProc;
    return kPMNoError;
}

namespace PMDialogs {

void* RunningGtkDialog() {
    return sRunning != nullptr ? sRunning->gtk : nullptr;
}

} // namespace PMDialogs
