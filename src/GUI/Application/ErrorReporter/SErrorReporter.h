#pragma once
// The one object that shows the user an error alert for a numeric error code. The alert's
// text comes from the error-text table ('ERR#', with the alert's id): 8-byte big-endian
// records of an error code (32 bits, signed), the id of a string list ('STR#') and an index in
// it. A memory reserve is held while no alert is showing and given back to the heap for the
// alert, so that the alert can come up when memory has run out.

#include "Platform/Core/MacTypes.h"

class SErrorReporter {
public:
    // Allocates the reserve (throws the memory error, or memFullErr when the heap names none)
    // and becomes the reporter.
    SErrorReporter(SInt16 alertID, long reserveSize);
    SErrorReporter(const SErrorReporter&) = delete;
    SErrorReporter& operator=(const SErrorReporter&) = delete;
    // Stops being the reporter and frees the reserve.
    virtual ~SErrorReporter();

    // Shows the stop alert with the code's text from the table as ^0 (the code in decimal
    // when the table does not list it or its string is missing). Nothing is shown when the
    // table is missing, and a report made while an alert of this reporter is showing is
    // dropped.
    virtual void ReportError(long code);

    // The reporter, or null.
    static SErrorReporter* Reporter() { return sReporter; }

private:
    bool AllocateReserve();

    static SErrorReporter* sReporter;

    SInt16 mAlertID;
    long mReserveSize;
    Handle mReserve = nullptr;
    bool mShowing = false;
};
