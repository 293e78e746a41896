#pragma once
// Steps through the mounted volumes in the File Manager's order. The end is a fresh iterator
// (volume 0); a failing volume call makes the iterator equal the end.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <cstddef>
#include <iterator>

class MVolumeIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = HParamBlockRec;
    using difference_type = std::ptrdiff_t;
    using pointer = HParamBlockRec*;
    using reference = HParamBlockRec&;

    MVolumeIterator();
    MVolumeIterator(const MVolumeIterator& other);
    MVolumeIterator& operator=(const MVolumeIterator& other);

    MVolumeIterator& operator++();
    bool operator!=(const MVolumeIterator& other) const {
        return GetVRefNum() != other.GetVRefNum();
    }

    SInt16 GetVRefNum() const { return mRecord.volumeParam.ioVRefNum; }

private:
    HParamBlockRec mRecord;
    Str255 mName;
};
