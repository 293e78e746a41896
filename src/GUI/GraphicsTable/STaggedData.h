#pragma once
// One extra data block of a container entry, tagged by a type code and a numeric id. The block
// owns the handle it is given; the handle is disposed of when the last shared pointer to its
// memory block goes.

#include "GUI/GlobalMemory/SHGlobal.h"
#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"

class STaggedData {
public:
    // Takes over the handle (null for a block without data).
    STaggedData(UInt32 type, SInt32 id, Handle handle);
    ~STaggedData();
    STaggedData(const STaggedData&) = delete;
    STaggedData& operator=(const STaggedData&) = delete;

    UInt32 Type() const { return mType; }
    SInt32 ID() const { return mID; }
    Handle DataHandle() const;
    HORef<SHGlobal> Data() const { return mData; }
    // The block's size in bytes; 0 without data.
    SInt32 Size() const;
    // Takes over a new handle; the old one goes unless another shared pointer still holds it.
    void SetData(Handle handle);

private:
    UInt32 mType;
    SInt32 mID;
    HORef<SHGlobal> mData;
};
