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

} // namespace PMPrinters
