#pragma once
// Runs an operation whose failures are thrown as the number of the failed check (its source
// line): a failure writes one line to the error log under the source name, any other exception
// one under the number given for it. Answers whether the operation ran to its end.

#include "GUI/Application/ReportError/CReportError.h"

template <class Body> bool RunLoggingFailures(const char* source, int otherFailure, Body&& body) {
    try {
        body();
        return true;
    } catch (int number) {
        CReportError::ReportError(source, number);
    } catch (...) {
        CReportError::ReportError(source, otherFailure);
    }
    return false;
}
