/*
 * Finds the printer a session prints to and answers questions about it, asking CUPS for the
 * default printer and GTK for its file printer. An injected printer, when there is one, is
 * answered in place of CUPS. PMSessionGetCurrentPrinter builds the record on first use and keeps
 * it in the session, so later injections do not change a session that already has its printer. The
 * hiding bits act on CanPrintToFile and HasDestination alone.
 */
#include "Platform/Printing/PMPrinters.h"

#include "Platform/Printing/PMRecords.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// With gInjected this makes three states: empty means ask CUPS, none set means there is no
// printer, otherwise printer is the default one.
struct InjectedPrinter {
    bool none = false;
    OpaquePMPrinter printer;
};
std::optional<InjectedPrinter> gInjected;

// The square and oblong resolutions the destination supports, as CUPS reports them from the
// printer's attributes.
std::vector<PMResolution> CupsResolutions(cups_dest_t* dest) {
    std::vector<PMResolution> out;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info) return out;
    // The attribute belongs to info, so its values are copied out before info is freed.
    if (ipp_attribute_t* attr =
            cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
        const int n = ippGetCount(attr);
        for (int i = 0; i < n; ++i) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int x = ippGetResolution(attr, i, &y, &units);
            // Entries without two positive values are skipped.
            if (x <= 0 || y <= 0) continue;
            // Results are always per inch: 118 dots per centimetre becomes 118 * 2.54 = 299.72.
            if (units == IPP_RES_PER_CM)
                out.push_back({x * 2.54, y * 2.54});
            else
                out.push_back({double(x), double(y)});
        }
    }
    cupsFreeDestInfo(info);
    return out;
}

// The printers hidden from the answers, first from the environment.
unsigned& Hidden() {
    // The environment is read at the first call, even if that call comes from Hide, whose value
    // then replaces it. The words are looked for anywhere in the text, so "file,cups" sets both
    // bits, 1 | 2 = 3.
    static unsigned hidden = [] {
        unsigned value = PMPrinters::kHideNone;
        const char* text = std::getenv("BRINDLEMARK_HIDE_PRINTERS");
        if (text == nullptr) return value;
        if (std::strstr(text, "file") != nullptr) value |= PMPrinters::kHideFilePrinter;
        if (std::strstr(text, "cups") != nullptr) value |= PMPrinters::kHideDestinations;
        return value;
    }();
    return hidden;
}

// Looks for a virtual printer whose backend has the type name of GTK's file backend; TRUE ends the
// enumeration at the first one.
gboolean FindFilePrinter(GtkPrinter* printer, gpointer data) {
    GtkPrintBackend* backend = gtk_printer_get_backend(printer);
    const bool file = gtk_printer_is_virtual(printer) && backend != nullptr &&
                      std::strcmp(G_OBJECT_TYPE_NAME(backend), "GtkPrintBackendFile") == 0;
    if (file) *static_cast<bool*>(data) = true;
    return file;
}

} // namespace

namespace PMPrinters {

bool CanPrintToFile() {
    static const bool found = [] {
        bool file = false;
        gtk_enumerate_printers(FindFilePrinter, &file, nullptr, TRUE);
        return file;
    }();
    // The hiding bit is tested outside the kept answer, so Hide works after the first call as
    // well.
    return (Hidden() & kHideFilePrinter) == 0 && found;
}

bool HasDestination() {
    // Hiding comes before the injection: with both, the answer is false.
    if (Hidden() & kHideDestinations) return false;
    if (gInjected) return !gInjected->none;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests(&dests);
    cupsFreeDests(count, dests);
    return count > 0;
}

void Hide(unsigned hidden) {
    Hidden() = hidden;
}

void InjectDefault(const std::string& name, const std::vector<PMResolution>& resolutions) {
    gInjected = InjectedPrinter{false, OpaquePMPrinter{name, resolutions, false}};
}

void InjectNone() {
    gInjected = InjectedPrinter{true, {}};
}

void ClearDefault() {
    gInjected.reset();
}

} // namespace PMPrinters

namespace PMRecords {

std::unique_ptr<OpaquePMPrinter> DefaultPrinter() {
    if (gInjected) {
        if (gInjected->none) return nullptr;
        // The session gets a copy, so ClearDefault or a new injection cannot pull the record from
        // under it.
        return std::make_unique<OpaquePMPrinter>(gInjected->printer);
    }
    // A null name asks CUPS for the user's default destination.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return nullptr;
    auto printer = std::make_unique<OpaquePMPrinter>();
    printer->name = dest->name ? dest->name : "";
    printer->resolutions = CupsResolutions(dest);
    // The name and resolutions are copied by now, as freeing the destination ends both its strings
    // and its use in queries.
    cupsFreeDests(1, dest);
    return printer;
}

} // namespace PMRecords

OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* printer) {
    if (!PMRecords::AsSession(session) || !printer) return kPMInvalidParameter;
    *printer = nullptr;
    // Printing to a file goes before a dialog's choice, and that before the default. A missing
    // default is not remembered, so the next call asks again.
    if (!session->printer) {
        if (session->toFile) {
            session->printer = std::make_unique<OpaquePMPrinter>();
            session->printer->isFile = true;
        } else if (session->chosenPrinter) {
            session->printer = std::make_unique<OpaquePMPrinter>();
            session->printer->name = gtk_printer_get_name(session->chosenPrinter);
        } else {
            session->printer = PMRecords::DefaultPrinter();
        }
    }
    if (!session->printer) return kPMNoDefaultPrinter;
    *printer = session->printer.get();
    return kPMNoError;
}

OSStatus PMPrinterGetPrinterResolutionCount(PMPrinter printer, UInt32* count) {
    if (!printer || !count) return kPMInvalidParameter;
    *count = static_cast<UInt32>(printer->resolutions.size());
    return kPMNoError;
}

OSStatus PMPrinterGetIndexedPrinterResolution(PMPrinter printer, UInt32 index,
                                              PMResolution* resolution) {
    if (!printer || !resolution) return kPMInvalidParameter;
    // The index counts from 1: of two resolutions, 2 reads element 1. Zero must be refused,
    // because index - 1 would wrap around.
    if (index < 1 || index > printer->resolutions.size()) return kPMValueOutOfRange;
    *resolution = printer->resolutions[index - 1];
    return kPMNoError;
}

std::string PMPrinterGetName(PMPrinter printer) {
    return printer ? printer->name : std::string();
}
