/*
 * Passes numbered failures to the shared error reporter under one source name.
 */
#include "GUI/FileCommands/SAboutCommand/AboutCommandErrors.h"

#include "GUI/Application/ReportError/CReportError.h"

void AboutCommandErrors::Report(int number) {
    CReportError::ReportError(kSource, number);
}
