#pragma once
// LArray of one type of plain value (pointers, numbers, small records).

#include "Platform/Framework/LArray.h"

#include <type_traits>

template <class T> class TArray : public LArray {
    static_assert(std::is_trivially_copyable_v<T>, "TArray holds plain values");

public:
    TArray() : LArray(sizeof(T)) {}

    ArrayIndexT AddItem(const T& item) { return LArray::AddItem(&item); }
    ArrayIndexT InsertItemsAt(UInt32 count, ArrayIndexT atIndex, const T& item) {
        return LArray::InsertItemsAt(count, atIndex, &item);
    }
    void AssignItemsAt(UInt32 count, ArrayIndexT atIndex, const T& item) {
        LArray::AssignItemsAt(count, atIndex, &item);
    }
    bool FetchItemAt(ArrayIndexT atIndex, T& outItem) const {
        return LArray::FetchItemAt(atIndex, &outItem);
    }
    ArrayIndexT FetchIndexOf(const T& item) const { return LArray::FetchIndexOf(&item); }
    bool ContainsItem(const T& item) const { return FetchIndexOf(item) != index_Bad; }
    void Remove(const T& item) { LArray::Remove(&item); }
    // The item at a valid index; a value-initialised T for any other.
    T operator[](ArrayIndexT atIndex) const {
        T item{};
        FetchItemAt(atIndex, item);
        return item;
    }
};
