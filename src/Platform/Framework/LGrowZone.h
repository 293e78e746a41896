#pragma once
// The grow zone: a reserve of memory that the Memory Manager gets back when an allocation of
// the application heap fails, so the program can still report the failure. While the reserve
// is gone memory is low; the grow zone then idles and makes the reserve again as soon as the
// memory is there.

#include "Platform/Framework/LPeriodical.h"

class LGrowZone : public LPeriodical {
public:
    // Allocates the reserve and becomes the Memory Manager's grow-zone function.
    explicit LGrowZone(Size reserveSize);
    ~LGrowZone() override;

    static LGrowZone* GetGrowZone() { return sGrowZone; }
    bool MemoryIsLow() const { return mReserve == nullptr; }

    // Frees the reserve when there is one; answers the bytes freed.
    virtual SInt32 DoGrowZone(Size bytesNeeded);
    // Tries to make the reserve again.
    void SpendTime(const EventRecord& event) override;

private:
    Handle mReserve = nullptr;
    Size mReserveSize;

    static LGrowZone* sGrowZone;
};
