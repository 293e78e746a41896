/*
 * Keeps items as raw bytes in one vector, item n starting at byte (n - 1) * mItemSize, so they
 * have to be of types that can be copied with memcpy. Inserting and removing change the bytes and
 * mCount first, then tell each attached iterator the count and index that took effect, from which
 * it corrects its position.
 */
#include "Platform/Framework/LArray.h"

#include "Platform/Framework/LArrayIterator.h"

#include <algorithm>
#include <cstring>

LArray::LArray(UInt32 itemSize) : mItemSize(itemSize) {}

LArray::~LArray() {
    // An iterator may outlive the array; without this its destructor would detach from an array
    // that is gone.
    for (LArrayIterator* iterator : mIterators)
        iterator->mArray = nullptr;
}

ArrayIndexT LArray::InsertItemsAt(UInt32 count, ArrayIndexT atIndex, const void* item) {
    if (count == 0) return index_Bad;
    // Zero and negative indexes append too.
    if (atIndex < index_First || UInt32(atIndex) > mCount) atIndex = ArrayIndexT(mCount + 1);
    size_t at = size_t(atIndex - 1) * mItemSize;
    mItems.insert(mItems.begin() + std::ptrdiff_t(at), size_t(count) * mItemSize, 0);
    for (UInt32 i = 0; i < count; ++i)
        std::memcpy(mItems.data() + at + size_t(i) * mItemSize, item, mItemSize);
    mCount += count;
    for (LArrayIterator* iterator : mIterators)
        iterator->ItemsInserted(count, atIndex);
    return atIndex;
}

void LArray::RemoveItemsAt(UInt32 count, ArrayIndexT atIndex) {
    if (!ValidIndex(atIndex) || count == 0) return;
    // Of 5 items, removing 10 from index 4 becomes removing 2, and the iterators are told 2.
    count = std::min(count, mCount - UInt32(atIndex) + 1);
    auto first = mItems.begin() + std::ptrdiff_t(size_t(atIndex - 1) * mItemSize);
    mItems.erase(first, first + std::ptrdiff_t(size_t(count) * mItemSize));
    mCount -= count;
    for (LArrayIterator* iterator : mIterators)
        iterator->ItemsRemoved(count, atIndex);
}

void LArray::AssignItemsAt(UInt32 count, ArrayIndexT atIndex, const void* item) {
    // Stops at the first index outside the array and does not grow it. No item moves, so the
    // iterators are not told.
    for (UInt32 i = 0; i < count && ValidIndex(atIndex + ArrayIndexT(i)); ++i)
        std::memcpy(mItems.data() + size_t(atIndex - 1 + ArrayIndexT(i)) * mItemSize, item,
                    mItemSize);
}

bool LArray::FetchItemAt(ArrayIndexT atIndex, void* outItem) const {
    if (!ValidIndex(atIndex)) return false;
    std::memcpy(outItem, mItems.data() + size_t(atIndex - 1) * mItemSize, mItemSize);
    return true;
}

ArrayIndexT LArray::FetchIndexOf(const void* item) const {
    // Compares all bytes of an item, padding included.
    for (UInt32 i = 0; i < mCount; ++i)
        if (std::memcmp(mItems.data() + size_t(i) * mItemSize, item, mItemSize) == 0)
            return ArrayIndexT(i + 1);
    return index_Bad;
}

void LArray::Remove(const void* item) {
    // An item that is not found gives index_Bad, which RemoveItemsAt ignores.
    RemoveItemsAt(1, FetchIndexOf(item));
}

void LArray::AttachIterator(LArrayIterator* iterator) {
    mIterators.push_back(iterator);
}

void LArray::DetachIterator(LArrayIterator* iterator) {
    mIterators.erase(std::find(mIterators.begin(), mIterators.end(), iterator));
}
