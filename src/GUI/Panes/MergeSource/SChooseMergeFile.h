#pragma once
// The open dialog that chooses a mail-merge data file. Its kind pop-up fixes the field
// delimiter (tab for the kind whose creator is 'tab ', comma for any other) and the file type
// the list shows; folders are always listed.

#include "Toolbox/MNavGetFile.h"

class SChooseMergeFile : public MNavGetFile {
public:
    static constexpr OSType kTabCreator = FourCC("tab ");
    static constexpr OSType kAnyType = FourCC("****");

    // Comma, text files.
    explicit SChooseMergeFile(MNavigationEventHandler* handler);

    void OnPopupMenuSelect(NavCBRec* params, NavMenuItemSpec* item) override;
    // Hides only a file whose Finder type is not the filter type (unless that is '****').
    Boolean OnObjectFilter(AEDesc* item, NavFileOrFolderInfo* info, NavFilterModes mode) override;

    UInt32 GetFieldDelimiter() const { return mFieldDelimiter; }
    OSType GetFileType() const { return mFileType; }

private:
    UInt32 mFieldDelimiter = ',';
    OSType mFileType = FourCC("TEXT");
};
