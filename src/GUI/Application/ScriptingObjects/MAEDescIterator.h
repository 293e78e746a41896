#pragma once
// Walks the items of an Apple-event list or record. An iterator starts at the end; each ++
// fetches the next item (as any type, with its keyword) until it is past the last, where it
// stands at the end again. Make two over the same list, keep one as the end, and advance the
// other until it equals it:
//
//     MAEDescIterator end(list), item(list);
//     while (++item != end) use(*item, item.GetKeyword());
//
// The list is not owned and must outlive its iterators; each iterator owns its current item.
// Failures of the Apple Event Manager are thrown as its code.

#include "Toolbox/MAEDesc.h"

class MAEDescIterator {
public:
    explicit MAEDescIterator(const AEDescList& list);
    MAEDescIterator(const MAEDescIterator& other) = default;
    MAEDescIterator& operator=(const MAEDescIterator& other) = default;

    MAEDescIterator& operator++();
    const MAEDesc& operator*() const { return mCurrent; }
    AEKeyword GetKeyword() const { return mKeyword; }

    // The same list at the same place.
    bool operator==(const MAEDescIterator& other) const {
        return mList == other.mList && mIndex == other.mIndex;
    }
    bool operator!=(const MAEDescIterator& other) const { return !(*this == other); }

private:
    const AEDescList* mList;
    SInt32 mCount = 0;
    // 1-based; 0 is the end.
    SInt32 mIndex = 0;
    AEKeyword mKeyword = 0;
    MAEDesc mCurrent;
};
