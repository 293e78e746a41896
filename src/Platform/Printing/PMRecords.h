#pragma once
// The records behind the Printing Manager's objects, for this folder's own sources.

#include "Platform/Printing/PMCore.h"
#include "Platform/QuickDraw/CairoHandles.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <memory>
#include <string>
#include <vector>

// What every object starts with: its kind, checked before each use, and its count.
struct PMObjectHeader {
    enum class Kind : UInt32 {
        session = 0x504D5353,
        pageFormat = 0x504D5046,
        settings = 0x504D5053
    };
    explicit PMObjectHeader(Kind k) : kind(k) {}
    Kind kind;
    UInt32 count = 1;
};

// Sizes in points of the paper in portrait; margins are the printer's, in points, portrait.
struct OpaquePMPageFormat {
    PMObjectHeader header{PMObjectHeader::Kind::pageFormat};
    std::string paperName;
    double paperWidth = 612;
    double paperHeight = 792;
    double marginTop = 18, marginLeft = 18, marginBottom = 18, marginRight = 18;
    PMOrientation orientation = kPMPortrait;
    PMResolution resolution{72, 72};
};

struct OpaquePMPrintSettings {
    PMObjectHeader header{PMObjectHeader::Kind::settings};
    UInt32 firstPage = 1;
    UInt32 lastPage = kPMPrintAllPages;
    UInt32 copies = 1;
    std::string jobName; // Mac Roman
    PMDestinationType destination = kPMDestinationPrinter;
    std::string pdfPath;     // UTF-8, for a file destination
    std::string printerName; // chosen in a print dialog; empty: the default printer
};

struct OpaquePMPrinter {
    std::string name;
    std::vector<PMResolution> resolutions;
    bool isFile = false;
};

// A job being printed.
struct PMJob {
    PMDestinationType destination = kPMDestinationPrinter;
    std::string pdfPath;
    GtkPrintJob* gtkJob = nullptr; // owned
    CairoSurface surface;
    CairoContext cr;
    // The page being drawn: its port, over an image in dots the size of the paper.
    CGrafPtr port = nullptr;
    CairoSurface portSurface;
    PMRect paper{};
    double scale = 1; // points per dot
    bool inPage = false;
    UInt32 pages = 0;
};

struct OpaquePMPrintSession {
    PMObjectHeader header{PMObjectHeader::Kind::session};
    OSStatus error = kPMNoError;
    bool toFile = false;
    std::unique_ptr<OpaquePMPrinter> printer;
    std::unique_ptr<PMJob> job;
    // The pages of the last job that ended.
    UInt32 lastJobPages = 0;
    // The job's printer, from a print dialog (owned), or none.
    GtkPrinter* chosenPrinter = nullptr;
};

namespace PMRecords {

// The object when it is of the kind, else null.
PMPageFormat AsPageFormat(PMPageFormat format);
PMPrintSettings AsSettings(PMPrintSettings settings);
PMPrintSession AsSession(PMPrintSession session);

// The default printer (CUPS's, or the one a test injected), or null.
std::unique_ptr<OpaquePMPrinter> DefaultPrinter();

// Ends a job that is still open (the session goes away mid-job): its file is removed.
void AbandonJob(OpaquePMPrintSession& session);

// GTK's page setup and print settings of our records, and back (dialogs, GTK print jobs).
GtkPageSetup* NewGtkPageSetup(const OpaquePMPageFormat& format);
void FromGtkPageSetup(GtkPageSetup* setup, OpaquePMPageFormat& format);
GtkPrintSettings* NewGtkPrintSettings(const OpaquePMPrintSettings& settings);
void FromGtkPrintSettings(GtkPrintSettings* gtk, OpaquePMPrintSettings& settings);

} // namespace PMRecords
