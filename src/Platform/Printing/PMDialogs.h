#pragma once
// The page setup and print dialogs (GTK's Unix dialogs). Each runs a nested loop until the user
// answers; accepted tells whether the user confirmed, and only then are the page format (and the
// print settings, with the printer chosen) changed. While a dialog is up, the installed idler
// runs several times a second, so that the program keeps feeding null and update events and its
// repeaters.

#include "Platform/Printing/PMCore.h"

OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted);
OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format,
                              Boolean* accepted);

namespace PMDialogs {

using Idler = void (*)();
// The function run while a dialog is up (none: nothing runs). What it throws is caught and
// dropped, since it runs from a GTK callback.
void SetNestedLoopIdler(Idler idler);

} // namespace PMDialogs
