#include "Toolbox/MFolderIterator.h"

#include "Platform/Files/Files.h"

MFolderIterator::MFolderIterator(SInt16 vRefNum, SInt32 dirID) : mEntry{}, mRecord{} {
    mEntry.vRefNum = vRefNum;
    mEntry.parID = dirID;
    mRecord.hFileInfo.ioNamePtr = mEntry.name;
}

MFolderIterator::MFolderIterator(const MFolderIterator& other)
    : mEntry(other.mEntry), mRecord(other.mRecord) {
    mRecord.hFileInfo.ioNamePtr = mEntry.name;
}

MFolderIterator& MFolderIterator::operator=(const MFolderIterator& other) {
    if (this != &other) {
        mEntry = other.mEntry;
        mRecord = other.mRecord;
        mRecord.hFileInfo.ioNamePtr = mEntry.name;
    }
    return *this;
}

MFolderIterator& MFolderIterator::operator++() {
    SInt16 next = SInt16(mRecord.hFileInfo.ioFDirIndex + 1);
    mRecord = CInfoPBRec{};
    mRecord.hFileInfo.ioVRefNum = mEntry.vRefNum;
    mRecord.hFileInfo.ioDirID = mEntry.parID;
    mRecord.hFileInfo.ioNamePtr = mEntry.name;
    mRecord.hFileInfo.ioFDirIndex = next;
    if (PBGetCatInfoSync(&mRecord) != noErr) mRecord.hFileInfo.ioFDirIndex = 0;
    return *this;
}

bool MFolderIterator::operator!=(const MFolderIterator& other) const {
    return mEntry.vRefNum != other.mEntry.vRefNum || mEntry.parID != other.mEntry.parID ||
           mRecord.hFileInfo.ioFDirIndex != other.mRecord.hFileInfo.ioFDirIndex;
}
