#pragma once
// An ordered array of items of one size, numbered from 1. Iterators registered with the array
// (LArrayIterator) stay on the right item when items are inserted or removed while they walk.

#include "Platform/Framework/FrameworkTypes.h"

#include <vector>

class LArrayIterator;

enum : ArrayIndexT {
    index_Bad = 0,
    index_First = 1,
    index_Last = 0x7FFFFFFF,
};

class LArray {
public:
    explicit LArray(UInt32 itemSize = sizeof(void*));
    LArray(const LArray&) = delete;
    LArray& operator=(const LArray&) = delete;
    virtual ~LArray();

    UInt32 GetCount() const { return mCount; }
    UInt32 GetItemSize() const { return mItemSize; }
    bool ValidIndex(ArrayIndexT index) const { return index >= 1 && UInt32(index) <= mCount; }

    // Inserts count copies of the item before index (index_Last or count + 1 appends; an
    // index past the end appends). Returns the index of the first inserted item.
    virtual ArrayIndexT InsertItemsAt(UInt32 count, ArrayIndexT atIndex, const void* item);
    ArrayIndexT AddItem(const void* item) { return InsertItemsAt(1, index_Last, item); }
    // Removes up to count items from index on; an invalid index removes nothing.
    virtual void RemoveItemsAt(UInt32 count, ArrayIndexT atIndex);
    void RemoveAllItems() { RemoveItemsAt(mCount, index_First); }
    // Replaces count items from index on with copies of the item.
    virtual void AssignItemsAt(UInt32 count, ArrayIndexT atIndex, const void* item);
    // Copies the item at index; false (and nothing copied) for an invalid index.
    bool FetchItemAt(ArrayIndexT atIndex, void* outItem) const;
    // The index of the first item whose bytes equal the item's, or index_Bad.
    ArrayIndexT FetchIndexOf(const void* item) const;
    // Removes the first item equal to the item.
    void Remove(const void* item);

private:
    friend class LArrayIterator;
    void AttachIterator(LArrayIterator* iterator);
    void DetachIterator(LArrayIterator* iterator);

    UInt32 mItemSize;
    UInt32 mCount = 0;
    std::vector<UInt8> mItems;
    std::vector<LArrayIterator*> mIterators;
};
