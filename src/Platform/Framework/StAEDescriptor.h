#pragma once
// An Apple-event descriptor owned for the length of a block: disposed of at its end.

#include "Platform/AppleEvents/AEDataModel.h"

class StAEDescriptor {
public:
    StAEDescriptor() { AEInitializeDesc(&mDesc); }
    StAEDescriptor(const StAEDescriptor&) = delete;
    StAEDescriptor& operator=(const StAEDescriptor&) = delete;
    ~StAEDescriptor() { AEDisposeDesc(&mDesc); }

    AEDesc& Get() { return mDesc; }
    const AEDesc& Get() const { return mDesc; }
    AEDesc* operator&() { return &mDesc; }
    operator AEDesc&() { return mDesc; }
    operator const AEDesc&() const { return mDesc; }
    DescType Type() const { return mDesc.descriptorType; }
    // Disposes of what it holds and holds nothing.
    void Clear() { AEDisposeDesc(&mDesc); }

private:
    AEDesc mDesc;
};
