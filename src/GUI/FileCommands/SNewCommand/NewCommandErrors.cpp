/*
 * Forwards a failure number to the error log under the source name shared by the New command.
 */
#include "GUI/FileCommands/SNewCommand/NewCommandErrors.h"

#include "GUI/Application/ReportError/CReportError.h"

void NewCommandErrors::Report(int number) {
    CReportError::ReportError(kSource, number);
}
