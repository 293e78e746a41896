#pragma once
// A descriptor list (or, made as one, a record).

#include "Toolbox/MAEDesc.h"

class MAEList : public MAEDesc {
public:
    // A new empty list, or record when isRecord is true.
    MAEList(const void* factoringPtr, SInt32 factoredSize, Boolean isRecord);
    // A copy of an Apple event, a list or a record; any other descriptor throws paramErr.
    MAEList(const AEDesc& source);

    SInt32 GetCount() const;
    // Stores the bytes as item index (0 appends).
    void PutPtr(DescType type, const void* data, SInt32 size, SInt32 index);
    void PutDesc(const AEDesc& item, SInt32 index);
    // Fetches item index into result, which must be null.
    void GetNthDesc(AEDesc& result, AEKeyword& keyword, SInt32 index, DescType desiredType) const;

protected:
    // Null, for subclasses that fill the descriptor themselves.
    MAEList() = default;
};
