/*
 * Passes a typed item's address to LArrayIterator's untyped calls; taking a TArray<T> in the
 * constructor keeps the array's item size and T in agreement.
 */
#pragma once
// LArrayIterator over a TArray, fetching typed items.

#include "Platform/Framework/LArrayIterator.h"
#include "Platform/Framework/TArray.h"

template <class T> class TArrayIterator : public LArrayIterator {
public:
    explicit TArrayIterator(const TArray<T>& array, ArrayIndexT position = from_Start)
        : LArrayIterator(array, position) {}

    bool Next(T& outItem) { return LArrayIterator::Next(&outItem); }
    bool Previous(T& outItem) { return LArrayIterator::Previous(&outItem); }
    bool Current(T& outItem) const { return LArrayIterator::Current(&outItem); }
};
