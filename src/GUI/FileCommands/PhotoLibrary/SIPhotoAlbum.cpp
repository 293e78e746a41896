/*
 * Stores an album's name without retaining it, so the parsed document must outlive every use of
 * the name, and hands out the keys by position.
 */
#include "GUI/FileCommands/PhotoLibrary/SIPhotoAlbum.h"

#include "GUI/Application/ReportError/CReportError.h"

SIPhotoAlbum::SIPhotoAlbum(CFStringRef name, const std::vector<int>* keys) : mName(name) {
    if (name == nullptr || keys == nullptr) CReportError::ReportError(__FILE__, __LINE__);
    // Without keys the album stays empty and reports a count of 0.
    if (keys != nullptr) mKeys = *keys;
}

bool SIPhotoAlbum::GetAlbumName(CFStringRef& name) const {
    name = mName;
    if (mName == nullptr) CReportError::ReportError(__FILE__, __LINE__);
    return mName != nullptr;
}

bool SIPhotoAlbum::GetNumberOfKeys(int& count) const {
    count = int(mKeys.size());
    return true;
}

bool SIPhotoAlbum::GetKey(int index, int& key) const {
    if (index < 0 || size_t(index) >= mKeys.size()) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    key = mKeys[size_t(index)];
    return true;
}
