/*
 * Wraps the raw handle in a new shared memory block, so references handed out earlier keep the old
 * block after SetData.
 */
#include "GUI/GraphicsTable/STaggedData.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"

STaggedData::STaggedData(UInt32 type, SInt32 id, Handle handle)
    : mType(type), mID(id), mData(new SNewHGlobal(handle)) {}

STaggedData::~STaggedData() = default;

Handle STaggedData::DataHandle() const {
    return *mData;
}

SInt32 STaggedData::Size() const {
    return mData->Size();
}

void STaggedData::SetData(Handle handle) {
    mData = new SNewHGlobal(handle);
}
