/*
 * Turns the chosen kind into a delimiter and a file type, which OnObjectFilter then compares with
 * a file's Finder type. Until a kind is chosen, comma and 'TEXT' hold.
 */
#include "GUI/Panes/MergeSource/SChooseMergeFile.h"

#include "Platform/AppleEvents/AEDataModel.h"

SChooseMergeFile::SChooseMergeFile(MNavigationEventHandler* handler) : MNavGetFile(handler) {}

void SChooseMergeFile::OnPopupMenuSelect(NavCBRec*, NavMenuItemSpec* item) {
    if (item == nullptr) return;
    mFieldDelimiter = item->menuCreator == kTabCreator ? '\t' : ',';
    mFileType = item->menuType;
}

Boolean SChooseMergeFile::OnObjectFilter(AEDesc* item, NavFileOrFolderInfo* info, NavFilterModes) {
    if (item == nullptr || info == nullptr) return true;
    // Finder information is read just for items of the file system; anything else stays listed.
    const bool fileSystemItem =
        item->descriptorType == typeFSS || item->descriptorType == typeFSRef;
    if (!fileSystemItem || info->isFolder || mFileType == kAnyType) return true;
    return info->fileAndFolder.fileInfo.finderInfo.fdType == mFileType;
}
