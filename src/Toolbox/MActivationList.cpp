/*
 * Keeps the count and the slots in one array, so that slot numbers from 1 index it directly. An
 * empty list allocates nothing.
 */
#include "Toolbox/MActivationList.h"

#include "Platform/Core/LException.h"

#include <algorithm>
#include <new>

namespace {

UInt16* NewSlots(UInt16 n) {
    // One element more than n, for the count; a failed allocation becomes an LException instead of
    // std::bad_alloc.
    UInt16* slots = new (std::nothrow) UInt16[size_t(n) + 1];
    if (slots == nullptr) LException::Throw(err_NilPointer);
    slots[0] = n;
    return slots;
}

} // namespace

MActivationList::MActivationList(UInt16 n) {
    if (n == 0) return;
    mSlots = NewSlots(n);
    std::fill(mSlots + 1, mSlots + 1 + n, kUnassigned);
}

MActivationList::MActivationList(const MActivationList* other) {
    if (other == nullptr || other->Size() == 0) return;
    UInt16 n = other->Size();
    mSlots = NewSlots(n);
    std::copy(other->mSlots + 1, other->mSlots + 1 + n, mSlots + 1);
}

MActivationList::~MActivationList() {
    delete[] mSlots;
}

bool MActivationList::Complete() const {
    // Counting down ends at 0 even with 65535 slots, where an upward UInt16 count would wrap. An
    // empty list counts as complete.
    for (UInt16 i = Size(); i >= 1; --i)
        if (mSlots[i] == kUnassigned) return false;
    return true;
}
