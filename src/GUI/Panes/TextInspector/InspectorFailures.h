#pragma once
// How the inspector's operations and handlers fail: each failing step throws its number (the
// source line) with the status to answer; the routine catches it at its end, writes it to the
// error log under its source and answers the status. A thrown boolean ends it quietly. Nothing
// leaves a routine that the toolbox calls.

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/HIView/CarbonEvents.h"

#include <source_location>

struct InspectorStepFailed {
    int line;
    OSStatus status;
};

inline void Require(bool ok, OSStatus status = eventNotHandledErr,
                    std::source_location where = std::source_location::current()) {
    if (!ok) throw InspectorStepFailed{int(where.line()), status};
}
inline void RequireNoErr(OSStatus status,
                         std::source_location where = std::source_location::current()) {
    if (status != noErr) throw InspectorStepFailed{int(where.line()), status};
}

// Runs the work and answers its status, or the failing step's.
template <typename Work> OSStatus Guarded(const char* source, Work&& work) noexcept {
    try {
        return work();
    } catch (const InspectorStepFailed& failed) {
        CReportError::ReportError(source, failed.line);
        return failed.status;
    } catch (bool) {
        return eventNotHandledErr;
    } catch (...) {
        CReportError::ReportError(source, -1);
        return eventNotHandledErr;
    }
}
