#pragma once
// A process serial number.

#include "Platform/Processes/Processes.h"

class MPSN {
public:
    // Only kNoProcess, kSystemProcess and kCurrentProcess; a greater value throws
    // procNotFound.
    explicit MPSN(UInt32 lowLong);

    bool operator==(const MPSN& other) const;
    bool operator!=(const MPSN& other) const;

    // Becomes the serial number of the front process.
    void SetFront();
    void GetInformation(ProcessInfoRec& info) const;

    operator const ProcessSerialNumber&() const { return mPSN; }
    operator const ProcessSerialNumber*() const { return &mPSN; }

    static void CheckOSErr(OSErr err);

private:
    ProcessSerialNumber mPSN;
};
