/*
 * Keeps the blocks in a vector and searches it linearly; the lookups by type and id share Find and
 * turn a miss into null, an empty reference or 0.
 */
#include "GUI/GraphicsTable/STaggedDataList.h"

STaggedDataList::~STaggedDataList() {
    CleanUp();
}

const STaggedData* STaggedDataList::Find(UInt32 type, SInt32 id) const {
    for (const auto& item : mItems)
        if (item->Type() == type && item->ID() == id) return item.get();
    return nullptr;
}

void STaggedDataList::Set(UInt32 type, SInt32 id, Handle handle) {
    for (auto& item : mItems)
        if (item->Type() == type && item->ID() == id) {
            // The block keeps its place in the order and its object; only its data changes, so
            // pointers from operator[] stay valid.
            item->SetData(handle);
            return;
        }
    mItems.push_back(std::make_unique<STaggedData>(type, id, handle));
}

Handle STaggedDataList::DataHandle(UInt32 type, SInt32 id) const {
    const STaggedData* item = Find(type, id);
    return item ? item->DataHandle() : nullptr;
}

HORef<SHGlobal> STaggedDataList::Data(UInt32 type, SInt32 id) const {
    const STaggedData* item = Find(type, id);
    return item ? item->Data() : HORef<SHGlobal>(nullptr);
}

SInt32 STaggedDataList::Size(UInt32 type, SInt32 id) const {
    const STaggedData* item = Find(type, id);
    return item ? item->Size() : 0;
}

SInt32 STaggedDataList::TotalSize() const {
    SInt32 total = 0;
    // Blocks without data add 0, and an empty list gives 0.
    for (const auto& item : mItems)
        total += item->Size();
    return total;
}

void STaggedDataList::CleanUp() {
    mItems.clear();
}
