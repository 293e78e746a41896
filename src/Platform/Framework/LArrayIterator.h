#pragma once
// Walks an LArray forward or backward. The array tells its iterators of insertions and
// removals, so a walk neither skips nor repeats an item when the loop's body removes the
// current item (or any other) or inserts items; an item removed before the walk reaches it
// is not visited. An iterator over an array that was destroyed visits nothing more.

#include "Platform/Framework/LArray.h"

class LArrayIterator {
public:
    enum : ArrayIndexT { from_Start = 0, from_End = -1 };

    explicit LArrayIterator(const LArray& array, ArrayIndexT position = from_Start);
    LArrayIterator(const LArrayIterator&) = delete;
    LArrayIterator& operator=(const LArrayIterator&) = delete;
    virtual ~LArrayIterator();

    // Fetches the next (previous) item and makes it current; false at the end.
    bool Next(void* outItem);
    bool Previous(void* outItem);
    // The current item; false when it was removed or the walk has not begun.
    bool Current(void* outItem) const;
    ArrayIndexT GetCurrentIndex() const { return mCurrent; }
    void ResetTo(ArrayIndexT position);

private:
    friend class LArray;
    void ItemsInserted(UInt32 count, ArrayIndexT atIndex);
    void ItemsRemoved(UInt32 count, ArrayIndexT atIndex);

    LArray* mArray;
    ArrayIndexT mCurrent = index_Bad;  // the item last fetched, or index_Bad
    ArrayIndexT mNext = index_Bad;     // the item Next fetches
    ArrayIndexT mPrevious = index_Bad; // the item Previous fetches
};
