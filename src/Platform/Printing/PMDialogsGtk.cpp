#include "Platform/Printing/PMDialogs.h"

#include "Platform/Events/NestedLoops.h"
#include "Platform/Printing/PMRecords.h"

#include <gtk/gtkunixprint.h>

namespace {

// Runs the dialog with the nested-loop idler ticking; the response.
int RunWithIdler(GtkDialog* dialog) {
    StNestedLoopTicker ticker;
    return gtk_dialog_run(dialog);
}

} // namespace

OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted) {
    if (accepted) *accepted = false;
    if (!PMRecords::AsSession(session) || !PMRecords::AsPageFormat(format) || !accepted)
        return kPMInvalidParameter;
    if (!gtk_init_check(nullptr, nullptr)) return kPMGeneralError;
    GtkWidget* dialog = gtk_page_setup_unix_dialog_new(nullptr, nullptr);
    GtkPageSetup* setup = PMRecords::NewGtkPageSetup(*format);
    gtk_page_setup_unix_dialog_set_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog), setup);
    g_object_unref(setup);
    if (RunWithIdler(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
        PMRecords::FromGtkPageSetup(
            gtk_page_setup_unix_dialog_get_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(dialog)), *format);
        *accepted = true;
    }
    gtk_widget_destroy(dialog);
    return kPMNoError;
}

OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format,
                              Boolean* accepted) {
    if (accepted) *accepted = false;
    if (!PMRecords::AsSession(session) || !PMRecords::AsSettings(settings) ||
        !PMRecords::AsPageFormat(format) || !accepted)
        return kPMInvalidParameter;
    if (!gtk_init_check(nullptr, nullptr)) return kPMGeneralError;
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, nullptr);
    auto* unix = GTK_PRINT_UNIX_DIALOG(dialog);
    GtkPageSetup* setup = PMRecords::NewGtkPageSetup(*format);
    GtkPrintSettings* gtk = PMRecords::NewGtkPrintSettings(*settings);
    gtk_print_unix_dialog_set_page_setup(unix, setup);
    gtk_print_unix_dialog_set_settings(unix, gtk);
    g_object_unref(gtk);
    g_object_unref(setup);
    gtk_print_unix_dialog_set_manual_capabilities(
        unix, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES));
    if (RunWithIdler(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
        GtkPrintSettings* chosen = gtk_print_unix_dialog_get_settings(unix);
        PMRecords::FromGtkPrintSettings(chosen, *settings);
        g_object_unref(chosen);
        PMRecords::FromGtkPageSetup(gtk_print_unix_dialog_get_page_setup(unix), *format);
        if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(unix)) {
            if (session->chosenPrinter) g_object_unref(session->chosenPrinter);
            session->chosenPrinter = GTK_PRINTER(g_object_ref(printer));
            session->printer.reset();
            settings->printerName = gtk_printer_get_name(printer);
        }
        *accepted = true;
    }
    gtk_widget_destroy(dialog);
    return kPMNoError;
}
