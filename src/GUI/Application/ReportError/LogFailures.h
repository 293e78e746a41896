#pragma once
// The way of operations that answer false on a failure and write it to the error log: each of
// their checks throws the number that names it (its source line), and this runs the work,
// writes a thrown number under the source file's name (any other exception as -1) and answers
// false; nothing leaves it.

#include "GUI/Application/ReportError/CReportError.h"

template <typename Work> bool LogFailures(const char* source, Work&& work) noexcept {
    try {
        return work();
    } catch (int line) {
        CReportError::ReportError(source, line);
    } catch (...) {
        CReportError::ReportError(source, -1);
    }
    return false;
}
