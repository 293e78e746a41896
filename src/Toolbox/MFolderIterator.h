#pragma once
// Steps through the entries of a folder, files and folders alike, in the catalog's index
// order. The loop: make the end iterator from volume and directory ID, copy it, and step the
// copy with ++ while it differs from the end. A failing catalog call ends the iteration.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <cstddef>
#include <iterator>

class MFolderIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CInfoPBRec;
    using difference_type = std::ptrdiff_t;
    using pointer = CInfoPBRec*;
    using reference = CInfoPBRec&;

    MFolderIterator(SInt16 vRefNum, SInt32 dirID);
    MFolderIterator(const MFolderIterator& other);
    MFolderIterator& operator=(const MFolderIterator& other);

    MFolderIterator& operator++();
    bool operator!=(const MFolderIterator& other) const;

    SInt16 Volume() const { return mEntry.vRefNum; }
    SInt32 Directory() const { return mEntry.parID; }
    const unsigned char* Name() const { return mEntry.name; }
    bool IsFolder() const { return (mRecord.hFileInfo.ioFlAttrib & kioFlAttribDirMask) != 0; }
    CInfoPBRec* operator->() { return &mRecord; }
    const CInfoPBRec* operator->() const { return &mRecord; }

private:
    FSSpec mEntry;      // the folder's volume and ID, and the current entry's name
    CInfoPBRec mRecord; // the entry's catalog record; its index is the entry's position
};
