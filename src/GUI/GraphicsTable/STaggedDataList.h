#pragma once
// The extra data blocks of a container entry, in insertion order. Type and id pairs stay
// unique while the list is filled through Set; lookups answer the first block that matches.

#include "GUI/GraphicsTable/STaggedData.h"

#include <memory>
#include <vector>

class STaggedDataList {
public:
    using Items = std::vector<std::unique_ptr<STaggedData>>;
    using iterator = Items::iterator;
    using const_iterator = Items::const_iterator;

    STaggedDataList() = default;
    ~STaggedDataList();
    STaggedDataList(const STaggedDataList&) = delete;
    STaggedDataList& operator=(const STaggedDataList&) = delete;

    // Replaces the data of the block with this type and id, or appends a new block.
    void Set(UInt32 type, SInt32 id, Handle handle);
    // Null when there is no such block.
    Handle DataHandle(UInt32 type, SInt32 id) const;
    // Empty when there is no such block.
    HORef<SHGlobal> Data(UInt32 type, SInt32 id) const;
    // 0 when there is no such block.
    SInt32 Size(UInt32 type, SInt32 id) const;
    // The sum of the blocks' sizes.
    SInt32 TotalSize() const;

    SInt32 Count() const { return SInt32(mItems.size()); }
    // No bounds check: index below Count().
    const STaggedData& operator[](SInt32 index) const { return *mItems[size_t(index)]; }

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

    // Deletes every block.
    void CleanUp();

private:
    const STaggedData* Find(UInt32 type, SInt32 id) const;

    Items mItems;
};
