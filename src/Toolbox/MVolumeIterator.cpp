#include "Toolbox/MVolumeIterator.h"

#include "Platform/Files/Files.h"

#include <cstring>

MVolumeIterator::MVolumeIterator() : mRecord{}, mName{} {
    mRecord.volumeParam.ioNamePtr = mName;
}

MVolumeIterator::MVolumeIterator(const MVolumeIterator& other) : mRecord(other.mRecord) {
    std::memcpy(mName, other.mName, sizeof mName);
    mRecord.volumeParam.ioNamePtr = mName;
}

MVolumeIterator& MVolumeIterator::operator=(const MVolumeIterator& other) {
    if (this != &other) {
        mRecord = other.mRecord;
        std::memcpy(mName, other.mName, sizeof mName);
        mRecord.volumeParam.ioNamePtr = mName;
    }
    return *this;
}

MVolumeIterator& MVolumeIterator::operator++() {
    if (mRecord.volumeParam.ioResult != noErr) return *this;
    ++mRecord.volumeParam.ioVolIndex;
    if (PBHGetVInfoSync(&mRecord) != noErr) mRecord.volumeParam.ioVRefNum = 0;
    return *this;
}
