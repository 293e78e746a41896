#pragma once
// The page setup and print dialogs (GTK's Unix dialogs). Each runs a nested loop until the user
// answers; accepted tells whether the user confirmed, and only then are the page format (and the
// print settings, with the printer chosen) changed. While a dialog is up, the nested-loop idler
// (Platform/Events/NestedLoops.h) runs several times a second, so that the program keeps
// feeding null and update events and its repeaters.

#include "Platform/Printing/PMCore.h"

OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted);
OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format,
                              Boolean* accepted);
