#pragma once
// A fixed number of 16-bit slots, numbered from 1, that start unassigned (0xFFFF) and are
// filled in any order.

#include "Platform/Core/MacTypes.h"

class MActivationList {
public:
    static constexpr UInt16 kUnassigned = 0xFFFF;

    // n unassigned slots; with n = 0 an empty list.
    explicit MActivationList(UInt16 n);
    // A copy of the other list; empty for a null or empty one.
    explicit MActivationList(const MActivationList* other);
    MActivationList(const MActivationList&) = delete;
    MActivationList& operator=(const MActivationList&) = delete;
    virtual ~MActivationList();

    UInt16 Size() const { return mSlots ? mSlots[0] : 0; }
    // Slot i, 1 to Size(); the caller keeps i in range.
    UInt16& operator[](UInt16 i) { return mSlots[i]; }
    const UInt16& operator[](UInt16 i) const { return mSlots[i]; }
    // True when no slot is unassigned.
    bool Complete() const;

private:
    // Element 0 holds the count, elements 1 to n the slots; null for an empty list.
    UInt16* mSlots = nullptr;
};
