/*
 * Holds a serial number and turns Process Manager failures into exceptions.
 */
#include "Toolbox/MPSN.h"

#include "Platform/Core/LException.h"

MPSN::MPSN(UInt32 lowLong) : mPSN{0, lowLong} {
    if (lowLong > kCurrentProcess) LException::Throw(procNotFound);
}

bool MPSN::operator==(const MPSN& other) const {
    // Comparing the fields would not do: kCurrentProcess and a process's real serial number differ
    // in value but can name the same process.
    Boolean same = false;
    CheckOSErr(SameProcess(&mPSN, &other.mPSN, &same));
    return same;
}

bool MPSN::operator!=(const MPSN& other) const {
    return !(*this == other);
}

void MPSN::SetFront() {
    CheckOSErr(GetFrontProcess(&mPSN));
}

void MPSN::GetInformation(ProcessInfoRec& info) const {
    CheckOSErr(GetProcessInformation(&mPSN, &info));
}

void MPSN::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}
