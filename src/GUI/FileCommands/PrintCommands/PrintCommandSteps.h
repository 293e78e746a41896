#pragma once
// What the page setup, print and print preview commands share: the check that the program can
// print (with the caution alert when it cannot), the validation of the document's print
// record, and the printer resolution chosen after a confirmed print dialog.

class SPrintSpec;

namespace PrintCommandSteps {

constexpr short ALRT_NoPrinter = 2210;

// Whether the program can print at all. Its check lives with the program's start-up, above the
// commands, so the application installs it; without one printing counts as possible (a job can
// always go to a file).
using PrinterCheck = bool (*)();
void InstallPrinterCheck(PrinterCheck check);

// Whether the program can print; when it cannot, caution alert 2210 is shown first.
bool PrinterUsable();

// Validates the print record in a print session of its own; the print manager's result (0 when
// valid).
short ValidateInSession(SPrintSpec& record);

// On a printer that reports resolutions: 72 by 72 dots per inch in draft mode, else the highest
// square resolution above 72 that it offers (72 by 72 when it offers none). A printer that
// reports none keeps the resolution the dialog left.
void SetQualityResolution(SPrintSpec* spec, bool draft);

} // namespace PrintCommandSteps
