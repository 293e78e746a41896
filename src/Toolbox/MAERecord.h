#pragma once
// A keyed record of descriptors.

#include "Toolbox/MAEList.h"

class MAERecord : public MAEList {
public:
    // A new empty record.
    MAERecord(const void* factoringPtr, SInt32 factoredSize);
    // A copy of an Apple event or a record; any other descriptor throws paramErr.
    MAERecord(const AEDesc& source);

    // False for an absent keyword; other failures are thrown.
    bool HasKey(AEKeyword keyword) const;
    // Fetches the item into result, which must be null.
    void GetKeyDesc(AEDesc& result, DescType desiredType, AEKeyword keyword) const;
    // Copies at most maxSize bytes; actualSize is the item's whole size.
    void GetKeyPtr(DescType& actualType, SInt32& actualSize, void* buffer, SInt32 maxSize,
                   DescType desiredType, AEKeyword keyword) const;
    void GetKeySize(DescType& type, SInt32& size, AEKeyword keyword) const;
    void PutKeyPtr(DescType type, const void* data, SInt32 size, AEKeyword keyword);

protected:
    // Null, for subclasses that fill the descriptor themselves.
    MAERecord() = default;
};
