#pragma once
// An Apple-event descriptor that owns its data: destruction disposes it, copying duplicates
// it, and every failure of the manager is thrown as the framework's exception.

#include "Platform/AppleEvents/AEDataModel.h"

class MAEList;
class MAERecord;
class MAppleEvent;

class MAEDesc {
public:
    // The null descriptor.
    MAEDesc();
    MAEDesc(const AEDesc& source);
    MAEDesc(const MAEDesc& source);
    MAEDesc(DescType type, const void* data, SInt32 size);
    // The source coerced to the type.
    MAEDesc(DescType toType, const AEDesc& source);
    // Bytes of one type coerced to another.
    MAEDesc(DescType toType, DescType dataType, const void* data, SInt32 size);
    // The list's item at the index (from 1) coerced to the type; its keyword is returned.
    MAEDesc(AEKeyword& keyword, const MAEList& list, SInt32 index, DescType desiredType);
    MAEDesc(const MAERecord& record, AEKeyword keyword, DescType desiredType);
    // The event's attribute under the keyword.
    MAEDesc(const MAppleEvent& event, AEKeyword keyword, DescType desiredType);
    ~MAEDesc();

    MAEDesc& operator=(const AEDesc& source);
    MAEDesc& operator=(const MAEDesc& source);

    DescType GetType() const { return mDesc.descriptorType; }
    // The data reference, which tells two descriptors apart.
    AEDataStorage GetData() const { return mDesc.dataHandle; }
    SInt32 GetDataSize() const;
    // Copies at most maxSize bytes of the data.
    void CopyData(void* buffer, SInt32 maxSize) const;

    operator AEDesc&() { return mDesc; }
    operator AEDesc*() { return &mDesc; }
    operator const AEDesc&() const { return mDesc; }
    operator const AEDesc*() const { return &mDesc; }

    static void CheckOSErr(OSErr err);

protected:
    AEDesc mDesc;
};
