/*
 * Gives a block of memory held in reserve back to the heap when an allocation fails. The Memory
 * Manager calls GrowZoneProc, a plain function that reaches the current object through sGrowZone;
 * DoGrowZone then frees the reserve and starts idling until SpendTime has rebuilt it.
 */
#include "Platform/Framework/LGrowZone.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

LGrowZone* LGrowZone::sGrowZone = nullptr;

namespace {

SInt32 GrowZoneProc(Size bytesNeeded) {
    LGrowZone* zone = LGrowZone::GetGrowZone();
    return zone ? zone->DoGrowZone(bytesNeeded) : 0;
}

} // namespace

LGrowZone::LGrowZone(Size reserveSize) : mReserveSize(reserveSize) {
    mReserve = NewHandle(reserveSize);
    if (mReserve == nullptr) LException::Throw(memFullErr);
    sGrowZone = this;
    SetGrowZone(&GrowZoneProc);
}

LGrowZone::~LGrowZone() {
    if (sGrowZone == this) {
        SetGrowZone(nullptr);
        sGrowZone = nullptr;
    }
    if (mReserve) DisposeHandle(mReserve);
}

SInt32 LGrowZone::DoGrowZone(Size) {
    // Answers zero while the reserve is gone, also when the NewHandle in SpendTime is the
    // allocation that failed.
    if (mReserve == nullptr) return 0;
    DisposeHandle(mReserve);
    mReserve = nullptr;
    StartIdling();
    return mReserveSize;
}

void LGrowZone::SpendTime(const EventRecord&) {
    if (mReserve == nullptr) mReserve = NewHandle(mReserveSize);
    if (mReserve != nullptr) StopIdling();
}
