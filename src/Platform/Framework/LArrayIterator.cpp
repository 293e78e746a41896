/*
 * Walks an array it does not own by three indexes: the current item and those that Next and
 * Previous will fetch. A fetch moves all three, while ItemsInserted and ItemsRemoved, called by
 * the array, shift each by its own rule. The iterator is attached from construction to
 * destruction, unless the array goes first and sets mArray to null.
 */
#include "Platform/Framework/LArrayIterator.h"

#include <algorithm>

LArrayIterator::LArrayIterator(const LArray& array, ArrayIndexT position)
    : mArray(const_cast<LArray*>(&array)) {
    mArray->AttachIterator(this);
    ResetTo(position);
}

LArrayIterator::~LArrayIterator() {
    if (mArray) mArray->DetachIterator(this);
}

void LArrayIterator::ResetTo(ArrayIndexT position) {
    ArrayIndexT count = mArray ? ArrayIndexT(mArray->GetCount()) : 0;
    if (position == from_End || position > count) position = count + 1;
    if (position < index_First) position = index_Bad;
    // Before the first item, after the last one, or on an item.
    mCurrent = (position == index_Bad || position > count) ? ArrayIndexT(index_Bad) : position;
    mNext = position + 1;
    mPrevious = position - 1;
    if (position == index_Bad) mNext = index_First;
    // At the end Next waits at count + 1, so an item appended later is still fetched; position + 1
    // would pass over it.
    if (position == count + 1) {
        mNext = count + 1;
        mPrevious = count;
    }
}

bool LArrayIterator::Next(void* outItem) {
    if (mArray == nullptr || !mArray->FetchItemAt(mNext, outItem)) return false;
    mCurrent = mNext;
    mPrevious = mCurrent - 1;
    ++mNext;
    return true;
}

bool LArrayIterator::Previous(void* outItem) {
    if (mArray == nullptr || !mArray->FetchItemAt(mPrevious, outItem)) return false;
    mCurrent = mPrevious;
    mNext = mCurrent + 1;
    --mPrevious;
    return true;
}

bool LArrayIterator::Current(void* outItem) const {
    return mArray && mCurrent != index_Bad && mArray->FetchItemAt(mCurrent, outItem);
}

void LArrayIterator::ItemsInserted(UInt32 count, ArrayIndexT atIndex) {
    ArrayIndexT n = ArrayIndexT(count);
    if (mCurrent != index_Bad && atIndex <= mCurrent) mCurrent += n;
    // On item 3 with mNext 4, inserting at 4 leaves mNext alone, so the new item is fetched next;
    // inserting at 3 moves it on.
    if (atIndex < mNext) mNext += n;
    if (atIndex <= mPrevious) mPrevious += n;
}

void LArrayIterator::ItemsRemoved(UInt32 count, ArrayIndexT atIndex) {
    ArrayIndexT n = ArrayIndexT(count);
    auto shift = [&](ArrayIndexT& index) {
        if (index <= atIndex) return;
        // With mNext 6, removing 2 items at 3 gives 4; removing 5 there stops at 3, the first
        // index after the gap.
        index -= std::min(n, index - atIndex);
    };
    // Once the current item is removed Current fails, but mNext and mPrevious still hold the place
    // in the walk.
    if (mCurrent != index_Bad && atIndex <= mCurrent)
        mCurrent = mCurrent < atIndex + n ? index_Bad : mCurrent - n;
    shift(mNext);
    // The previous item moves back with the items before it; removed, its place is taken by
    // the item before the removed ones.
    if (mPrevious >= atIndex) mPrevious = mPrevious < atIndex + n ? atIndex - 1 : mPrevious - n;
}
