#pragma once
// The session's current printer: the default printer CUPS names (or the one a print dialog
// chose), with the resolutions it supports; a session that prints to a file has the PDF file
// printer, which offers no resolutions of its own.

#include "Platform/Printing/PMCore.h"

#include <string>
#include <vector>

// The printer of the session, owned by the session (not to be released). kPMNoDefaultPrinter
// when the session prints to a printer and CUPS knows none.
OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* printer);
// The number of resolutions the printer offers, and the index-th of them (from 1).
OSStatus PMPrinterGetPrinterResolutionCount(PMPrinter printer, UInt32* count);
OSStatus PMPrinterGetIndexedPrinterResolution(PMPrinter printer, UInt32 index,
                                              PMResolution* resolution);
// The printer's name as CUPS knows it (UTF-8); empty for the file printer.
std::string PMPrinterGetName(PMPrinter printer);

namespace PMPrinters {

// Instead of asking CUPS, sessions made from now on see this printer as the default one (a test's
// printer with the resolutions it needs); ClearDefault goes back to CUPS.
void InjectDefault(const std::string& name, const std::vector<PMResolution>& resolutions);
// Sessions made from now on see no default printer.
void InjectNone();
void ClearDefault();

// Whether GTK's printing can print to a file: its file backend lists a virtual printer. The
// backends are asked once (enumerating waits on them) and the answer is kept.
bool CanPrintToFile();
// Whether CUPS has a destination (cupsGetDests); while a default printer is injected, whether
// that injection names one.
bool HasDestination();

// What the two answers above hide, for tests: the file printer, the CUPS destinations or both.
// The environment variable BRINDLEMARK_HIDE_PRINTERS, read once, sets the first value ("file",
// "cups" or "file,cups"), so that a test of the whole program can hide them too.
enum HiddenPrinters : unsigned { kHideNone = 0, kHideFilePrinter = 1, kHideDestinations = 2 };
void Hide(unsigned hidden);

} // namespace PMPrinters
